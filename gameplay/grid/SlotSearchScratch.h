#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Cogfront
{

class ASlotController;

/// A set of slots for the grid searches: open addressing over the slots' addresses, so adding and asking allocate
/// nothing once it has grown, and clearing keeps its room. Pooled (`TempListPool`) between searches.
class SlotSearchSet
{
public:
    /// Adds `slot`: true when it was not there yet.
    bool Add(const ASlotController* slot);
    /// True when `slot` is in the set.
    bool Contains(const ASlotController* slot) const;
    /// How many slots it holds.
    int32_t Count() const { return _count; }
    /// Empties the set, keeping its room.
    void Clear();
    /// How many slots it holds room for without growing.
    int32_t Capacity() const { return static_cast<int32_t>(_table.size() / 2); }
    /// Makes room for `count` slots.
    void EnsureCapacity(int32_t count);

private:
    size_t IndexOf(const ASlotController* slot) const;
    void Grow(size_t tableSize);

    std::vector<const ASlotController*> _table;
    int32_t _count = 0;
};

/// A first-in first-out queue of slots for the grid searches, pooled like the set.
class SlotSearchQueue
{
public:
    void Add(ASlotController* slot) { _slots.push_back(slot); }
    bool Empty() const { return _head == _slots.size(); }
    /// Takes the first slot out.
    ASlotController* Take() { return _slots[_head++]; }
    void Clear()
    {
        _slots.clear();
        _head = 0;
    }
    int32_t Capacity() const { return static_cast<int32_t>(_slots.capacity()); }
    void EnsureCapacity(int32_t count)
    {
        if (count > 0)
            _slots.reserve(static_cast<size_t>(count));
    }

private:
    std::vector<ASlotController*> _slots;
    size_t _head = 0;
};

} // namespace Cogfront
