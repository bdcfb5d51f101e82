/*
 * Delivers events to handler lists kept per event type. HandlersDictionary maps a type to a slot,
 * and the entry at that slot in EntriesBySlot holds the lists and a pointer to the type's
 * propagation flags. RequestStop sets those flags together with the aggregator-wide
 * _stopRequested, and EndStoppedDeliveries withdraws the request once no flags remain set. Dispose
 * may come in the middle of a walk, so the maps can be parked in _retired until that walk has
 * ended.
 */
#include "core/events/EventAggregator.h"

#include <atomic>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Events
{

void EventAggregator::Trigger(std::type_index eventType)
{
    ThrowIfDisposed();
    // The local pointer keeps the event alive while handlers run, even if one of them disposes the
    // aggregator.
    Engine::Ptr<IEvent> instance = GetEventInstance(eventType);
    IEvent& evt = *instance;
    Trigger<IEvent>(evt, std::type_index(typeid(evt)));
}

// Answers false for a disposed aggregator or a type without flags, where RequestStop would throw
// or look the flags up.
bool EventAggregator::IsStoppedImmediately(std::type_index eventType) const
{
    if (_disposed)
        return false;
    auto found = _maps.PropagationFlags.find(eventType);
    return found != _maps.PropagationFlags.end() && found->second.StoppedImmediately;
}

void EventAggregator::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _stopRequested = true; // the walks under way end after the current handler
    _numberOfHandlers = 0;
    // Must be asked before _maps is replaced, since it inspects the lists in there.
    if (IsDelivering())
        _retired = std::move(_maps); // the walk under way still stands on these lists
    else
        _setFlagEntries = 0;
    _maps = Maps{};
}

void EventAggregator::RequestStop(std::type_index type, bool immediately)
{
    ThrowIfDisposed();
    EventPropagation& flags = FlagsOf(type);
    // A stop is never weakened: a plain request after an immediate one still yields {true, true}.
    SetFlags(flags, EventPropagation{true, immediately || flags.StoppedImmediately});
    _stopRequested = true;
}

void EventAggregator::TriggerErased(IEvent& evt, std::type_index asType)
{
    TypeEntry* entry = FindEntry(asType);
    if (entry == nullptr)
        return;
    // The erased walk finds the flags it stops on here; nested erased deliveries put back the outer ones.
    struct OwnFlagsScope
    {
        EventAggregator& Aggregator;
        const EventPropagation* Outer;
        ~OwnFlagsScope() { Aggregator._erasedOwnFlags = Outer; }
    };
    // If the event's dynamic type is asType, the entry already points to the right flags.
    // Otherwise, as when a derived event goes to the handlers of IEvent, the lists come from
    // asType but the stop flags from the event's own type.
    if (std::type_index(typeid(evt)) == asType)
    {
        EventPropagation& flags = *entry->Flags;
        // The exchange installs the new flags and hands the previous pointer to the scope, whose
        // destructor restores it even when delivery throws.
        const OwnFlagsScope scope{*this, std::exchange(_erasedOwnFlags, &flags)};
        DeliverLists<false, true>(evt, *entry, flags);
        return;
    }
    EventPropagation& ownFlags = FlagsOf(typeid(evt));
    const OwnFlagsScope scope{*this, std::exchange(_erasedOwnFlags, &ownFlags)};
    DeliverLists<false, false>(evt, *entry, ownFlags);
}

// Releasing _retired destroys lists that a walk may stand on, so call this only after the
// outermost walk has ended.
void EventAggregator::EndStoppedDeliveries()
{
    if (_retired)
    {
        _retired.reset();
        _setFlagEntries = 0; // the flags went with the maps
    }
    // A flag set outside any delivery stays (each delivery still starts without it), and so does the request.
    if (_setFlagEntries == 0)
        _stopRequested = false;
}

// Derived from the lists on each call, not from a counter. The retired maps count too: after a
// Dispose in mid-walk, _maps is empty although the walk is still running.
bool EventAggregator::IsDelivering() const
{
    const auto anyList = [](const Maps& maps) {
        for (const TypeEntry& entry : maps.EntriesBySlot)
            for (const PriorityList& list : entry.Lists)
                if (list.Handlers->IsTriggering())
                    return true;
        return false;
    };
    return anyList(_maps) || (_retired && anyList(*_retired));
}

std::size_t EventAggregator::NextSlot()
{
    // One counter serves the whole process, not each aggregator; relaxed order suffices because
    // only distinct numbers are needed.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

EventAggregator::TypeEntry& EventAggregator::EntryFor(std::type_index type, std::size_t slot)
{
    // Slots can leave gaps: slot 5 on an empty container grows it to 6, and entries 0 to 4 keep
    // null Flags until they are asked for.
    if (slot >= _maps.EntriesBySlot.size())
        _maps.EntriesBySlot.resize(slot + 1);
    TypeEntry& entry = _maps.EntriesBySlot[slot];
    if (entry.Flags == nullptr)
    {
        // Flags last: an entry without them is no entry yet, so a failure here leaves none half made.
        EventPropagation& flags = FlagsOf(type);
        _maps.HandlersDictionary.emplace(type, slot);
        entry.Flags = &flags;
    }
    return entry;
}

// Creates nothing; null means that EntryFor has not completed an entry for this type.
EventAggregator::TypeEntry* EventAggregator::FindEntry(std::type_index type)
{
    auto found = _maps.HandlersDictionary.find(type);
    return found == _maps.HandlersDictionary.end() ? nullptr : &_maps.EntriesBySlot[found->second];
}

Engine::Ptr<IEvent> EventAggregator::GetEventInstance(std::type_index eventType)
{
    auto pooled = _maps.EventInstancePool.find(eventType);
    if (pooled != _maps.EventInstancePool.end())
        return pooled->second;
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    const Engine::TypeInfo* type = registry.Find(eventType);
    if (type == nullptr)
        throw Engine::KeyNotFoundException("Type '" + Engine::TypeName(eventType) + "' is not registered.");
    Engine::Ptr<IEvent> instance = registry.Create<IEvent>(*type);
    // Later triggers by type reuse this object, so changes a handler makes to it are still there
    // next time.
    _maps.EventInstancePool.emplace(eventType, instance);
    return instance;
}

void EventAggregator::ThrowDisposed() const
{
    throw Engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: '" +
                                          Engine::TypeName(typeid(*this)) + "'.");
}

void EventAggregator::LogCaught(const std::exception_ptr& error)
{
    VDEBUG_LOG_ERROR(Core::LogHeader::For<EventAggregator>() + std::string("Exception caught: ") +
                     Engine::DescribeException(error));
}

} // namespace Vesk::Core::Events
