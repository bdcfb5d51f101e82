#pragma once

// A listener set: delegates in order of addition, appended in place and walked without a lock or a
// reference count.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "platform/signals/DelegateList.h"
#include "platform/signals/IdentityIndex.h"
#include "platform/signals/ListenerSlots.h"

namespace Engine
{

namespace ListenerSetDetail
{
// One per thread: its address tells threads apart without a call.
inline thread_local char ThreadTag = 0;
// This thread's mark: the thread pointer where the compiler reads it in one instruction (one per live thread, as the
// tag's address is), else the tag's address.
inline const void* ThisThread()
{
#if defined(__has_builtin) && (defined(__x86_64__) || defined(__aarch64__))
#if __has_builtin(__builtin_thread_pointer)
    return __builtin_thread_pointer();
#else
    return &ThreadTag;
#endif
#else
    return &ThreadTag;
#endif
}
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
    /// A set whose delegate count is also added into `tally`, shared by several sets (a signal's sets other than its
    /// persistent listeners), so that one load tells whether all of them are empty. `tally` outlives the set.
    explicit ListenerSet(std::atomic<int>* tally) : _tally(tally) {}
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;
    /// Destroyed by one of its listeners during a walk, the set hands its storage to that walk, which
    /// finishes without touching the set again.
    ~ListenerSet()
    {
        if (_innermostWalk == nullptr)
            return;
        OwnerWalk* walk = _innermostWalk;
        while (walk->outer != nullptr)
        {
            OwnerWalk* const outer = walk->outer;
            walk->outer = OwnerWalk::Orphaned();
            walk->inherited = nullptr;
            walk = outer;
        }
        walk->outer = OwnerWalk::Orphaned();
        walk->inherited = _ledger.release();
    }

    /// True when the set is empty (no lock taken; a hint under concurrent change).
    bool Empty() const { return _live.load(std::memory_order_acquire) == 0; }

    /// True when the set is exactly one delegate for which `match` answers true. Answered on the owner's thread
    /// only (false elsewhere, and before the first walk): there no other thread frees what it reads. Inlined: it
    /// stands in for a dispatch on a hot path.
    template <class Match> [[gnu::always_inline]] bool HoldsOnly(Match&& match) const
    {
        if (_live.load(std::memory_order_relaxed) != 1)
            return false;
        if (_owner.load(std::memory_order_relaxed) != ListenerSetDetail::ThisThread())
            return false;
        const Slots* slots = _slots.load(std::memory_order_acquire);
        return slots != nullptr && slots->HoldsOne() && match(slots->First());
    }

    /// How often the delegates have changed (every add, removal and replacement; a change that leaves them as they
    /// were may count too): while it stays the same, so do they, and what a caller learnt of them still holds.
    uint64_t Changes() const { return _changes.load(std::memory_order_acquire); }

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
        garbage->snapshot = SnapshotLocked();
        List next = change(garbage->snapshot);
        if (!(next == garbage->snapshot))
            ReplaceLocked(std::move(next), garbage);
    }

    /// Calls every delegate in order of addition with these arguments, without protection: an
    /// exception ends the walk and reaches the caller. Answers false when a listener destroyed the set.
    // Inlined with the walk into the caller: there the arguments stay in registers between the calls.
    template <class... CallArgs> [[gnu::always_inline]] bool Invoke(CallArgs&&... args)
    {
        auto call = [&](const Item& item) { item(args...); };
        auto callDirect = [&](const Item& item) { item.CallDirect(args...); };
        return Walk<false>(call, callDirect);
    }
    /// Invoke with the end of the walk inlined too, for a caller whose dispatch is inlined (Signal::DispatchInline).
    /// The usual set is called by a loop of its own; every other case is out of line and makes its closure there, so
    /// the caller keeps neither the closures nor what only those cases read.
    template <class... CallArgs> [[gnu::always_inline]] bool InvokeInline(CallArgs&&... args)
    {
        if (_owner.load(std::memory_order_relaxed) != ListenerSetDetail::ThisThread()) [[unlikely]]
            return InvokeFromOtherThread(args...);
        const Slots* slots = _slots.load(std::memory_order_acquire);
        if (slots == nullptr)
            return true;
        OwnerWalk walk{_innermostWalk};
        _innermostWalk = &walk;
        try
        {
            slots->Call(_changes, args...);
        }
        catch (...)
        {
            LeaveOwnerWalk(walk);
            throw;
        }
        return LeaveOwnerWalkInline(walk);
    }

