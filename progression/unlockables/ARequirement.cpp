/*
 * Keeps one lazily made signal per requirement: later reads return the same object, so a listener
 * can be removed through it, and dispatching never creates it.
 */
#include "progression/unlockables/ARequirement.h"

namespace Vesk::Unlockables
{

Engine::Signal<>& ARequirement::StateChangedSignal()
{
    if (!_stateChangedSignal)
        _stateChangedSignal = std::make_unique<Engine::Signal<>>();
    return *_stateChangedSignal;
}

void ARequirement::ReadFields(const Engine::Json& /*fields*/, Engine::AssetLoadContext& /*context*/) {}

void ARequirement::DispatchStateChanged()
{
    if (_stateChangedSignal)
        _stateChangedSignal->Dispatch();
}

} // namespace Vesk::Unlockables
