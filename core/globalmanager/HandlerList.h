#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/globalmanager/PositionIndex.h"
#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The root object's list of one kind of handler, called in registration order.
/// A pass (ForEach) walks by index and reads the count again before each call: a handler added during the
/// pass is called in it, and one removed at or before the walking position makes the next one miss the
/// pass. A handler removed during a pass stays alive until the outermost pass of this list ends, so none
/// is freed in the middle of its own call.
/// Adding, finding and removing take constant time: a removal empties its slot, and the slots are packed
/// again once at least half of them are empty and no pass runs.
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
        const T* key = handler.get();
        Position* first = FindFirst(key);
        if (first == nullptr)
            return false;
        const Position position = *first;
        const Links& links = _links[position];
        if (links.next == None)
            _firstByHandler.Erase(first);
        else
        {
            _links[links.next].last = links.last;
            *first = links.next;
        }
        // Released after the bookkeeping: a handler's destructor may touch this list again.
        Engine::Ptr<T> removed = std::move(_slots[position]);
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
    bool Contains(const Engine::Ptr<T>& handler) const
    {
        return handler && std::as_const(*this).FindFirst(handler.get()) != nullptr;
    }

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
            T* handler = _slots[index].get();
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
    using Position = PositionIndex::Position;
    static constexpr Position None = UINT32_MAX;

    // Beside each slot: the occurrences of one handler added more than once are chained.
    struct Links
    {
        Position next; // the next slot of the same handler, or None
        Position last; // up to date on the first slot of a handler: its last slot
    };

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

    static std::size_t HashOf(const T* handler) { return reinterpret_cast<std::uintptr_t>(handler); }

    const Position* FindFirst(const T* handler) const
    {
        return _firstByHandler.Find(HashOf(handler),
                                    [this, handler](Position position) { return _slots[position].get() == handler; });
    }
    Position* FindFirst(const T* handler) { return const_cast<Position*>(std::as_const(*this).FindFirst(handler)); }

    void Append(const Engine::Ptr<T>& handler)
    {
        const auto position = static_cast<Position>(_slots.size());
        _slots.push_back(handler);
        try
        {
            _links.push_back(Links{None, position});
            Link(position);
        }
        catch (...)
        {
            // Nothing was added: the index or the chains could not grow.
            _links.resize(_slots.size() - 1, Links{None, None});
            _slots.pop_back();
            throw;
        }
    }

    // Indexes the slot at `position`, or chains it to the earlier slots of its handler.
    void Link(Position position)
    {
        const T* key = _slots[position].get();
        Position* first = _firstByHandler.FindOrInsert(
            HashOf(key), [this, key](Position stored) { return _slots[stored].get() == key; }, position);
        if (first != nullptr)
        {
            _links[_links[*first].last].next = position;
            _links[*first].last = position;
        }
    }

    // Packs the slots once at least half are empty, so removals stay constant-time on average.
    void CompactIfSparse()
    {
        if (_emptySlots == 0 || _emptySlots * 2 < _slots.size())
            return;
        _packedPositions.resize(_slots.size());
        Position kept = 0;
        for (std::size_t index = 0; index < _slots.size(); ++index)
        {
            if (!_slots[index])
                continue;
            _packedPositions[index] = kept;
            if (kept != index)
            {
                _slots[kept] = std::move(_slots[index]);
                _links[kept] = _links[index];
            }
            ++kept;
        }
        _slots.erase(_slots.begin() + kept, _slots.end());
        _links.erase(_links.begin() + kept, _links.end());
        _emptySlots = 0;
        if (_firstByHandler.IsOversized())
        {
            // Walking a table far larger than the list costs more than indexing the list anew.
            _firstByHandler.Clear();
            for (Position position = 0; position < kept; ++position)
            {
                _links[position] = Links{None, position};
                Link(position);
            }
            return;
        }
        for (Links& links : _links)
        {
            if (links.next != None)
                links.next = _packedPositions[links.next];
            links.last = _packedPositions[links.last];
        }
        _firstByHandler.Remap([this](Position position) { return _packedPositions[position]; });
    }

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

    std::vector<Engine::Ptr<T>> _slots; // registration order; null where a handler was removed
    std::vector<Links> _links;          // beside _slots, apart so that a pass walks only the handlers
    std::size_t _emptySlots = 0;
    PositionIndex _firstByHandler;          // each handler's first slot
    std::vector<Position> _packedPositions; // scratch of CompactIfSparse, kept for its memory
    std::vector<Engine::Ptr<T>> _retired;
    PassState* _innermostPass = nullptr;
};

} // namespace Vesk::Core::GlobalManager
