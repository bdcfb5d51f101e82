#pragma once

#include <typeindex>

#include "core/events/EventHandler.h"
#include "core/events/HandlerPriority.h"
#include "core/events/IEvent.h"
#include "platform/object/Object.h"

namespace Vesk::Core::Events
{

class EventAggregator;

/// The typed publish/subscribe bus as its users see it. Generic members cannot be virtual in C++, so they
/// run on the aggregator behind the interface (Implementation); the rest are ordinary virtual members.
class IEventAggregator
{
public:
    virtual ~IEventAggregator() = default;

    /// Registers a handler that is removed after its first call.
    template <EventType T>
    void RegisterOnce(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal);
    /// Registers a handler for events of exactly type T (no duplicate check).
    template <EventType T>
    void Register(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal,
                  bool registerOnce = false);
    /// Removes the oldest equal registration of each priority.
    template <EventType T> void Unregister(const EventHandler<T>& handler);
    /// Registrations made minus registrations removed.
    virtual int GetNumberOfHandlers() const = 0;
    /// Triggers the pooled instance of a registered event type (made through the type registry).
    virtual void Trigger(std::type_index eventType) = 0;
    /// Delivers an event under its own exact type.
    template <EventType T> void Trigger(T& evt);
    /// Delivers a value event under its own exact type.
    template <EventType T>
    requires IsValueEvent<T>
    void Trigger(const T& evt);
    /// Delivers a class event held by a Ptr; a null event fails with a null-reference error.
    template <EventType T> void Trigger(const Engine::Ptr<T>& evt);
    /// Delivers an event under T (its own type, a base class or an interface), so T's handlers get it.
    template <EventType T> void TriggerAs(T& evt);
    /// Asks the delivery under way to deliver no priority after the current one.
    template <EventType T> void StopPropagation(const T& evt);
    /// Asks the delivery under way to call no further handler.
    template <EventType T> void StopPropagationImmediately(const T& evt);
    /// Whether an immediate stop is recorded for the event's own type.
    template <class T> bool IsStoppedImmediately(const T& evt);
    /// Drops every registration, pooled event and flag; afterwards only Unregister may be called.
    virtual void Dispose() = 0;

protected:
    /// The aggregator the generic members run on.
    virtual EventAggregator& Implementation() = 0;
};

} // namespace Vesk::Core::Events

// The bodies of the generic members need the implementation.
#include "core/events/EventAggregator.h"