    /// Calls `visit` with every delegate in order of addition. Answers false when a listener destroyed
    /// the set (the walk went on over what it had read).
    template <class Visit> [[gnu::always_inline]] bool ForEach(Visit&& visit) { return Walk<false>(visit, visit); }

private:
    // ForEach, calling `visitDirect` instead where every delegate of the walk calls directly.
    // InlineLeave: the end of the walk inlined as well (else a call, which keeps most callers short).
    template <bool InlineLeave, class Visit, class VisitDirect>
    [[gnu::always_inline]] bool Walk(Visit& visit, VisitDirect& visitDirect)
    {
        if (_owner.load(std::memory_order_relaxed) != ListenerSetDetail::ThisThread()) [[unlikely]]
            return ForEachFromOtherThread(visit);
        // Only the owner frees what its walks read, so the slots may be read before the walk is noted.
        const Slots* slots = _slots.load(std::memory_order_acquire);
        if (slots == nullptr)
            return true;
        OwnerWalk walk{_innermostWalk};
        _innermostWalk = &walk;
        try
        {
            slots->Walk(visit, visitDirect, _changes);
        }
        catch (...)
        {
            LeaveOwnerWalk(walk);
            throw;
        }
        if constexpr (InlineLeave)
            return LeaveOwnerWalkInline(walk);
        else
            return LeaveOwnerWalk(walk);
    }

    using Slots = ListenerSlots<Item>;

    static constexpr uint32_t MinCapacity = 4;
    // Below this many slots a linear search beats the hash index.
    static constexpr uint32_t IndexFrom = 16;
    // Removed slots are dropped once there are this many and more than listed ones.
    static constexpr uint32_t CompactFrom = 16;

    // What the writers keep, made at the first change.
    struct Ledger
    {
        std::unique_ptr<Slots> current;
        // Replaced slots a walk may still read.
        std::vector<std::unique_ptr<Slots>> retired;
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
        // What `outer` holds once the set was destroyed during this walk (an address no walk has): leaving reads
        // `outer` anyway, so one comparison tells it.
        static OwnerWalk* Orphaned() { return reinterpret_cast<OwnerWalk*>(uintptr_t{1}); }
        // The walk this one runs within (none for the outermost), or Orphaned.
        OwnerWalk* outer;
        // Written with Orphaned only: the outermost walk then inherits the set's storage (owned; freed when that walk
        // ends, so that a walk that is not orphaned has nothing to free).
        Ledger* inherited;
    };

    // What a change drops: destroyed after the lock is released, since a delegate's target may run
    // code (its destructor) that uses this set. Made on first use: most changes drop nothing.
    struct Dropped
    {
        std::unique_ptr<Slots> slots;
        std::vector<std::unique_ptr<Slots>> retired;
        std::vector<Item> items;
        std::optional<Item> item;
        List snapshot;
        List oldSnapshot;
    };
    // Raw storage rather than an optional, which would be zeroed on every change.
    class Garbage
    {
    public:
        Garbage() {}
        Garbage(const Garbage&) = delete;
        Garbage& operator=(const Garbage&) = delete;
        ~Garbage()
        {
            if (_dropped != nullptr)
                _dropped->~Dropped();
        }
        Dropped* operator->()
        {
            if (_dropped == nullptr)
                _dropped = ::new (static_cast<void*>(_storage)) Dropped();
            return _dropped;
        }

    private:
        Dropped* _dropped = nullptr;
        alignas(Dropped) unsigned char _storage[sizeof(Dropped)];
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

    // The outermost walk frees what walks kept alive; an orphaned one leaves the set untouched.
    bool LeaveOwnerWalk(const OwnerWalk& walk) { return LeaveOwnerWalkInline(walk); }
    [[gnu::always_inline]] bool LeaveOwnerWalkInline(const OwnerWalk& walk)
    {
        OwnerWalk* const outer = walk.outer;
        if (outer == OwnerWalk::Orphaned()) [[unlikely]]
        {
            delete walk.inherited;
            return false;
        }
        _innermostWalk = outer;
        // Mostly there is no garbage, so one test ends the walk (the collection waits for the outermost walk).
        if (_hasGarbage.load(std::memory_order_relaxed)) [[unlikely]]
            CollectGarbage();
        return true;
    }

