#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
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
        /// A copy of a read-only event of the list's type; InvalidOperationException when the type is shared by
        /// its handlers (a type derived from a value event that cannot be copied).
        virtual std::unique_ptr<IEvent> CopyReadOnly(const IEvent& evt) const = 0;

        /// True while the list is being delivered (by any number of nested deliveries).
        bool IsTriggering() const { return _triggering > 0; }

        /// The list of the next priority of the same event type (null after the last), which a delivery
        /// walks to: a list added after this one during a delivery is delivered, one added before is not.
        IHandlers* Next = nullptr;

    protected:
        // The deliveries of this list under way. Every handler call happens inside one, so a delivery is
        // under way anywhere in the aggregator exactly while some list counts one.
        int _triggering = 0;
    };

    /// The stop requests recorded for an event type.
    struct EventPropagation
    {
        /// No priority after the current one is to be delivered.
        bool Stopped = false;
        /// No further handler at all is to be called.
        bool StoppedImmediately = false;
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
        /// Registrations in registration order.
        std::vector<HandlerSettings<T>> Items;

        /// Appends a registration. While the list is delivered, a full buffer is replaced by a copy and
        /// kept until the delivery ends, so the entry being called never moves under its call; answers
        /// whether that happened (the walks under way must then move to the new buffer).
        bool Append(HandlerSettings<T> settings)
        {
            const bool moved = _triggering > 0 && Items.size() == Items.capacity();
            if (moved)
            {
                std::vector<HandlerSettings<T>> grown;
                grown.reserve(Items.capacity() * 2 + 4);
                grown.insert(grown.end(), Items.begin(), Items.end());
                _heldDuringDelivery.push_back(std::move(Items));
                Items = std::move(grown);
                _endOfDeliveryWork = true;
            }
            if (!CallsDirectly(settings))
                ++_checkedEntries;
            Items.push_back(std::move(settings));
            return moved;
        }
        /// Marks an entry for removal at the end of the outermost delivery.
        void MarkForRemoval(HandlerSettings<T>& entry)
        {
            entry.Disposed = true;
            _endOfDeliveryWork = true;
        }
        /// Removes an entry at once (no delivery of the list is under way).
        void Erase(typename std::vector<HandlerSettings<T>>::iterator entry)
        {
            if (!CallsDirectly(*entry))
                --_checkedEntries;
            Items.erase(entry);
        }

        /// Delivers an event of the list's type, found through the erased interface.
        void Trigger(IEvent& evt, EventAggregator& eventAggregator) override;
        /// A copy of a read-only T, for a read-only trigger of a type derived from a value event.
        std::unique_ptr<IEvent> CopyReadOnly(const IEvent& evt) const override;
        /// Delivers an event already known to be a T; the walk ends early once `ownFlags` ask for an
        /// immediate stop. Inlined into the priority walk: one frame per trigger instead of two.
        [[gnu::always_inline]] inline void Deliver(T& evt, EventAggregator& eventAggregator,
                                                   const EventPropagation& ownFlags);

    private:
        // An entry whose call needs no check on the way: neither run-once nor a weak or virtual delegate.
        static bool CallsDirectly(const HandlerSettings<T>& entry)
        {
            return !entry.InvokeOnce && entry.Handler.CallsDirectly();
        }
        // The walk of Deliver; `Direct`: every entry calls directly (the entries a walk meets cannot change).
        template <bool Direct>
        [[gnu::always_inline]] inline void Walk(T& evt, EventAggregator& eventAggregator,
                                                const EventPropagation& ownFlags);

        // Removals wait for the outermost delivery, so no walk sees entries shift under it.
        class DeliveryScope
        {
        public:
            [[gnu::always_inline]] explicit DeliveryScope(Handlers& list) : _list(list) { ++_list._triggering; }
            [[gnu::always_inline]] ~DeliveryScope()
            {
                if (--_list._triggering == 0 && _list._endOfDeliveryWork) [[unlikely]]
                    _list.EndDelivery();
            }
            DeliveryScope(const DeliveryScope&) = delete;
            DeliveryScope& operator=(const DeliveryScope&) = delete;

        private:
            Handlers& _list;
        };

        // The entry at the place of `entry` in the buffer that replaced `walked`.
        [[gnu::cold]] [[gnu::noinline]] HandlerSettings<T>* MovedTo(const HandlerSettings<T>* entry,
                                                                    const HandlerSettings<T>* walked)
        {
            return Items.data() + (entry - walked);
        }

        [[gnu::cold]] [[gnu::noinline]] void EndDelivery()
        {
            _endOfDeliveryWork = false;
            _heldDuringDelivery.clear();
            std::erase_if(Items, [](const HandlerSettings<T>& entry) { return entry.Disposed; });
            _checkedEntries = static_cast<std::size_t>(std::count_if(
                Items.begin(), Items.end(), [](const HandlerSettings<T>& entry) { return !CallsDirectly(entry); }));
        }

        // Buffers replaced during the delivery under way (the walk may still stand on them).
        std::vector<std::vector<HandlerSettings<T>>> _heldDuringDelivery;
        // Marked entries or held buffers wait for the end of the outermost delivery.
        bool _endOfDeliveryWork = false;
        // Entries whose call goes through the checks (while none does, a walk calls each entry straight).
        std::size_t _checkedEntries = 0;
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
        // Handlers take a writable event, so they are given a copy: of its own type, made here, or of a derived
        // type, made by that type's list (rare, hence the one allocation).
        if (typeid(evt) == typeid(T))
        {
            T copy(evt);
            Trigger<T>(copy, std::type_index(typeid(T)));
            return;
        }
        ThrowIfDisposed();
        TypeEntry* entry = FindEntry(std::type_index(typeid(evt)));
        if (entry == nullptr || entry->First == nullptr)
            return;
        std::unique_ptr<IEvent> copy = entry->First->CopyReadOnly(evt);
        TriggerErased(*copy, std::type_index(typeid(evt)));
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
    /// Performs every delivery: the handlers registered for `asType` receive `evt`. Inlined, so that a
    /// trigger finds its handlers at the call site and makes one call.
    template <class T> [[gnu::always_inline]] inline void Trigger(T& evt, std::type_index asType);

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

    // A cache line each: a trigger reads one, and finding it by slot takes a shift.
    struct alignas(64) TypeEntry
    {
        PriorityLists Lists;
        // The list of the first priority, where every delivery starts.
        IHandlers* First = nullptr;
        // The flags entry of this type, made with the entry (entries stay in place until Dispose).
        EventPropagation* Flags = nullptr;
    };

    // Everything Dispose drops; kept aside while a delivery still walks it.
    struct Maps
    {
        // The slot of each type with an entry, for triggers of a type known only when running.
        std::unordered_map<std::type_index, std::size_t> HandlersDictionary;
        std::unordered_map<std::type_index, Engine::Ptr<IEvent>> EventInstancePool;
        std::unordered_map<std::type_index, EventPropagation> PropagationFlags;
        // The entries by the slot of their type (no Flags: no entry), held in place so that a trigger of a
        // type known when compiling reaches its first list in one step. A delivery reads its entry only as
        // it starts, so an entry moving when a handler registers a new type harms no walk.
        std::vector<TypeEntry> EntriesBySlot;
    };

    // Starts every delivery with cleared flags and puts back what was there when it ends, so a stop
    // affects only the delivery it was made in (and never a later one). While no stop request is
    // outstanding every flag is clear, so there is nothing to save (`Saving` false: the common case, which
    // keeps nothing at all) and clear is what is put back. `OwnType`: the event is delivered under its own
    // type, so both flags are one entry.
    template <bool OwnType, bool Saving> class DeliveryScope
    {
    public:
        [[gnu::always_inline]] DeliveryScope(EventAggregator& aggregator, EventPropagation& asFlags,
                                             EventPropagation& ownFlags)
            : _aggregator(aggregator), _asFlags(asFlags), _ownFlags(ownFlags)
        {
            if constexpr (Saving)
                _saved = SaveAndClear(aggregator, asFlags, ownFlags);
        }
        [[gnu::always_inline]] ~DeliveryScope()
        {
            // A request outstanding at the start is still outstanding here: it is withdrawn only when the
            // outermost delivery ends, after this one.
            if (_aggregator._stopRequested) [[unlikely]]
                End(_aggregator, _asFlags, _ownFlags, _saved);
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        struct Saved
        {
            EventPropagation As;
            EventPropagation Own;
        };
        struct Nothing
        {
            operator Saved() const { return Saved{}; }
        };

        // Static, taking what they need: the scope itself never has to sit in memory on the common path.
        [[gnu::cold]] [[gnu::noinline]] static Saved SaveAndClear(EventAggregator& aggregator,
                                                                  EventPropagation& asFlags, EventPropagation& ownFlags)
        {
            const Saved saved{asFlags, ownFlags};
            aggregator.SetFlags(asFlags, EventPropagation{});
            if constexpr (!OwnType)
                aggregator.SetFlags(ownFlags, EventPropagation{});
            return saved;
        }
        // Flag entries live on in the retired maps when a handler disposed the aggregator.
        [[gnu::cold]] [[gnu::noinline]] static void End(EventAggregator& aggregator, EventPropagation& asFlags,
                                                        EventPropagation& ownFlags, Saved saved)
        {
            if constexpr (!OwnType)
                aggregator.SetFlags(ownFlags, saved.Own);
            aggregator.SetFlags(asFlags, saved.As);
            // Only the outermost delivery withdraws anything, and only when nothing is left set.
            if ((aggregator._retired || aggregator._setFlagEntries == 0) && !aggregator.IsDelivering())
                aggregator.EndStoppedDeliveries();
        }

        EventAggregator& _aggregator;
        EventPropagation& _asFlags;
        EventPropagation& _ownFlags;
        [[no_unique_address]] std::conditional_t<Saving, Saved, Nothing> _saved;
    };

    // A small number per event type, the same in every aggregator, given on the type's first use.
    template <class T> static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    template <class T> TypeEntry* EntryOf() const
    {
        const std::size_t slot = SlotOf<T>();
        if (slot >= _maps.EntriesBySlot.size())
            return nullptr;
        TypeEntry& entry = const_cast<TypeEntry&>(_maps.EntriesBySlot[slot]);
        return entry.Flags != nullptr ? &entry : nullptr;
    }
    TypeEntry& EntryFor(std::type_index type, std::size_t slot);
    TypeEntry* FindEntry(std::type_index type);
    template <class Make> static IHandlers& ListOf(TypeEntry& entry, int32_t priority, Make make);

    // Walks the priority lists of `entry`. `Typed`: the lists hold handlers of T, called directly;
    // otherwise through the erased interface. `OwnType`: `entry` is the event's own type, so `ownFlags`
    // are its flags.
    template <bool Typed, bool OwnType, class T>
    void DeliverLists(T& evt, TypeEntry& entry, EventPropagation& ownFlags);
    // DeliverLists when a stop request is outstanding as it starts: the flags are saved and cleared.
    template <bool Typed, bool OwnType, class T>
    [[gnu::noinline]] void DeliverListsSaving(T& evt, TypeEntry& entry, EventPropagation& asFlags,
                                              EventPropagation& ownFlags);
    // The walk of both: list after list, until a handler stops it.
    template <bool Typed, class T>
    [[gnu::always_inline]] inline void WalkLists(T& evt, IHandlers* first, const EventPropagation& asFlags,
                                                 const EventPropagation& ownFlags);
    // The rest of a delivery, from the list `from` on, with handler exceptions collected.
    template <bool Typed, class T>
    void DeliverCollecting(T& evt, IHandlers& from, const EventPropagation& asFlags, const EventPropagation& ownFlags);
    template <bool Typed, class T>
    [[gnu::always_inline]] inline void DeliverToList(T& evt, IHandlers& list, const EventPropagation& ownFlags);
    // Delivers under T to an event of a class derived from T.
    template <class T> void TriggerDerived(T& evt, TypeEntry& entry);
    // Delivers under another type than T: each list casts the event back to its own type.
    void TriggerErased(IEvent& evt, std::type_index asType);
    // Records a stop request for the event type `type`.
    void RequestStop(std::type_index type, bool immediately);
    // Writes a flags entry, counting the entries with a flag set.
    void SetFlags(EventPropagation& flags, EventPropagation value)
    {
        _setFlagEntries += static_cast<int>(value.Stopped || value.StoppedImmediately) -
                           static_cast<int>(flags.Stopped || flags.StoppedImmediately);
        flags = value;
    }
    // The last delivery under way after a stop request or Dispose has ended.
    void EndStoppedDeliveries();
    // Whether a delivery is under way: some list, kept or retired, is being delivered. A walk over every
    // list, for the rare moments that ask (Dispose, and the end of a delivery after a stop request).
    bool IsDelivering() const;
    // True when the walk must end after the handler just called.
    bool StopsImmediately(const EventPropagation& ownFlags) const
    {
        return _stopRequested && (ownFlags.StoppedImmediately || _disposed);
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

    Maps _maps;
    std::optional<Maps> _retired;
    int32_t _numberOfHandlers = 0;
    // The own-type flags of the innermost delivery through the erased interface, which its walk stops on.
    const EventPropagation* _erasedOwnFlags = nullptr;
    // Flags entries with a flag set.
    int _setFlagEntries = 0;
    // Set by every stop request, by Dispose and by a registration that moved a list being walked; cleared
    // when the last delivery under way ends with every flag clear. While it is clear no walk has anything
    // to stop for or to look for, so the walks test the flags and their buffers only when it is set.
    bool _stopRequested = false;
    bool _disposed = false;
};

// ---- EventAggregator templates ----

template <class Make> EventAggregator::IHandlers& EventAggregator::ListOf(TypeEntry& entry, int32_t priority, Make make)
{
    auto position = entry.Lists.begin();
    while (position != entry.Lists.end() && position->Priority < priority)
        ++position;
    if (position == entry.Lists.end() || position->Priority != priority)
    {
        position = entry.Lists.insert(position, PriorityList{priority, make()});
        IHandlers& added = *position->Handlers;
        added.Next = std::next(position) != entry.Lists.end() ? std::next(position)->Handlers.get() : nullptr;
        if (position == entry.Lists.begin())
            entry.First = &added;
        else
            std::prev(position)->Handlers->Next = &added;
    }
    return *position->Handlers;
}

template <EventType T>
void EventAggregator::Register(const EventHandler<T>& handler, HandlerPriority priority, bool registerOnce)
{
    ThrowIfDisposed();
    TypeEntry* found = EntryOf<T>();
    TypeEntry& entry = found != nullptr ? *found : EntryFor(std::type_index(typeid(T)), SlotOf<T>());
    auto& list = static_cast<Handlers<T>&>(ListOf(entry, static_cast<int32_t>(priority), [] {
        return std::unique_ptr<IHandlers>(std::make_unique<Handlers<T>>());
    }));
    if (list.Append(HandlerSettings<T>{false, registerOnce, handler})) [[unlikely]]
        _stopRequested = true; // the walk of the list looks for its new buffer
    ++_numberOfHandlers;
}

template <EventType T> void EventAggregator::Unregister(const EventHandler<T>& handler)
{
    if (_disposed)
        return;
    TypeEntry* entry = EntryOf<T>();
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
                list.Erase(it);
            --_numberOfHandlers;
            break;
        }
    }
}

