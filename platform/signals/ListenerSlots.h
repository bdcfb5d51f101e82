#pragma once

// The published slots of a listener set: delegates in segments that never move, so appending never
// moves or copies a delegate that a walk may be calling.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine
{

namespace ListenerSetDetail
{
// The removal stamp of a slot that is still listed.
inline constexpr uint64_t Listed = UINT64_MAX;
} // namespace ListenerSetDetail

/// Slots in order of addition, in segments of doubling size (the first one a power of two). One writer
/// at a time (the set's lock) appends and marks slots removed; walks on any thread read the slots that
/// the header published when they began. A removed slot keeps its delegate (a walk that began before
/// the removal still calls it) and the change count of the set at its removal (a count that only grows),
/// so a walk skips exactly the slots removed before it began.
template <class Item> class ListenerSlots
{
public:
    /// One slot: the removal stamp (Listed while listed) and the delegate.
    struct Cell
    {
        template <class From> explicit Cell(From&& from) : item(std::forward<From>(from)) {}

        std::atomic<uint64_t> word{ListenerSetDetail::Listed};
        Item item;
    };

    /// Room for `firstCapacity` slots (rounded up to a power of two) before the first new segment.
    explicit ListenerSlots(uint32_t firstCapacity)
        : _firstCapacity(std::bit_ceil(firstCapacity)),
          _firstShift(static_cast<uint16_t>(std::countr_zero(_firstCapacity)))
    {
    }
    ListenerSlots(const ListenerSlots&) = delete;
    ListenerSlots& operator=(const ListenerSlots&) = delete;
    ~ListenerSlots()
    {
        uint32_t remaining = Count();
        for (uint32_t segment = 0; segment < _segments; ++segment)
        {
            const uint32_t capacity = CapacityOf(segment);
            std::destroy_n(_bases[segment], std::min(remaining, capacity));
            std::allocator<Cell>().deallocate(_bases[segment], capacity);
            remaining -= std::min(remaining, capacity);
        }
    }

    /// Published slots, removed ones included (writer side).
    uint32_t Count() const { return Published(_header.load(std::memory_order_relaxed)); }
    /// Published slots that were removed (writer side).
    uint32_t RemovedCount() const { return Removed(_header.load(std::memory_order_relaxed)); }
    /// Whether the slot is still listed (writer side).
    bool IsListed(uint32_t position) const
    {
        return At(position).word.load(std::memory_order_relaxed) == ListenerSetDetail::Listed;
    }

    /// Whether exactly one slot was published and none removed (any thread; acquire, so that slot may be read).
    bool HoldsOne() const { return (_header.load(std::memory_order_acquire) & ~Indirect) == 1; }
    /// The first slot's delegate; there must be one.
    const Item& First() const { return _bases[0]->item; }

    /// The slot at `position`, below Count().
    Cell& At(uint32_t position) { return const_cast<Cell&>(std::as_const(*this).At(position)); }
    const Cell& At(uint32_t position) const
    {
        const uint32_t segment = SegmentOf(position);
        return _bases[segment][position - StartOf(segment)];
    }

    /// Publishes a new last slot holding `item`; walks that begin afterwards call it.
    template <class From> void Append(From&& item)
    {
        const uint64_t header = _header.load(std::memory_order_relaxed);
        const uint32_t position = Published(header);
        const uint32_t segment = SegmentOf(position);
        if (segment == _segments)
        {
            _bases[segment] = std::allocator<Cell>().allocate(CapacityOf(segment));
            ++_segments;
        }
        const Cell* cell = std::construct_at(_bases[segment] + (position - StartOf(segment)), std::forward<From>(item));
        // The same store publishes the slot and whether every delegate still calls directly.
        _header.store((header + 1) | (CallsDirectly(cell->item) ? 0 : Indirect), std::memory_order_release);
    }

    /// Forgets every slot, keeping the segments' room for the next ones (writer side, while no walk reads the
    /// slots; destroying what their delegates still hold must run no code of their targets).
    void Reset()
    {
        uint32_t remaining = Count();
        for (uint32_t segment = 0; segment < _segments && remaining != 0; ++segment)
        {
            const uint32_t count = std::min(remaining, CapacityOf(segment));
            std::destroy_n(_bases[segment], count);
            remaining -= count;
        }
        _header.store(0, std::memory_order_release);
    }

    /// Marks the listed slot at `position` removed with `stamp`, the set's change count after it.
    void MarkRemoved(uint32_t position, uint64_t stamp)
    {
        At(position).word.store(stamp, std::memory_order_relaxed);
        _header.store(_header.load(std::memory_order_relaxed) + (uint64_t{1} << 32), std::memory_order_release);
    }

    /// Calls `visit` with the delegate of every slot published when the walk begins and not removed
    /// before then (`changes` is the set's change count, read once, only when some slot is removed).
    template <class Visit> [[gnu::always_inline]] void Walk(Visit& visit, const std::atomic<uint64_t>& changes) const
    {
        Walk(visit, visit, changes);
    }
    /// The same, calling `visitDirect` instead in the usual set when every delegate it holds calls directly
    /// (`CallsDirectly()`: neither weak nor looked up in a virtual table), so the calls skip those checks.
    template <class Visit, class VisitDirect>
    [[gnu::always_inline]] void Walk(Visit& visit, VisitDirect& visitDirect, const std::atomic<uint64_t>& changes) const
    {
        WalkFrom(_header.load(std::memory_order_acquire), visit, visitDirect, changes);
    }
    // Walk over the slots that `header` published.
    template <class Visit, class VisitDirect>
    [[gnu::always_inline]] void WalkFrom(uint64_t header, Visit& visit, VisitDirect& visitDirect,
                                         const std::atomic<uint64_t>& changes) const
    {
        uint64_t remaining = Published(header);
        // The usual set: a few listeners, all in the first segment, none removed, every one calling directly (a
        // removal sets the high half and an indirect delegate its top bit, so one comparison of the whole header
        // tells all of them; an empty set wraps around and goes the long way, which calls nobody).
        if (header - 1 < _firstCapacity) [[likely]]
        {
            VisitAll(_bases[0], remaining, visitDirect);
            return;
        }
        if ((header & ~Indirect) - 1 < _firstCapacity)
        {
            VisitAll(_bases[0], remaining, visit);
            return;
        }
        const uint64_t removalsAtStart = Removed(header) == 0 ? 0 : changes.load(std::memory_order_acquire);
        const Cell* const* base = _bases.data();
        for (uint64_t capacity = _firstCapacity; remaining != 0; capacity *= 2, ++base)
        {
            const uint64_t count = std::min(remaining, capacity);
            remaining -= count;
            if (removalsAtStart == 0) [[likely]]
                VisitAll(*base, count, visit);
            else
                VisitListed(*base, *base + count, removalsAtStart, visit);
        }
    }

    /// Walk, calling every delegate with `args`: the usual set by an inlined loop, any other out of line.
    template <class... CallArgs>
    [[gnu::always_inline]] void Call(const std::atomic<uint64_t>& changes, CallArgs&... args) const
    {
        const uint64_t header = _header.load(std::memory_order_acquire);
        if (header - 1 < _firstCapacity) [[likely]]
        {
            const Cell* cell = _bases[0];
            for (uint64_t count = Published(header); count != 0; --count, ++cell)
                cell->item.CallDirect(args...);
            return;
        }
        CallFrom(header, changes, args...);
    }

private:
    static constexpr uint32_t MaxSegments = 32;

    template <class... CallArgs>
    [[gnu::noinline]] void CallFrom(uint64_t header, const std::atomic<uint64_t>& changes, CallArgs&... args) const
    {
        auto call = [&](const Item& item) { item(args...); };
        WalkFrom(header, call, call, changes);
    }
    static constexpr uint64_t Indirect = uint64_t{1} << 63;

    // The loops of a walk are flattened, so the delegates' calls are inlined into them; the common one
    // is also inlined into the walk, saving a call per walk. Counted down rather than up to an end, which would take a
    // multiplication by the cell's size first.
    template <class Visit>
    [[gnu::flatten, gnu::always_inline]] static void VisitAll(const Cell* cell, uint64_t count, Visit& visit)
    {
        for (; count != 0; --count, ++cell)
            visit(cell->item);
    }
    template <class Visit>
    [[gnu::flatten]] static void VisitListed(const Cell* cell, const Cell* end, uint64_t removalsAtStart, Visit& visit)
    {
        for (; cell != end; ++cell)
            if (cell->word.load(std::memory_order_relaxed) > removalsAtStart)
                visit(cell->item);
    }

    static bool CallsDirectly(const Item& item)
    {
        if constexpr (requires { item.CallsDirectly(); })
            return item.CallsDirectly();
        else
            return false;
    }
    static uint32_t Published(uint64_t header) { return static_cast<uint32_t>(header); }
    static uint32_t Removed(uint64_t header) { return static_cast<uint32_t>((header & ~Indirect) >> 32); }
    // Segment k holds 2^k first capacities and starts after the 2^k - 1 before it. Sizes saturate:
    // every segment doubles the room, so no uint32_t position lies beyond the 32nd.
    uint32_t CapacityOf(uint32_t segment) const
    {
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{1} << (segment + _firstShift), UINT32_MAX));
    }
    uint32_t StartOf(uint32_t segment) const
    {
        return static_cast<uint32_t>(((uint64_t{1} << segment) - 1) << _firstShift);
    }
    uint32_t SegmentOf(uint32_t position) const
    {
        return static_cast<uint32_t>(std::bit_width((position >> _firstShift) + uint64_t{1})) - 1;
    }

    // The published count (low half), how many of those were removed (high half, below the top bit) and whether some
    // published delegate does not call directly (the top bit, Indirect).
    std::atomic<uint64_t> _header{0};
    // The first segment's capacity, a power of two, and its exponent (kept: every position lookup shifts by it).
    const uint32_t _firstCapacity;
    const uint16_t _firstShift;
    uint16_t _segments = 0;
    // Written before the header publishes a slot in them, so a walk reads them without a lock.
    std::array<Cell*, MaxSegments> _bases{};
};

} // namespace Engine