    // The first walk claims the set for its thread; later walks of other threads count themselves in. Out of line,
    // so that the caller holds one copy of the walk's loop.
    template <class Visit> [[gnu::noinline]] bool ForEachFromOtherThread(Visit& visit)
    {
        const Slots* slots = nullptr;
        bool claimed = false;
        {
            std::lock_guard lock(_mutex);
            if (_owner.load(std::memory_order_relaxed) == nullptr)
            {
                _owner.store(ListenerSetDetail::ThisThread(), std::memory_order_relaxed);
                claimed = true;
            }
            else if ((slots = _slots.load(std::memory_order_relaxed)) != nullptr)
                _otherWalks.fetch_add(1, std::memory_order_relaxed);
        }
        if (claimed)
            return ForEach(visit);
        if (slots != nullptr)
        {
            const OtherWalk walk(*this);
            slots->Walk(visit, _changes);
        }
        return true;
    }

    template <class... CallArgs> [[gnu::noinline]] bool InvokeFromOtherThread(CallArgs&... args)
    {
        auto call = [&](const Item& item) { item(args...); };
        return ForEachFromOtherThread(call);
    }

    // The owner, outside every walk: frees what no walk can read any more.
    [[gnu::noinline]] void CollectGarbage()
    {
        if (_innermostWalk != nullptr)
            return;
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
        for (std::unique_ptr<Slots>& slots : ledger.retired)
            garbage->retired.push_back(std::move(slots));
        ledger.retired.clear();
        for (uint32_t position : ledger.stale)
            garbage->items.push_back(std::move(ledger.current->At(position).item));
        ledger.stale.clear();
    }

    void ForgetSnapshotLocked(Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        if (!ledger.snapshotValid)
            return;
        garbage->oldSnapshot = std::move(ledger.snapshot);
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
            ForEachListedLocked([&](uint32_t, Item& item) { items.push_back(item); });
            ledger.snapshot = List(std::move(items));
            ledger.snapshotValid = true;
        }
        return ledger.snapshot;
    }

    // Calls `visit` with the position and delegate of every listed slot of the current slots.
    template <class Visit> void ForEachListedLocked(Visit&& visit) const
    {
        Slots* slots = _ledger->current.get();
        const uint32_t count = slots == nullptr ? 0 : slots->Count();
        for (uint32_t position = 0; position < count; ++position)
            if (slots->IsListed(position))
                visit(position, slots->At(position).item);
    }

    uint32_t FindLastLocked(const Item& item, std::size_t hash) const
    {
        if (!_ledger || !_ledger->current)
            return IdentityIndex::None;
        const Ledger& ledger = *_ledger;
        const Slots& slots = *ledger.current;
        if (ledger.indexed)
            return ledger.index.FindLast(hash, [&](uint32_t position) { return slots.At(position).item == item; });
        for (uint32_t position = slots.Count(); position-- > 0;)
            if (slots.IsListed(position) && slots.At(position).item == item)
                return position;
        return IdentityIndex::None;
    }

    void IndexLocked()
    {
        Ledger& ledger = *_ledger;
        ledger.index.Clear();
        ledger.indexed = false;
        if (!ledger.current || ledger.current->Count() <= IndexFrom)
            return;
        ForEachListedLocked(
            [&](uint32_t position, const Item& item) { ledger.index.Insert(item.IdentityHash(), position); });
        ledger.indexed = true;
    }

    // Makes `next` the published slots; the old ones are freed now or kept for the walks that read them.
    void PublishLocked(std::unique_ptr<Slots> next, int live, Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        const bool quiet = QuietLocked();
        // The stale slots live in the old slots and go with them.
        ledger.stale.clear();
        if (quiet)
            TidyLocked(garbage);
        std::unique_ptr<Slots> old = std::move(ledger.current);
        ledger.current = std::move(next);
        _slots.store(ledger.current.get(), std::memory_order_release);
        StoreLiveLocked(live);
        if (old && quiet)
            garbage->slots = std::move(old);
        else if (old)
        {
            ledger.retired.push_back(std::move(old));
            _hasGarbage.store(true, std::memory_order_relaxed);
        }
        IndexLocked();
    }

    // New slots holding the listed delegates only.
    void CompactLocked(Garbage& garbage)
    {
        const int live = _live.load(std::memory_order_relaxed);
        auto next = std::make_unique<Slots>(std::max(MinCapacity, 2 * static_cast<uint32_t>(live)));
        // Walks may still read the old slots unless none runs: then their delegates can move.
        const bool quiet = QuietLocked();
        ForEachListedLocked([&](uint32_t, Item& item) {
            if (quiet)
                next->Append(std::move(item));
            else
                next->Append(std::as_const(item));
        });
        PublishLocked(std::move(next), live, garbage);
    }

