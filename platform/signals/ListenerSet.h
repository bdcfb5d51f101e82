#pragma once

// A listener set: delegates in order of addition, appended in place and walked without a lock or a
// reference count.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/signals/DelegateList.h"
#include "platform/signals/IdentityIndex.h"

namespace Engine
{

namespace ListenerSetDetail
{
// One per thread: its address tells threads apart without a call.
inline thread_local char ThreadTag = 0;
inline const void* ThisThread() { return &ThreadTag; }
// The removal stamp of a slot that is still listed.
inline constexpr uint64_t Listed = UINT64_MAX;
} // namespace ListenerSetDetail

/// The listener set of a signal or event: delegates in order of addition (the raw Add allows
/// duplicates). A walk (Invoke, ForEach) takes the set as it is when the walk starts: a delegate added
/// meanwhile waits for the next walk, one removed meanwhile is still called if not yet reached.
///
/// Threads: changes (Add, AddUnique, Remove, Store, Clear, Update) may come from several threads at
/// once and never lose each other's change; walks may run on any thread. The first thread that walks
/// the set becomes its owner: its walks take no lock and change no shared counter, other threads'
/// walks take the lock to begin.
///
/// Lifetime: a removed delegate is released at once when no walk runs; when one may still call it, it
/// is released, with any storage a change replaced meanwhile, once the owner has left its outermost
/// walk of the set and no other thread walks it (at the end of that walk, or at a later change). A
/// listener may destroy the set during a walk on the owner's thread: the walk goes on over what it
/// read and then leaves the set alone. Not copyable.
template <class Signature> class ListenerSet
{
public:
    using List = DelegateList<Signature>;
    using Item = Delegate<Signature>;

    ListenerSet() = default;
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;
    /// Destroyed by one of its listeners during a walk, the set hands its storage to that walk, which
    /// finishes without touching the set again.
    ~ListenerSet()
    {
        if (_innermostWalk == nullptr)
            return;
        OwnerWalk* walk = _innermostWalk;
        for (; walk->outer != nullptr; walk = walk->outer)
            walk->orphaned = true;
        walk->orphaned = true;
        walk->inherited = std::move(_ledger);
    }

    /// True when the set is empty (no lock taken; a hint under concurrent change).
    bool Empty() const { return _live.load(std::memory_order_acquire) == 0; }

    /// The current delegates as an immutable list (built once per change; equal lists until the next).
    List Load() const
    {
        if (Empty())
            return List();
        std::lock_guard lock(_mutex);
        return SnapshotLocked();
    }

    /// Replaces the whole set.
    void Store(List list)
    {
        Garbage garbage;
        std::lock_guard lock(_mutex);
        ReplaceLocked(std::move(list), garbage);
    }

    /// Empties the set.
    void Clear() { Store(List()); }

    /// Appends without a uniqueness check (the raw add of an event); an empty delegate changes nothing.
    void Add(Item item)
    {
        if (!item)
            return;
        const std::size_t hash = item.IdentityHash();
        Garbage garbage;
        std::lock_guard lock(_mutex);
        AppendLocked(std::move(item), hash, garbage);
    }

    /// Appends unless an equal delegate is already present; answers whether it was added.
    bool AddUnique(Item item)
    {
        if (!item)
            return false;
        const std::size_t hash = item.IdentityHash();
        Garbage garbage;
        std::lock_guard lock(_mutex);
        if (FindLastLocked(item, hash) != IdentityIndex::None)
            return false;
        AppendLocked(std::move(item), hash, garbage);
        return true;
    }

    /// Removes the last delegate equal to this one; answers whether one was removed.
    bool Remove(const Item& item)
    {
        const std::size_t hash = item.IdentityHash();
        Garbage garbage;
        std::lock_guard lock(_mutex);
        const uint32_t position = FindLastLocked(item, hash);
        if (position == IdentityIndex::None)
            return false;
        RemoveAtLocked(position, hash, garbage);
        return true;
    }

    /// Replaces the set by `change(current)` unless it answers the list it was given. `change` runs
    /// under the set's lock and must not touch this set.
    template <class Change> void Update(Change&& change)
    {
        Garbage garbage;
        std::lock_guard lock(_mutex);
        garbage.snapshot = SnapshotLocked();
        List next = change(garbage.snapshot);
        if (!(next == garbage.snapshot))
            ReplaceLocked(std::move(next), garbage);
    }

    /// Calls every delegate in order of addition with these arguments, without protection: an
    /// exception ends the walk and reaches the caller. Answers false when a listener destroyed the set.
    template <class... CallArgs> bool Invoke(CallArgs&&... args)
    {
        return ForEach([&](const Item& item) { item(args...); });
    }

    /// Calls `visit` with every delegate in order of addition. Answers false when a listener destroyed
    /// the set (the walk went on over what it had read).
    template <class Visit> bool ForEach(Visit&& visit)
    {
        if (_owner.load(std::memory_order_relaxed) != ListenerSetDetail::ThisThread()) [[unlikely]]
            return ForEachFromOtherThread(visit);
        // Only the owner frees what its walks read, so the block may be read before the walk is noted.
        const Cell* block = _block.load(std::memory_order_acquire);
        if (block == nullptr)
            return true;
        OwnerWalk walk{_innermostWalk};
        _innermostWalk = &walk;
        try
        {
            Walk(block, visit);
        }
        catch (...)
        {
            LeaveOwnerWalk(walk);
            throw;
        }
        return LeaveOwnerWalk(walk);
    }

private:
    static constexpr uint32_t MinCapacity = 4;
    // Below this many slots a linear search beats the hash index.
    static constexpr uint32_t IndexFrom = 16;
    // Removed slots are dropped once there are this many and more than listed ones.
    static constexpr uint32_t CompactFrom = 16;

    // A block is one array of cells, so a walk reaches its slots with a single load. Cell 0 is the
    // header: its word holds the published count (low half) and how many of those were removed (high
    // half). The slots follow: the word is the removal count when the slot was removed, Listed while
    // it is listed. A block is reserved once and filled by appends; it is never grown in place, so
    // published slots never move.
    struct Cell
    {
        Cell() = default;
        explicit Cell(const Item& listed) : item(listed) {}
        explicit Cell(Item&& listed) : item(std::move(listed)) {}
        // Required by the vector's relocation code, which never runs: blocks stay within their reserve.
        Cell(Cell&& other) noexcept : word(other.word.load(std::memory_order_relaxed)), item(std::move(other.item)) {}

        std::atomic<uint64_t> word{ListenerSetDetail::Listed};
        Item item;
    };
    using Block = std::vector<Cell>;

    static Block MakeBlock(uint32_t capacity)
    {
        Block block;
        block.reserve(static_cast<std::size_t>(capacity) + 1);
        block.emplace_back().word.store(0, std::memory_order_relaxed);
        return block;
    }
    static bool IsFull(const Block& block) { return block.empty() || block.size() == block.capacity(); }
    static uint32_t Published(uint64_t header) { return static_cast<uint32_t>(header); }
    static uint32_t Removed(uint64_t header) { return static_cast<uint32_t>(header >> 32); }
    static uint64_t Header(const Block& block) { return block[0].word.load(std::memory_order_relaxed); }
    static void SetHeader(Block& block, uint32_t removed)
    {
        const auto published = static_cast<uint32_t>(block.size() - 1);
        block[0].word.store(static_cast<uint64_t>(removed) << 32 | published, std::memory_order_release);
    }
    static bool IsListed(const Cell& slot)
    {
        return slot.word.load(std::memory_order_relaxed) == ListenerSetDetail::Listed;
    }

    // What the writers keep, made at the first change.
    struct Ledger
    {
        Block current;
        // Replaced blocks a walk may still read.
        std::vector<Block> retired;
        // Removed slots of `current` whose delegate a walk may still call.
        std::vector<uint32_t> stale;
        IdentityIndex index;
        bool indexed = false;
        List snapshot;
        bool snapshotValid = false;
    };

    // A walk of the owner's thread, on that thread's stack; walks of one thread nest.
    struct OwnerWalk
    {
        explicit OwnerWalk(OwnerWalk* outerWalk) : outer(outerWalk) {}
        OwnerWalk* const outer;
        // Set when the set is destroyed during this walk; the outermost walk then inherits its storage.
        bool orphaned = false;
        std::unique_ptr<Ledger> inherited;
    };

    // What a change drops: destroyed after the lock is released, since a delegate's target may run
    // code (its destructor) that uses this set.
    struct Garbage
    {
        Block block;
        std::vector<Block> blocks;
        std::vector<Item> items;
        std::optional<Item> item;
        List snapshot;
        List oldSnapshot;
    };

    // Another thread's walk: counted in under the lock, so no change frees what it reads.
    class OtherWalk
    {
    public:
        explicit OtherWalk(ListenerSet& set) : _set(set) {}
        ~OtherWalk() { _set._otherWalks.fetch_sub(1, std::memory_order_release); }
        OtherWalk(const OtherWalk&) = delete;
        OtherWalk& operator=(const OtherWalk&) = delete;

    private:
        ListenerSet& _set;
    };

    // Removed before this walk began: skipped; removed during it: still called. A block without
    // removed slots when the walk begins is walked without looking at the stamps.
    template <class Visit> void Walk(const Cell* block, Visit& visit)
    {
        const uint64_t header = block[0].word.load(std::memory_order_acquire);
        const Cell* slot = block + 1;
        const Cell* end = slot + Published(header);
        if (Removed(header) == 0) [[likely]]
        {
            for (; slot != end; ++slot)
                visit(slot->item);
            return;
        }
        const uint64_t removalsAtStart = _removals.load(std::memory_order_acquire);
        for (; slot != end; ++slot)
            if (slot->word.load(std::memory_order_relaxed) > removalsAtStart)
                visit(slot->item);
    }

    // The outermost walk frees what walks kept alive; an orphaned one leaves the set untouched.
    bool LeaveOwnerWalk(const OwnerWalk& walk)
    {
        if (walk.orphaned) [[unlikely]]
            return false;
        _innermostWalk = walk.outer;
        if (walk.outer == nullptr && _hasGarbage.load(std::memory_order_relaxed)) [[unlikely]]
            CollectGarbage();
        return true;
    }

    // The first walk claims the set for its thread; later walks of other threads count themselves in.
    template <class Visit> [[gnu::noinline]] bool ForEachFromOtherThread(Visit& visit)
    {
        const Cell* block = nullptr;
        bool claimed = false;
        {
            std::lock_guard lock(_mutex);
            if (_owner.load(std::memory_order_relaxed) == nullptr)
            {
                _owner.store(ListenerSetDetail::ThisThread(), std::memory_order_relaxed);
                claimed = true;
            }
            else if ((block = _block.load(std::memory_order_relaxed)) != nullptr)
                _otherWalks.fetch_add(1, std::memory_order_relaxed);
        }
        if (claimed)
            return ForEach(visit);
        if (block != nullptr)
        {
            const OtherWalk walk(*this);
            Walk(block, visit);
        }
        return true;
    }

    // The owner, outside every walk: frees what no walk can read any more.
    [[gnu::noinline]] void CollectGarbage()
    {
        Garbage garbage;
        std::lock_guard lock(_mutex);
        if (QuietLocked())
            TidyLocked(garbage);
    }

    // True when no walk runs, nor can start before the lock is released.
    bool QuietLocked() const
    {
        if (_otherWalks.load(std::memory_order_acquire) != 0)
            return false;
        const void* owner = _owner.load(std::memory_order_relaxed);
        return owner == nullptr || (owner == ListenerSetDetail::ThisThread() && _innermostWalk == nullptr);
    }

    // The writers' books, first freeing what walks kept alive when none runs any more.
    Ledger& LedgerLocked(Garbage& garbage)
    {
        if (!_ledger)
            _ledger = std::make_unique<Ledger>();
        else if (_hasGarbage.load(std::memory_order_relaxed) && QuietLocked())
            TidyLocked(garbage);
        return *_ledger;
    }

    // Hands what walks kept alive to the garbage; the caller checked QuietLocked.
    void TidyLocked(Garbage& garbage)
    {
        _hasGarbage.store(false, std::memory_order_relaxed);
        if (!_ledger)
            return;
        Ledger& ledger = *_ledger;
        for (Block& block : ledger.retired)
            garbage.blocks.push_back(std::move(block));
        ledger.retired.clear();
        for (uint32_t position : ledger.stale)
            garbage.items.push_back(std::move(ledger.current[position + 1].item));
        ledger.stale.clear();
    }

    void ForgetSnapshotLocked(Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        if (!ledger.snapshotValid)
            return;
        garbage.oldSnapshot = std::move(ledger.snapshot);
        ledger.snapshot = List();
        ledger.snapshotValid = false;
    }

    const List& SnapshotLocked() const
    {
        static const List none;
        if (!_ledger)
            return none;
        Ledger& ledger = *_ledger;
        if (!ledger.snapshotValid)
        {
            std::vector<Item> items;
            items.reserve(static_cast<std::size_t>(_live.load(std::memory_order_relaxed)));
            for (std::size_t index = 1; index < ledger.current.size(); ++index)
                if (IsListed(ledger.current[index]))
                    items.push_back(ledger.current[index].item);
            ledger.snapshot = List(std::move(items));
            ledger.snapshotValid = true;
        }
        return ledger.snapshot;
    }

    uint32_t FindLastLocked(const Item& item, std::size_t hash) const
    {
        if (!_ledger || _ledger->current.empty())
            return IdentityIndex::None;
        const Ledger& ledger = *_ledger;
        const Cell* slots = ledger.current.data() + 1;
        if (ledger.indexed)
            return ledger.index.FindLast(hash, [&](uint32_t position) { return slots[position].item == item; });
        for (auto position = static_cast<uint32_t>(ledger.current.size() - 1); position-- > 0;)
            if (IsListed(slots[position]) && slots[position].item == item)
                return position;
        return IdentityIndex::None;
    }

    void IndexLocked()
    {
        Ledger& ledger = *_ledger;
        ledger.index.Clear();
        ledger.indexed = false;
        const Block& block = ledger.current;
        if (block.size() <= IndexFrom)
            return;
        for (std::size_t index = 1; index < block.size(); ++index)
            if (IsListed(block[index]))
                ledger.index.Insert(block[index].item.IdentityHash(), static_cast<uint32_t>(index - 1));
        ledger.indexed = true;
    }

    // Makes `next` the published block; the old one is freed now or kept for the walks that read it.
    // `samePositions`: every listed slot keeps its position, so the index stays valid.
    void PublishLocked(Block next, int live, bool samePositions, Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        const bool quiet = QuietLocked();
        // The stale slots live in the old block and go with it.
        ledger.stale.clear();
        if (quiet)
            TidyLocked(garbage);
        Block old = std::move(ledger.current);
        ledger.current = std::move(next);
        _block.store(ledger.current.empty() ? nullptr : ledger.current.data(), std::memory_order_release);
        _live.store(live, std::memory_order_release);
        if (!old.empty() && quiet)
            garbage.block = std::move(old);
        else if (!old.empty())
        {
            ledger.retired.push_back(std::move(old));
            _hasGarbage.store(true, std::memory_order_relaxed);
        }
        if (!samePositions)
            IndexLocked();
    }

    // A new block of the listed slots, with room for `capacity`.
    void RebuildLocked(uint32_t capacity, Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        const int live = _live.load(std::memory_order_relaxed);
        Block next = MakeBlock(std::max({capacity, MinCapacity, static_cast<uint32_t>(live)}));
        Block& old = ledger.current;
        const bool samePositions = old.empty() || Removed(Header(old)) == 0;
        // Walks may still read the old block unless none runs: then its delegates can move.
        const bool quiet = QuietLocked();
        for (std::size_t index = 1; index < old.size(); ++index)
        {
            if (!IsListed(old[index]))
                continue;
            if (quiet)
                next.emplace_back(std::move(old[index].item));
            else
                next.emplace_back(old[index].item);
        }
        SetHeader(next, 0);
        PublishLocked(std::move(next), live, samePositions, garbage);
    }

    void AppendLocked(Item item, std::size_t hash, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        if (IsFull(ledger.current))
            RebuildLocked(2 * static_cast<uint32_t>(_live.load(std::memory_order_relaxed)) + 2, garbage);
        Block& block = ledger.current;
        const auto position = static_cast<uint32_t>(block.size() - 1);
        block.emplace_back(std::move(item));
        SetHeader(block, Removed(Header(block)));
        _live.store(_live.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        if (ledger.indexed)
            ledger.index.Insert(hash, position);
        else if (position + 1 > IndexFrom)
            IndexLocked();
    }

    void RemoveAtLocked(uint32_t position, std::size_t hash, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        Block& block = ledger.current;
        Cell& slot = block[position + 1];
        const uint64_t stamp = _removals.load(std::memory_order_relaxed) + 1;
        slot.word.store(stamp, std::memory_order_relaxed);
        _removals.store(stamp, std::memory_order_release);
        const uint32_t removed = Removed(Header(block)) + 1;
        SetHeader(block, removed);
        const int live = _live.load(std::memory_order_relaxed) - 1;
        _live.store(live, std::memory_order_release);
        if (ledger.indexed)
            ledger.index.Erase(hash, position);
        if (QuietLocked())
            garbage.item.emplace(std::move(slot.item));
        else
        {
            ledger.stale.push_back(position);
            _hasGarbage.store(true, std::memory_order_relaxed);
        }
        if (removed >= CompactFrom && removed > static_cast<uint32_t>(live))
            RebuildLocked(2 * static_cast<uint32_t>(live), garbage);
    }

    void ReplaceLocked(List list, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        Block next;
        if (!list.Empty())
        {
            next = MakeBlock(std::max(static_cast<uint32_t>(list.Count()), MinCapacity));
            for (const Item& item : list)
                next.emplace_back(item);
            SetHeader(next, 0);
        }
        PublishLocked(std::move(next), list.Count(), false, garbage);
        // The stored list is the snapshot, so Load answers the very list that was stored.
        ledger.snapshot = std::move(list);
        ledger.snapshotValid = true;
    }

    // Read by every walk.
    std::atomic<int> _live{0};
    std::atomic<bool> _hasGarbage{false};
    std::atomic<const void*> _owner{nullptr};
    std::atomic<const Cell*> _block{nullptr};
    std::atomic<uint64_t> _removals{0};
    // The owner's innermost walk; written and read by the owner's thread only.
    OwnerWalk* _innermostWalk = nullptr;
    std::atomic<uint32_t> _otherWalks{0};
    // Held by changes and by other threads' walks to begin; never while a listener runs.
    mutable std::mutex _mutex;
    std::unique_ptr<Ledger> _ledger;
};

} // namespace Engine
