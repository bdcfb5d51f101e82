#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{

class MonoBehaviour;

namespace Detail
{

/// An ordered list of behaviours that one step of the frame loop walks (the start queue, the Update
/// and LateUpdate lists). Each behaviour keeps its position in one of its own members, so adding and
/// removing are constant: a removal leaves a hole (null) that Compact closes between walks. Engine-internal.
/// A list made with a frame callback keeps, beside each behaviour, the function that callback reaches on it
/// (read from its class once, when listed): a pass calls it without reading the behaviour's own memory first.
class BehaviourList
{
public:
    /// A list whose positions are kept in `slot` of each listed behaviour; `callback` is what RunCallback calls.
    explicit BehaviourList(int MonoBehaviour::* slot, void (MonoBehaviour::*callback)() = nullptr);

    /// Entries, holes included; a walk reads the size once and indexes, as adding may reallocate.
    size_t Size() const { return _entries.size(); }
    /// The behaviour at `index`, or null for a hole.
    MonoBehaviour* operator[](size_t index) const { return _entries[index].behaviour; }
    /// Calls the list's callback on the behaviour at `index`, unless it is a hole; answers whether it called.
    bool RunCallback(size_t index) const
    {
        const Entry& entry = _entries[index];
        if (entry.behaviour == nullptr)
            return false;
        if (entry.call != nullptr) [[likely]]
            entry.call(entry.behaviour);
        else
            CallThroughPointer(*entry.behaviour);
        return true;
    }
    /// True when `behaviour` is in this list.
    bool Contains(const MonoBehaviour& behaviour) const;
    /// Behaviours listed (holes not counted).
    size_t LiveCount() const { return _entries.size() - _holes; }
    /// True when removals left holes.
    bool HasHoles() const { return _holes > 0; }

    /// Adds `behaviour` at the end unless listed.
    void Append(MonoBehaviour& behaviour);
    /// Adds behaviours (sorted by registration order) where that order puts them; unlisted ones only.
    void InsertInOrder(const std::vector<MonoBehaviour*>& sorted);
    /// Removes `behaviour` (leaves a hole); nothing when it is not listed.
    void Remove(MonoBehaviour& behaviour);
    /// Closes the holes. Never while the list is walked.
    void Compact();
    /// Drops the first `count` entries and closes the holes.
    void EraseFront(size_t count);
    /// Empties the list; the behaviours are no longer listed.
    void Clear();

private:
    // The callback as the function it reaches, taking the behaviour as `this`; null: call through _callback.
    using Call = void (*)(MonoBehaviour*);
    struct Entry
    {
        MonoBehaviour* behaviour;
        Call call;
    };

    Entry EntryFor(MonoBehaviour& behaviour) const;
    void CallThroughPointer(MonoBehaviour& behaviour) const;
    void Place(const Entry& entry, size_t index);

    int MonoBehaviour::* _slot;
    void (MonoBehaviour::*_callback)();
    std::vector<Entry> _entries;
    std::vector<Entry> _merged; // reused by InsertInOrder
    size_t _holes = 0;
};

} // namespace Detail

} // namespace Engine
