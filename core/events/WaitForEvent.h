#pragma once

#include "core/events/EventHandler.h"
#include "core/events/HandlerPriority.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"

namespace Vesk::Core::Events
{

/// A wait for routines that run across frames: finished at the first delivery of TEvt by the global event
/// aggregator after its creation. Without a global aggregator (while quitting) it never finishes.
template <EventType TEvt> class WaitForEvent final : public Engine::CustomYieldInstruction
{
public:
    /// Registers with the global aggregator found in the root object's registry.
    WaitForEvent() : _state(Engine::MakeObject<State>())
    {
        Engine::Ptr<IGlobalEventAggregator> aggregator = GlobalManager::AGame::Service<IGlobalEventAggregator>();
        if (!aggregator)
            return;
        _state->_aggregator = aggregator;
        aggregator->template Register<TEvt>(_state->Handler(), HandlerPriority::Normal, false);
    }
    /// Unregisters when the event never came.
    ~WaitForEvent() override
    {
        if (!_state->_isCompleted)
            _state->Unregister();
    }
    WaitForEvent(const WaitForEvent&) = delete;
    WaitForEvent& operator=(const WaitForEvent&) = delete;

    /// True until the event has been delivered.
    bool keepWaiting() override { return !_state->_isCompleted; }

private:
    // What the aggregator calls, watched weakly: a wait destroyed during a delivery is skipped, not called.
    class State final : public Engine::Object
    {
    public:
        EventHandler<TEvt> Handler()
        {
            return EventHandler<TEvt>::BindWeak(SharedAs<State>(), &State::OnEventTriggered);
        }
        void OnEventTriggered(TEvt&)
        {
            _isCompleted = true;
            Unregister();
        }
        void Unregister()
        {
            if (Engine::Ptr<IGlobalEventAggregator> aggregator = _aggregator.lock())
                aggregator->template Unregister<TEvt>(Handler());
        }

        Engine::Weak<IGlobalEventAggregator> _aggregator;
        bool _isCompleted = false;
    };

    Engine::Ptr<State> _state;
};

} // namespace Vesk::Core::Events
