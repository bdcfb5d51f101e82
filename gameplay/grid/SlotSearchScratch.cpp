/*
 * Implements the slot set as a hash table with linear probing, where a null entry marks a free
 * place. The table size is a power of two and at most half is used, so every probe ends at a match
 * or a gap.
 */
#include "gameplay/grid/SlotSearchScratch.h"

#include <algorithm>
#include <cstdint>

namespace Cogfront
{

namespace
{
constexpr size_t kSlotSetInitialTable = 64;
} // namespace

size_t SlotSearchSet::IndexOf(const ASlotController* slot) const
{
    // Fibonacci hashing of the address; components are far apart, so the low bits carry little.
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(slot));
    // The mask works only for a power-of-two size, and the table must not be empty.
    const size_t mask = _table.size() - 1;
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

bool SlotSearchSet::Add(const ASlotController* slot)
{
    // With 64 places, the 33rd slot needs 66 and doubles the table to 128. An empty table starts
    // at 64.
    if (static_cast<size_t>(_count + 1) * 2 > _table.size())
        Grow(std::max(kSlotSetInitialTable, _table.size() * 2));
    const size_t mask = _table.size() - 1;
    for (size_t index = IndexOf(slot);; index = (index + 1) & mask)
    {
        if (_table[index] == slot)
            return false;
        if (_table[index] == nullptr)
        {
            _table[index] = slot;
            ++_count;
            return true;
        }
    }
}

bool SlotSearchSet::Contains(const ASlotController* slot) const
{
    // Also covers a table that was never allocated, which has no index to probe.
    if (_count == 0)
        return false;
    const size_t mask = _table.size() - 1;
    for (size_t index = IndexOf(slot);; index = (index + 1) & mask)
    {
        if (_table[index] == slot)
            return true;
        if (_table[index] == nullptr)
            return false;
    }
}

void SlotSearchSet::Clear()
{
    if (_count == 0)
        return;
    std::fill(_table.begin(), _table.end(), nullptr);
    _count = 0;
}

void SlotSearchSet::EnsureCapacity(int32_t count)
{
    if (count > Capacity())
    {
        size_t tableSize = kSlotSetInitialTable;
        // For 100 slots the size goes 64, 128, 256, the first to reach 200.
        while (tableSize < static_cast<size_t>(count) * 2)
            tableSize *= 2;
        Grow(tableSize);
    }
}

void SlotSearchSet::Grow(size_t tableSize)
{
    std::vector<const ASlotController*> old = std::move(_table);
    _table.assign(tableSize, nullptr);
    _count = 0;
    // Slots are added again because their index depends on the table size.
    for (const ASlotController* slot : old)
        if (slot != nullptr)
            Add(slot);
}

} // namespace Cogfront
