#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/HandlerPriority.h"
#include "core/events/IEvent.h"
#include "core/events/IEventAggregator.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Vesk::Core::Events
{

/// The typed publish/subscribe bus. A trigger calls the handlers registered for the event's exact type,
/// High before Normal and, within a priority, newest first. Handlers may register, unregister, trigger
/// and stop the delivery from inside a delivery. Main thread only.
class EventAggregator : public Engine::Object, public virtual IEventAggregator
{
public:
    /// A handler list of any event type, so lists of different types share one map.
    class IHandlers
    {
    public:
        virtual ~IHandlers() = default;
        /// Delivers the event (whose type the list's handlers take) to this list.
        virtual void Trigger(IEvent& evt, EventAggregator& eventAggregator) = 0;
        /// Delivers a read-only event: only a value event can be, as each handler gets its own copy.
        virtual void Trigger(const IEvent& evt, EventAggregator& eventAggregator) = 0;
    };

    /// One registration.
    template <class T> struct HandlerSettings
    {
        /// Marked for removal when the delivery under way ends.
        bool Disposed = false;
        /// Run-once: removed after its first call.
        bool InvokeOnce = false;
        /// What is called.
        EventHandler<T> Handler;
    };

    /// The registrations of one event type and priority, oldest first.
    template <class T> class Handlers final : public IHandlers
    {
    public:
        /// What a delivery reads: a value event is only copied out, so it is taken read-only.
        using EventArgument = std::conditional_t<IsValueEvent<T>, const T&, T&>;

        /// Registrations in registration order.
        std::vector<HandlerSettings<T>> Items;

        /// True while the list is being delivered (by any number of nested deliveries).
        bool IsTriggering() const { return _triggering > 0; }
        /// Appends a registration. While the list is delivered, a full buffer is replaced by a copy and
        /// kept until the delivery ends, so the entry being called never moves under its call.
        void Append(HandlerSettings<T> settings)
        {
            if (_triggering > 0 && Items.size() == Items.capacity())
            {
                std::vector<HandlerSettings<T>> grown;
                grown.reserve(Items.capacity() * 2 + 4);
                grown.insert(grown.end(), Items.begin(), Items.end());
                _heldDuringDelivery.push_back(std::move(Items));
                Items = std::move(grown);
            }
            Items.push_back(std::move(settings));
        }
        /// Marks an entry for removal at the end of the outermost delivery.
        void MarkForRemoval(HandlerSettings<T>& entry)
        {
            entry.Disposed = true;
            ++_marked;
        }

        /// Delivers an event of the list's type, found through the erased interface.
        void Trigger(IEvent& evt, EventAggregator& eventAggregator) override;
        /// Delivers a read-only event of the list's type; InvalidOperationException when T is shared by its
        /// handlers (a type derived from a value event that cannot be copied).
        void Trigger(const IEvent& evt, EventAggregator& eventAggregator) override;
        /// Delivers an event already known to be a T.
        void Deliver(EventArgument evt, EventAggregator& eventAggregator);

    private:
        // Removals wait for the outermost delivery, so no walk sees entries shift under it.
        class DeliveryScope
        {
        public:
            explicit DeliveryScope(Handlers& list) : _list(list) { ++_list._triggering; }
            ~DeliveryScope()
            {
                if (--_list._triggering > 0)
                    return;
                _list._heldDuringDelivery.clear();
                if (_list._marked > 0)
                {
                    std::erase_if(_list.Items, [](const HandlerSettings<T>& entry) { return entry.Disposed; });
                    _list._marked = 0;
                }
            }
            DeliveryScope(const DeliveryScope&) = delete;
            DeliveryScope& operator=(const DeliveryScope&) = delete;

        private:
            Handlers& _list;
        };

        std::vector<std::vector<HandlerSettings<T>>> _heldDuringDelivery;
        int _triggering = 0;
        int _marked = 0;
    };

    /// The stop requests recorded for an event type.
    struct EventPropagation
    {
        /// No priority after the current one is to be delivered.
        bool Stopped = false;
        /// No further handler at all is to be called.
        bool StoppedImmediately = false;
    };

    /// An aggregator in use: no registrations, exceptions not collected.
    EventAggregator() = default;
    ~EventAggregator() override = default;

    /// When set, a delivery catches, logs and collects handler exceptions per priority list and throws the
    /// first one after the last priority.
    bool DelayExceptionsOnTrigger = false;

    /// Registers a handler that is removed after its first call.
    template <EventType T>
    void RegisterOnce(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal)
    {
        Register<T>(handler, priority, true);
    }
    /// Registers a handler for events of exactly type T (no duplicate check).
    template <EventType T>
    void Register(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal,
                  bool registerOnce = false);
    /// Removes the oldest equal registration of each priority (marked instead while its list is delivered).
    template <EventType T> void Unregister(const EventHandler<T>& handler);
    /// Registrations made minus registrations removed.
    int GetNumberOfHandlers() const override { return _numberOfHandlers; }

    /// Triggers the pooled instance of a registered event type (made through the type registry).
    void Trigger(std::type_index eventType) override;
    /// Delivers an event under its own exact type.
    template <EventType T> void Trigger(T& evt) { Trigger<T>(evt, std::type_index(typeid(evt))); }
    /// Delivers a value event under its own exact type (each handler gets a copy).
    template <EventType T>
    requires IsValueEvent<T>
    void Trigger(const T& evt)
    {
        Trigger<T>(evt, std::type_index(typeid(evt)));
    }
    /// Delivers a class event held by a Ptr; a null event fails with a null-reference error.
    template <EventType T> void Trigger(const Engine::Ptr<T>& evt)
    {
        if (!evt)
            throw Engine::NullReferenceException();
        Trigger<T>(*evt, std::type_index(typeid(*evt)));
    }
    /// Delivers an event under T (its own type, a base class or an interface), so T's handlers get it.
    template <EventType T> void TriggerAs(T& evt) { Trigger<T>(evt, std::type_index(typeid(T))); }

    /// Asks the delivery under way to deliver no priority after the current one.
    template <EventType T> void StopPropagation(const T& evt);
    /// Asks the delivery under way to call no further handler.
    template <EventType T> void StopPropagationImmediately(const T& evt);
    /// Whether an immediate stop is recorded for the event's own type.
    template <class T> bool IsStoppedImmediately(const T& evt) const
    {
        return IsStoppedImmediately(std::type_index(typeid(evt)));
    }
    /// Whether an immediate stop is recorded for this type.
    bool IsStoppedImmediately(std::type_index eventType) const;

    /// Drops every registration, pooled event and flag; afterwards only Unregister may be called.
    /// Safe from inside a handler: the delivery under way ends after that handler.
    void Dispose() override;
    /// True after Dispose.
    bool IsDisposed() const { return _disposed; }

protected:
    /// Performs every delivery: the handlers registered for `asType` receive `evt` (`Event` is T, or a
    /// read-only T for a value event).
    template <class T, class Event> void Trigger(Event& evt, std::type_index asType);

    /// This aggregator.
    EventAggregator& Implementation() override { return *this; }

private:
    // The handler list of one priority.
    struct PriorityList
    {
        int32_t Priority;
        std::unique_ptr<IHandlers> Handlers;
    };
    // The priority lists of one event type in ascending priority (the inner map; a flat vector, as there
    // are rarely more than two); kept until Dispose, even when empty.
    using PriorityLists = std::vector<PriorityList>;

    struct TypeEntry
    {
        PriorityLists Lists;
        // The flags entry of this type, found once (entries stay in place until Dispose).
        EventPropagation* Flags = nullptr;
    };

    // Everything Dispose drops; kept aside while a delivery still walks it.
    struct Maps
    {
        std::unordered_map<std::type_index, TypeEntry> HandlersDictionary;
        std::unordered_map<std::type_index, Engine::Ptr<IEvent>> EventInstancePool;
        std::unordered_map<std::type_index, EventPropagation> PropagationFlags;
    };

    // One delivery under way: what the stop test after each handler reads.
    struct Delivery
    {
        const EventPropagation* OwnFlags = nullptr;
        const Delivery* Outer = nullptr;
    };

    // Starts every delivery with cleared flags and puts back what was there when it ends, so a stop
    // affects only the delivery it was made in (and never a later one).
    class DeliveryScope
    {
    public:
        DeliveryScope(EventAggregator& aggregator, TypeEntry& entry, std::type_index asType, std::type_index ownType)
            : _aggregator(aggregator)
        {
            if (entry.Flags == nullptr)
                entry.Flags = &aggregator.FlagsOf(asType);
            _asFlags = entry.Flags;
            _ownFlags = ownType == asType ? _asFlags : &aggregator.FlagsOf(ownType);
            _savedAs = *_asFlags;
            _savedOwn = *_ownFlags;
            *_asFlags = EventPropagation{};
            *_ownFlags = EventPropagation{};
            _delivery.OwnFlags = _ownFlags;
            _delivery.Outer = aggregator._currentDelivery;
            aggregator._currentDelivery = &_delivery;
            ++aggregator._deliveryDepth;
        }
        ~DeliveryScope()
        {
            // Flag entries live on in the retired maps when a handler disposed the aggregator.
            *_ownFlags = _savedOwn;
            *_asFlags = _savedAs;
            _aggregator._currentDelivery = _delivery.Outer;
            if (--_aggregator._deliveryDepth == 0 && _aggregator._retired) [[unlikely]]
                _aggregator._retired.reset();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

        // True when the priority loop must end after the current priority.
        bool Stopped() const { return _asFlags->Stopped || _ownFlags->Stopped; }

    private:
        EventAggregator& _aggregator;
        EventPropagation* _asFlags;
        EventPropagation* _ownFlags;
        EventPropagation _savedAs;
        EventPropagation _savedOwn;
        Delivery _delivery;
    };

    TypeEntry* FindEntry(std::type_index type)
    {
        if (_lastEntry != nullptr && _lastType == type)
            return _lastEntry;
        return FindEntrySlow(type);
    }
    TypeEntry* FindEntrySlow(std::type_index type);
    template <class Make> static IHandlers& ListOf(TypeEntry& entry, int32_t priority, Make make);
    static IHandlers* FirstList(const TypeEntry& entry)
    {
        return entry.Lists.empty() ? nullptr : entry.Lists.front().Handlers.get();
    }
    static IHandlers* NextList(const TypeEntry& entry, const IHandlers* current)
    {
        // The list after `current` by priority, found by identity so that lists inserted meanwhile are seen.
        const std::size_t count = entry.Lists.size();
        for (std::size_t index = 0; index < count; ++index)
            if (entry.Lists[index].Handlers.get() == current)
                return index + 1 < count ? entry.Lists[index + 1].Handlers.get() : nullptr;
        return nullptr;
    }
    EventPropagation& FlagsOf(std::type_index type) { return _maps.PropagationFlags[type]; }
    Engine::Ptr<IEvent> GetEventInstance(std::type_index eventType);
    void ThrowIfDisposed() const
    {
        if (_disposed) [[unlikely]]
            ThrowDisposed();
    }
    [[noreturn]] void ThrowDisposed() const;
    static void LogCaught(const std::exception_ptr& error);

    // Read by the walk after each handler.
    bool StopRequestedForCurrentDelivery() const
    {
        return _disposed || (_currentDelivery != nullptr && _currentDelivery->OwnFlags->StoppedImmediately);
    }

    Maps _maps;
    std::optional<Maps> _retired;
    int32_t _numberOfHandlers = 0;
    int _deliveryDepth = 0;
    const Delivery* _currentDelivery = nullptr;
    // One-entry cache of the last looked-up type: triggers usually repeat one type.
    std::type_index _lastType = typeid(void);
    TypeEntry* _lastEntry = nullptr;
    bool _disposed = false;
};

// ---- EventAggregator templates ----

template <class Make> EventAggregator::IHandlers& EventAggregator::ListOf(TypeEntry& entry, int32_t priority, Make make)
{
    auto position = entry.Lists.begin();
    while (position != entry.Lists.end() && position->Priority < priority)
        ++position;
    if (position == entry.Lists.end() || position->Priority != priority)
        position = entry.Lists.insert(position, PriorityList{priority, make()});
    return *position->Handlers;
}

template <EventType T>
void EventAggregator::Register(const EventHandler<T>& handler, HandlerPriority priority, bool registerOnce)
{
    ThrowIfDisposed();
    TypeEntry& entry = _maps.HandlersDictionary[std::type_index(typeid(T))];
    auto& list = static_cast<Handlers<T>&>(ListOf(entry, static_cast<int32_t>(priority), [] {
        return std::unique_ptr<IHandlers>(std::make_unique<Handlers<T>>());
    }));
    list.Append(HandlerSettings<T>{false, registerOnce, handler});
    ++_numberOfHandlers;
}

template <EventType T> void EventAggregator::Unregister(const EventHandler<T>& handler)
{
    if (_disposed)
        return;
    TypeEntry* entry = FindEntry(std::type_index(typeid(T)));
    if (entry == nullptr)
        return;
    for (PriorityList& priorityList : entry->Lists)
    {
        auto& list = static_cast<Handlers<T>&>(*priorityList.Handlers);
        for (auto it = list.Items.begin(); it != list.Items.end(); ++it)
        {
            // An entry already marked is passed over, so every call removes one more registration.
            if (it->Disposed || !(it->Handler == handler))
                continue;
            if (list.IsTriggering())
                list.MarkForRemoval(*it);
            else
                list.Items.erase(it);
            --_numberOfHandlers;
            break;
        }
    }
}

template <EventType T> void EventAggregator::StopPropagation(const T& evt)
{
    ThrowIfDisposed();
    FlagsOf(std::type_index(typeid(evt))).Stopped = true;
}

template <EventType T> void EventAggregator::StopPropagationImmediately(const T& evt)
{
    ThrowIfDisposed();
    FlagsOf(std::type_index(typeid(evt))) = EventPropagation{true, true};
}

template <class T, class Event> void EventAggregator::Trigger(Event& evt, std::type_index asType)
{
    static_assert(std::is_same_v<std::remove_const_t<Event>, T>, "the event is delivered as its own declared type");
    ThrowIfDisposed();
    TypeEntry* entry = FindEntry(asType);
    if (entry == nullptr)
        return;
    DeliveryScope delivery(*this, *entry, asType, std::type_index(typeid(evt)));
    std::exception_ptr firstCaught;
    const bool sameType = asType == std::type_index(typeid(T));
    // Each step looks the next priority up again: a handler may add a list meanwhile.
    for (IHandlers* next = FirstList(*entry); next != nullptr; next = NextList(*entry, next))
    {
        IHandlers& list = *next;
        const bool delay = DelayExceptionsOnTrigger;
        try
        {
            // The list filed under T is a Handlers<T>; other types go through the erased call.
            if constexpr (!std::is_abstract_v<T>)
            {
                if (sameType)
                    static_cast<Handlers<T>&>(list).Deliver(evt, *this);
                else
                    list.Trigger(evt, *this);
            }
            else
                list.Trigger(evt, *this);
        }
        catch (...)
        {
            if (!delay)
                throw;
            if (!firstCaught)
                firstCaught = std::current_exception();
            LogCaught(std::current_exception());
        }
        if (_disposed || delivery.Stopped())
            break;
    }
    if (DelayExceptionsOnTrigger && firstCaught)
        std::rethrow_exception(firstCaught);
}

// ---- Handlers templates ----

template <class T> void EventAggregator::Handlers<T>::Trigger(IEvent& evt, EventAggregator& eventAggregator)
{
    Deliver(dynamic_cast<T&>(evt), eventAggregator);
}

template <class T> void EventAggregator::Handlers<T>::Trigger(const IEvent& evt, EventAggregator& eventAggregator)
{
    if constexpr (IsValueEvent<T>)
        Deliver(dynamic_cast<const T&>(evt), eventAggregator);
    else
        throw Engine::InvalidOperationException("An event of type '" + Engine::TypeName<T>() +
                                                "' is shared by its handlers and cannot be triggered read-only.");
}

template <class T> void EventAggregator::Handlers<T>::Deliver(EventArgument evt, EventAggregator& eventAggregator)
{
    DeliveryScope scope(*this);
    // Fixed when the walk starts: entries appended meanwhile lie beyond it.
    for (auto index = static_cast<std::ptrdiff_t>(Items.size()) - 1; index >= 0; --index)
    {
        const auto position = static_cast<std::size_t>(index);
        if constexpr (IsValueEvent<T>)
        {
            T copy(evt);
            Items[position].Handler(copy);
        }
        else
            Items[position].Handler(evt);
        // Read again: a registration made by the handler may have moved the entries to a new buffer.
        HandlerSettings<T>& entry = Items[position];
        // A run-once entry removes itself, not some other registration of the same handler.
        if (entry.InvokeOnce && !entry.Disposed)
        {
            MarkForRemoval(entry);
            --eventAggregator._numberOfHandlers;
        }
        if (eventAggregator.StopRequestedForCurrentDelivery())
            break;
    }
}

// ---- IEventAggregator templates (declared in IEventAggregator.h) ----

template <EventType T> void IEventAggregator::RegisterOnce(const EventHandler<T>& handler, HandlerPriority priority)
{
    Implementation().template RegisterOnce<T>(handler, priority);
}

template <EventType T>
void IEventAggregator::Register(const EventHandler<T>& handler, HandlerPriority priority, bool registerOnce)
{
    Implementation().template Register<T>(handler, priority, registerOnce);
}

template <EventType T> void IEventAggregator::Unregister(const EventHandler<T>& handler)
{
    Implementation().template Unregister<T>(handler);
}

template <EventType T> void IEventAggregator::Trigger(T& evt) { Implementation().Trigger(evt); }

template <EventType T>
requires IsValueEvent<T>
void IEventAggregator::Trigger(const T& evt)
{
    Implementation().Trigger(evt);
}

template <EventType T> void IEventAggregator::Trigger(const Engine::Ptr<T>& evt) { Implementation().Trigger(evt); }

template <EventType T> void IEventAggregator::TriggerAs(T& evt) { Implementation().TriggerAs(evt); }

template <EventType T> void IEventAggregator::StopPropagation(const T& evt) { Implementation().StopPropagation(evt); }

template <EventType T> void IEventAggregator::StopPropagationImmediately(const T& evt)
{
    Implementation().StopPropagationImmediately(evt);
}

template <class T> bool IEventAggregator::IsStoppedImmediately(const T& evt)
{
    return Implementation().IsStoppedImmediately(evt);
}

} // namespace Vesk::Core::Events