template <EventType T> void EventAggregator::StopPropagation(const T& evt)
{
    RequestStop(std::type_index(typeid(evt)), false);
}

template <EventType T> void EventAggregator::StopPropagationImmediately(const T& evt)
{
    RequestStop(std::type_index(typeid(evt)), true);
}

template <class T> void EventAggregator::Trigger(T& evt, std::type_index asType)
{
    ThrowIfDisposed();
    // The same type_info object first: the usual answer, without comparing names.
    const bool ownType = &typeid(evt) == &typeid(T) || typeid(evt) == typeid(T);
    // Every Trigger<T> of a T and every TriggerAs<T>: the lists of T's slot hold handlers of T.
    if (asType == typeid(T)) [[likely]]
    {
        TypeEntry* entry = EntryOf<T>();
        if (entry == nullptr)
            return;
        if (ownType) [[likely]]
            DeliverLists<true, true>(evt, *entry, *entry->Flags);
        else
            TriggerDerived(evt, *entry);
        return;
    }
    TriggerErased(evt, asType);
}

template <class T> void EventAggregator::TriggerDerived(T& evt, TypeEntry& entry)
{
    DeliverLists<true, false>(evt, entry, FlagsOf(typeid(evt)));
}

template <bool Typed, bool OwnType, class T>
void EventAggregator::DeliverLists(T& evt, TypeEntry& entry, EventPropagation& ownFlags)
{
    EventPropagation& asFlags = OwnType ? ownFlags : *entry.Flags;
    if (_stopRequested) [[unlikely]]
        return DeliverListsSaving<Typed, OwnType>(evt, entry, asFlags, ownFlags);
    DeliveryScope<OwnType, false> delivery(*this, asFlags, ownFlags);
    WalkLists<Typed>(evt, entry.First, asFlags, ownFlags);
}

