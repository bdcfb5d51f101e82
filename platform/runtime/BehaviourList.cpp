/*
 * Keeps behaviours in a vector in walking order, while a member of the behaviour stores its index
 * there, or a negative number when unlisted, so removal needs no search. Remove leaves a null
 * entry so that a walk by index is not shifted; Compact, EraseFront and a merging InsertInOrder
 * renumber entries and belong between walks.
 */
#include "platform/runtime/BehaviourList.h"

#include "platform/object/MethodEntry.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine::Detail
{

// The member `slot` points to must start out negative and serve one list at a time, as Contains
// trusts its sign alone.
BehaviourList::BehaviourList(int MonoBehaviour::* slot, void (MonoBehaviour::*callback)())
    : _slot(slot), _callback(callback)
{
}

bool BehaviourList::Contains(const MonoBehaviour& behaviour) const { return behaviour.*_slot >= 0; }

BehaviourList::Entry BehaviourList::EntryFor(MonoBehaviour& behaviour) const
{
    Entry entry{&behaviour, nullptr};
    if constexpr (MethodEntry::Supported)
    {
        // A listed behaviour is fully made, so its class (and what the callback reaches) no longer changes.
        if (_callback != nullptr)
        {
            const MethodEntry method = MethodEntry::Of(_callback);
            // With an offset the function expects an adjusted `this`, which a plain call would not
            // give; `call` then stays null and RunCallback uses the member pointer.
            if (method.ThisOffset == 0)
                entry.call = reinterpret_cast<Call>(method.FunctionFor(&behaviour));
        }
    }
    return entry;
}

void BehaviourList::CallThroughPointer(MonoBehaviour& behaviour) const { (behaviour.*_callback)(); }

void BehaviourList::Place(const Entry& entry, size_t index)
{
    _entries[index] = entry;
    entry.behaviour->*_slot = static_cast<int>(index);
}

void BehaviourList::Append(MonoBehaviour& behaviour)
{
    if (Contains(behaviour))
        return;
    _entries.push_back(EntryFor(behaviour));
    behaviour.*_slot = static_cast<int>(_entries.size() - 1);
}

void BehaviourList::InsertInOrder(const std::vector<MonoBehaviour*>& sorted)
{
    if (sorted.empty())
        return;
    // Usually everything listed was enabled before these: they go at the end.
    MonoBehaviour* last = nullptr;
    for (size_t index = _entries.size(); index > 0 && last == nullptr; --index)
        last = _entries[index - 1].behaviour;
    if (last == nullptr || last->_registrationOrder < sorted.front()->_registrationOrder)
    {
        for (MonoBehaviour* behaviour : sorted)
            Append(*behaviour);
        return;
    }
    // A behaviour re-enabled after these were enabled is listed already: merge, closing holes.
    _merged.clear();
    size_t next = 0;
    for (const Entry& listed : _entries)
    {
        if (listed.behaviour == nullptr)
            continue;
        // Listed 3, hole, 9 with sorted 5, 12 gives 3, 5, 9, 12. Slots are renumbered after the
        // merge, so Contains still tells what was listed before it.
        for (; next < sorted.size() && sorted[next]->_registrationOrder < listed.behaviour->_registrationOrder; ++next)
            if (!Contains(*sorted[next]))
                _merged.push_back(EntryFor(*sorted[next]));
        _merged.push_back(listed);
    }
    for (; next < sorted.size(); ++next)
        if (!Contains(*sorted[next]))
            _merged.push_back(EntryFor(*sorted[next]));
    _entries.swap(_merged);
    _holes = 0;
    for (size_t index = 0; index < _entries.size(); ++index)
        Place(_entries[index], index);
}

void BehaviourList::Remove(MonoBehaviour& behaviour)
{
    const int slot = behaviour.*_slot;
    if (slot < 0)
        return;
    behaviour.*_slot = -1;
    // A slot that does not lead back to this behaviour must not blank another's entry.
    if (static_cast<size_t>(slot) >= _entries.size() || _entries[static_cast<size_t>(slot)].behaviour != &behaviour)
        return;
    _entries[static_cast<size_t>(slot)] = Entry{nullptr, nullptr};
    ++_holes;
}

void BehaviourList::Compact()
{
    if (_holes == 0)
        return;
    // `write` never passes the entry being read, so closing in place loses nothing: A, hole, C
    // moves C from slot 2 to 1.
    size_t write = 0;
    for (const Entry& entry : _entries)
        if (entry.behaviour != nullptr)
            Place(entry, write++);
    _entries.resize(write);
    _holes = 0;
}

void BehaviourList::EraseFront(size_t count)
{
    // Holes count towards `count`: 3 from A, hole, B, C leaves C alone, at slot 0.
    for (size_t index = 0; index < count && index < _entries.size(); ++index)
    {
        if (_entries[index].behaviour != nullptr)
        {
            _entries[index].behaviour->*_slot = -1;
            _entries[index] = Entry{nullptr, nullptr};
            ++_holes;
        }
    }
    Compact();
}

void BehaviourList::Clear()
{
    // Slots go first: a behaviour left with an old index would count as listed and Append would
    // refuse it.
    for (const Entry& entry : _entries)
        if (entry.behaviour != nullptr)
            entry.behaviour->*_slot = -1;
    _entries.clear();
    _holes = 0;
}

} // namespace Engine::Detail