    void AppendLocked(Item item, std::size_t hash, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        if (!ledger.current)
            PublishLocked(std::make_unique<Slots>(MinCapacity), 0, garbage);
        Slots& slots = *ledger.current;
        const uint32_t position = slots.Count();
        CountChangeLocked();
        slots.Append(std::move(item));
        StoreLiveLocked(_live.load(std::memory_order_relaxed) + 1);
        if (ledger.indexed)
            ledger.index.Insert(hash, position);
        else if (position >= IndexFrom)
            IndexLocked();
    }

    void RemoveAtLocked(uint32_t position, std::size_t hash, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        Slots& slots = *ledger.current;
        const uint64_t stamp = _changes.load(std::memory_order_relaxed) + 1;
        slots.MarkRemoved(position, stamp);
        _changes.store(stamp, std::memory_order_release);
        const int live = _live.load(std::memory_order_relaxed) - 1;
        StoreLiveLocked(live);
        if (ledger.indexed)
            ledger.index.Erase(hash, position);
        if (QuietLocked())
            garbage->item.emplace(std::move(slots.At(position).item));
        else
        {
            ledger.stale.push_back(position);
            _hasGarbage.store(true, std::memory_order_relaxed);
        }
        const uint32_t removed = slots.RemovedCount();
        if (removed >= CompactFrom && removed > static_cast<uint32_t>(live))
            CompactLocked(garbage);
    }

    void ReplaceLocked(List list, Garbage& garbage)
    {
        Ledger& ledger = LedgerLocked(garbage);
        ForgetSnapshotLocked(garbage);
        CountChangeLocked();
        if (list.Empty() && ledger.current && QuietLocked())
            EmptyInPlaceLocked(garbage);
        else
        {
            std::unique_ptr<Slots> next;
            if (!list.Empty())
            {
                next = std::make_unique<Slots>(std::max(static_cast<uint32_t>(list.Count()), MinCapacity));
                for (const Item& item : list)
                    next->Append(item);
            }
            PublishLocked(std::move(next), list.Count(), garbage);
        }
        // The stored list is the snapshot, so Load answers the very list that was stored.
        ledger.snapshot = std::move(list);
        ledger.snapshotValid = true;
    }

    // Empties the current slots where they are, so that the next listener needs no new ones (a once-listener set
    // cleared after every dispatch); no walk reads them. The delegates go to the garbage.
    void EmptyInPlaceLocked(Garbage& garbage)
    {
        Ledger& ledger = *_ledger;
        TidyLocked(garbage);
        ForEachListedLocked([&](uint32_t, Item& item) {
            // One that keeps nothing alive goes with its slot: dropping it runs none of its target's code.
            if (!item.KeepsAlive())
                return;
            if (!garbage->item)
                garbage->item.emplace(std::move(item));
            else
                garbage->items.push_back(std::move(item));
        });
        ledger.current->Reset();
        StoreLiveLocked(0);
        IndexLocked();
    }

    // Before the change is published: a reader that sees the new delegates sees the new count too.
    void CountChangeLocked()
    {
        _changes.store(_changes.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    // The delegate count changes (under the lock); the tally follows it.
    void StoreLiveLocked(int live)
    {
        const int previous = _live.load(std::memory_order_relaxed);
        _live.store(live, std::memory_order_release);
        if (_tally != nullptr && live != previous)
            _tally->fetch_add(live - previous, std::memory_order_acq_rel);
    }

    // Read by every walk.
    std::atomic<int> _live{0};
    std::atomic<bool> _hasGarbage{false};
    std::atomic<const void*> _owner{nullptr};
    std::atomic<const Slots*> _slots{nullptr};
    // Counts the changes of the delegates (each add, removal and replacement); a removed slot keeps the count after
    // its removal, so a walk skips exactly the slots removed before it began.
    std::atomic<uint64_t> _changes{0};
    // The owner's innermost walk; written and read by the owner's thread only.
    OwnerWalk* _innermostWalk = nullptr;
    std::atomic<uint32_t> _otherWalks{0};
    // Held by changes and by other threads' walks to begin; never while a listener runs.
    mutable std::mutex _mutex;
    std::unique_ptr<Ledger> _ledger;
    std::atomic<int>* const _tally = nullptr;
};

} // namespace Engine