template <bool Typed, bool OwnType, class T>
void EventAggregator::DeliverListsSaving(T& evt, TypeEntry& entry, EventPropagation& asFlags,
                                         EventPropagation& ownFlags)
{
    DeliveryScope<OwnType, true> delivery(*this, asFlags, ownFlags);
    WalkLists<Typed>(evt, entry.First, asFlags, ownFlags);
}

template <bool Typed, class T>
void EventAggregator::WalkLists(T& evt, IHandlers* first, const EventPropagation& asFlags,
                                const EventPropagation& ownFlags)
{
    for (IHandlers* list = first; list != nullptr; list = list->Next)
    {
        // Read before each list: a handler may turn collection on for the lists still to come.
        if (DelayExceptionsOnTrigger) [[unlikely]]
            return DeliverCollecting<Typed>(evt, *list, asFlags, ownFlags);
        DeliverToList<Typed>(evt, *list, ownFlags);
        if (_stopRequested && (_disposed || asFlags.Stopped || ownFlags.Stopped)) [[unlikely]]
            return;
    }
}

template <bool Typed, class T>
void EventAggregator::DeliverCollecting(T& evt, IHandlers& from, const EventPropagation& asFlags,
                                        const EventPropagation& ownFlags)
{
    std::exception_ptr firstCaught;
    for (IHandlers* list = &from; list != nullptr; list = list->Next)
    {
        const bool collect = DelayExceptionsOnTrigger;
        try
        {
            DeliverToList<Typed>(evt, *list, ownFlags);
        }
        catch (...)
        {
            if (!collect)
                throw;
            if (!firstCaught)
                firstCaught = std::current_exception();
            LogCaught(std::current_exception());
        }
        if (_disposed || asFlags.Stopped || ownFlags.Stopped)
            break;
    }
    if (DelayExceptionsOnTrigger && firstCaught)
        std::rethrow_exception(firstCaught);
}

