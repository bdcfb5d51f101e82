/*
 * Delivers a signal's end-of-frame call at once without a root object, otherwise through a relay
 * built on first use, whose first target stays.
 */
#include "core/signals/SignalWithEOF.h"

namespace Vesk::Core::Utils
{

void SignalWithEOFDetail::Schedule(Engine::Ptr<EOFRelay>& relay, Engine::Delegate<void()> target)
{
    using Vesk::Core::GlobalManager::AGame;
    if (!AGame::HasInstance())
    {
        target();
        return;
    }
    if (!relay)
        relay = Engine::MakeObject<EOFRelay>(std::move(target));
    AGame::AddEOFCallback(Engine::Delegate<void()>::BindWeak(relay, &EOFRelay::Fire));
}

} // namespace Vesk::Core::Utils
