#pragma once

#include "core/events/IEvent.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::Events
{

class ICallbackEvent;

/// A subscriber of ICallbackEvent::OnComplete.
using CallbackEventListener = Engine::Delegate<void(ICallbackEvent&)>;

/// An event that also tells subscribers when it is complete. The aggregator itself never uses it.
class ICallbackEvent : public IEvent
{
public:
    ~ICallbackEvent() override = default;
    /// Subscribes to the completion notification.
    virtual void AddOnComplete(const CallbackEventListener& listener) = 0;
    /// Unsubscribes from the completion notification.
    virtual void RemoveOnComplete(const CallbackEventListener& listener) = 0;
};

} // namespace Vesk::Core::Events