template <bool Typed, class T>
void EventAggregator::DeliverToList(T& evt, IHandlers& list, const EventPropagation& ownFlags)
{
    if constexpr (Typed)
        static_cast<Handlers<T>&>(list).Deliver(evt, *this, ownFlags);
    else
        list.Trigger(evt, *this);
}

// ---- Handlers templates ----

template <class T> void EventAggregator::Handlers<T>::Trigger(IEvent& evt, EventAggregator& eventAggregator)
{
    // Called outside the aggregator's erased walk, nothing can ask this walk to stop.
    static const EventPropagation noStop;
    const EventPropagation* ownFlags = eventAggregator._erasedOwnFlags;
    Deliver(dynamic_cast<T&>(evt), eventAggregator, ownFlags != nullptr ? *ownFlags : noStop);
}

template <class T> std::unique_ptr<IEvent> EventAggregator::Handlers<T>::CopyReadOnly(const IEvent& evt) const
{
    if constexpr (IsValueEvent<T>)
        return std::make_unique<T>(dynamic_cast<const T&>(evt));
    else
        throw Engine::InvalidOperationException("An event of type '" + Engine::TypeName<T>() +
                                                "' is shared by its handlers and cannot be triggered read-only.");
}

template <class T>
void EventAggregator::Handlers<T>::Deliver(T& evt, EventAggregator& eventAggregator, const EventPropagation& ownFlags)
{
    DeliveryScope scope(*this);
    if (_checkedEntries == 0) [[likely]]
        Walk<true>(evt, eventAggregator, ownFlags);
    else
        Walk<false>(evt, eventAggregator, ownFlags);
}

