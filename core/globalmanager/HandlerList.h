#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The root object's list of one kind of handler, called in registration order.
/// A pass (ForEach) walks by index and reads the count again before each call: a handler added during the
/// pass is called in it, and one removed at or before the walking position makes the next one miss the
/// pass. A handler removed during a pass stays alive until the outermost pass of this list ends, so none
/// is freed in the middle of its own call.
/// Adding, finding and removing take constant time: a removal empties its slot, and the slots are packed
/// again once at least half of them are empty and no pass runs. The handlers are owned by a hash table of
/// entries found by handler, each knowing its slot, so a removal reads one entry and the handler it drops.
template <class T> class HandlerList
{
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    /// Appends `handler` (duplicates allowed; null ignored).
    void Add(const Engine::Ptr<T>& handler)
    {
        if (handler)
            Append(handler);
    }

    /// Appends `handler` unless it is already there (null ignored); answers whether it was appended.
    bool AddUnique(const Engine::Ptr<T>& handler)
    {
        if (!handler || Contains(handler))
            return false;
        Append(handler);
        return true;
    }

    /// Removes the first occurrence of `handler`; answers whether there was one.
    bool Remove(const Engine::Ptr<T>& handler)
    {
        const Handle first = FindFirst(handler.get());
        if (first == None)
            return false;
        Entry& entry = _entries[first];
        if (entry.next != None)
            _entries[entry.next].last = entry.last; // the next occurrence becomes the first
        const Position position = entry.position;
        // Released after the bookkeeping: a handler's destructor may touch this list again.
        Engine::Ptr<T> removed = std::move(entry.owner);
        entry = Entry{nullptr, Erased, None, None};
        --_live;
        _slots[position] = Slot{nullptr, None};
        ++_emptySlots;
        if (_innermostPass != nullptr)
        {
            // Where the shifting list would have moved the rest down under a pass, that pass skips one.
            for (PassState* pass = _innermostPass; pass != nullptr; pass = pass->outer)
            {
                if (pass->position != None && position <= pass->position)
                    ++pass->skips;
            }
            _retired.push_back(std::move(removed));
        }
        else
            CompactIfSparse();
        return true;
    }

    /// Whether `handler` is in the list.
    bool Contains(const Engine::Ptr<T>& handler) const { return FindFirst(handler.get()) != None; }

    /// The number of entries (a handler added twice counts twice).
    std::size_t Count() const { return _slots.size() - _emptySlots; }

    /// Calls `call(T&)` for every handler, by index from the first. An exception leaves the pass (and
    /// still ends it); a caller that must go on catches inside `call`.
    template <class Call> void ForEach(Call&& call)
    {
        PassScope scope(*this);
        PassState& pass = scope.State();
        for (std::size_t index = 0; index < _slots.size(); ++index)
        {
            // Raw: a handler removed during the pass is kept in _retired until the pass ends.
            T* handler = _slots[index].handler;
            if (handler == nullptr) [[unlikely]]
                continue;
            if (pass.skips > 0) [[unlikely]]
            {
                --pass.skips;
                continue;
            }
            pass.position = static_cast<Position>(index);
            call(*handler);
        }
    }

private:
    // A slot of the list; also the place of an entry in the table.
    using Position = std::uint32_t;
    using Handle = std::uint32_t;
    static constexpr std::uint32_t None = UINT32_MAX;
    // Entry positions that hold no handler: never used since the table was made, or left by a removal
    // (a search goes on past those).
    static constexpr Position Free = UINT32_MAX;
    static constexpr Position Erased = UINT32_MAX - 1;
    static constexpr std::size_t MinEntries = 16;

    // What a pass reads: the handler (null where one was removed) and its entry.
    struct Slot
    {
        T* handler;
        Handle handle;
    };

    // One entry of the list, in the table at a place its handler hashes near (open addressing). The
    // occurrences of a handler added more than once are chained from the first, in registration order.
    struct alignas(32) Entry
    {
        Engine::Ptr<T> owner; // the handler; null on a free or erased entry
        Position position;    // its slot, or Free / Erased
        Handle next;          // the handler's next occurrence, or None
        Handle last;          // on a handler's first occurrence its last one (itself when alone); else None
    };

    // Where the search for `handler` starts.
    std::size_t Home(const T* handler) const
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(handler) * 0x9E3779B97F4A7C15ull) >> _shift);
    }

    Handle FindFirst(const T* handler) const
    {
        if (handler == nullptr || _entries.empty())
            return None;
        const std::size_t mask = _entries.size() - 1;
        for (std::size_t index = Home(handler);; index = (index + 1) & mask)
        {
            const Entry& entry = _entries[index];
            if (entry.position == Free)
                return None;
            if (entry.last != None && entry.owner.get() == handler)
                return static_cast<Handle>(index);
        }
    }

    void Append(const Engine::Ptr<T>& handler)
    {
        // Room first: once the table has room nothing below can fail.
        if (_slots.size() == _slots.capacity())
            _slots.reserve(std::max<std::size_t>(8, _slots.capacity() * 2));
        // Erased entries count as used: a search walks past them. At most 5/8 used keeps searches short.
        if ((_used + 1) * 8 > _entries.size() * 5)
            Rebuild(_live + 1);
        const auto position = static_cast<Position>(_slots.size());
        _slots.push_back(Slot{handler.get(), Place(handler, position)});
    }

    // Enters `handler` at `position` in a table with room, chained behind its earlier occurrences.
    Handle Place(Engine::Ptr<T> handler, Position position)
    {
        const std::size_t mask = _entries.size() - 1;
        Handle first = None;
        Handle reusable = None;
        std::size_t index = Home(handler.get());
        for (;; index = (index + 1) & mask)
        {
            const Entry& entry = _entries[index];
            if (entry.position == Free)
                break;
            if (entry.position == Erased)
            {
                if (reusable == None)
                    reusable = static_cast<Handle>(index);
            }
            else if (first == None && entry.last != None && entry.owner.get() == handler.get())
                first = static_cast<Handle>(index);
        }
        if (reusable == None)
        {
            reusable = static_cast<Handle>(index);
            ++_used;
        }
        _entries[reusable] = Entry{std::move(handler), position, None, first == None ? reusable : None};
        if (first != None)
        {
            Entry& head = _entries[first];
            _entries[head.last].next = reusable;
            head.last = reusable;
        }
        ++_live;
        return reusable;
    }

    // A table for `count` entries, at most 3/8 used, without erased ones.
    void Rebuild(std::size_t count)
    {
        std::size_t size = MinEntries;
        while (count * 8 > size * 3)
            size *= 2;
        std::vector<Entry> old(size, Entry{nullptr, Free, None, None}); // allocated before anything changes
        old.swap(_entries);
        _shift = 64;
        for (std::size_t bits = size; bits > 1; bits /= 2)
            --_shift;
        _used = 0;
        _live = 0;
        // In slot order, so the chains of a handler added more than once keep registration order.
        for (Slot& slot : _slots)
        {
            if (slot.handler == nullptr)
                continue;
            Entry& entry = old[slot.handle];
            slot.handle = Place(std::move(entry.owner), entry.position);
        }
    }

    // Packs the slots once at least half are empty, so removals stay constant-time on average. Entries stay
    // where they are; those of moved slots learn their new place.
    void CompactIfSparse()
    {
        if (_emptySlots == 0 || _emptySlots * 2 < _slots.size())
            return;
        Position kept = 0;
        for (std::size_t index = 0; index < _slots.size(); ++index)
        {
            if (_slots[index].handler == nullptr)
                continue;
            if (kept != index)
            {
                _slots[kept] = _slots[index];
                _entries[_slots[kept].handle].position = kept;
            }
            ++kept;
        }
        _slots.resize(kept);
        _emptySlots = 0;
    }

    // One running pass: where it stands and how many live handlers it still has to step over.
    struct PassState
    {
        Position position = None;
        std::size_t skips = 0;
        PassState* outer = nullptr;
    };

    class PassScope
    {
    public:
        explicit PassScope(HandlerList& list) : _list(list)
        {
            _state.outer = _list._innermostPass;
            _list._innermostPass = &_state;
        }
        ~PassScope()
        {
            _list._innermostPass = _state.outer;
            if (_state.outer == nullptr)
                _list.EndOutermostPass();
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        PassState& State() { return _state; }

    private:
        HandlerList& _list;
        PassState _state;
    };

    void EndOutermostPass()
    {
        CompactIfSparse();
        if (_retired.empty())
            return;
        // Released outside the member: a handler's destructor may touch this list again.
        std::vector<Engine::Ptr<T>> retired;
        retired.swap(_retired);
        retired.clear();
        if (_retired.empty())
            _retired.swap(retired); // keeps the memory for the next pass
    }

    std::vector<Slot> _slots;    // registration order
    std::size_t _emptySlots = 0; // slots whose handler was removed
    std::vector<Entry> _entries; // the table: a power of two in size, or empty
    std::size_t _used = 0;       // entries not free (erased ones included)
    std::size_t _live = 0;       // entries holding a handler
    unsigned _shift = 64;        // turns a mixed hash into a place in the table
    std::vector<Engine::Ptr<T>> _retired;
    PassState* _innermostPass = nullptr;
};

} // namespace Vesk::Core::GlobalManager
