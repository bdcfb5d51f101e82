#pragma once

#include <memory>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "progression/unlockables/IRequirement.h"

namespace Vesk::Unlockables
{

/// The base of requirements. The state-changed signal is made on its first read, so a requirement nobody listens to
/// dispatches nothing.
class ARequirement : public Engine::Object, public IRequirement, public Engine::IAssetFieldReader
{
public:
    /// The state-changed signal, made on the first read.
    Engine::Signal<>& StateChangedSignal() override;
    /// Nothing to watch here; subclasses attach the listeners that may change their result.
    void RegisterListeners() override {}
    /// Detaches what RegisterListeners attached.
    void UnregisterListeners() override {}

    /// No authored fields here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Raises the state-changed signal when it was ever read; nothing otherwise.
    void DispatchStateChanged();

private:
    std::unique_ptr<Engine::Signal<>> _stateChangedSignal;
};

} // namespace Vesk::Unlockables