template <class T>
template <bool Direct>
void EventAggregator::Handlers<T>::Walk(T& evt, EventAggregator& eventAggregator, const EventPropagation& ownFlags)
{
    auto call = [](const HandlerSettings<T>& entry, T& argument) {
        if constexpr (Direct)
            entry.Handler.CallDirect(argument);
        else
            entry.Handler(argument);
    };
    // Newest first, from the end fixed when the walk starts: entries appended meanwhile lie beyond it.
    HandlerSettings<T>* walked = Items.data();
    for (HandlerSettings<T>* entry = walked + Items.size(); entry != walked;)
    {
        --entry;
        if constexpr (IsValueEvent<T>)
        {
            T copy(evt);
            call(*entry, copy);
        }
        else
            call(*entry, evt);
        // A registration made by the handler may have moved the entries to a new buffer (the old one is
        // held until the delivery ends; the move raises the aggregator's flag): go on at the same place
        // in the new one.
        if (eventAggregator._stopRequested && Items.data() != walked) [[unlikely]]
        {
            entry = MovedTo(entry, walked);
            walked = Items.data();
        }
        // A run-once entry removes itself, not some other registration of the same handler.
        if (!Direct && entry->InvokeOnce && !entry->Disposed) [[unlikely]]
        {
            MarkForRemoval(*entry);
            --eventAggregator._numberOfHandlers;
        }
        if (eventAggregator.StopsImmediately(ownFlags)) [[unlikely]]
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
