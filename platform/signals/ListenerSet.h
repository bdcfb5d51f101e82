#pragma once

// A listener set: one slot holding an immutable DelegateList, replaced as a whole on every change.

#include <atomic>
#include <thread>
#include <utility>

#include "platform/signals/DelegateList.h"

namespace Engine
{

/// The slot of a listener set. Readers take the list as it is (a dispatch walks what it read);
/// writers build a new list and swap it in with a compare-and-swap loop, so concurrent adds and
/// removes from several threads never lose each other's change. Not copyable.
template <class Signature> class ListenerSet
{
public:
    using List = DelegateList<Signature>;
    using Item = Delegate<Signature>;

    ListenerSet() = default;
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;

    /// True when the set is empty (no lock taken; a hint under concurrent change).
    bool Empty() const { return _hint.load(std::memory_order_acquire) == nullptr; }

    /// The current list.
    List Load() const
    {
        if (Empty())
            return List();
        Guard guard(_lock);
        return _list;
    }

    /// Replaces the whole set.
    void Store(List list)
    {
        {
            Guard guard(_lock);
            std::swap(_list, list);
            _hint.store(_list.Storage().get(), std::memory_order_release);
        }
        // The old list dies here, outside the lock.
    }

    /// Empties the set.
    void Clear() { Store(List()); }

    /// Appends without a uniqueness check (the raw add of an event).
    void Add(const Item& item)
    {
        Update([&](const List& current) { return current.Add(item); });
    }

    /// Appends unless an equal delegate is already present; answers whether it was added.
    bool AddUnique(const Item& item)
    {
        bool added = false;
        Update([&](const List& current) {
            added = !current.Contains(item);
            return added ? current.Add(item) : current;
        });
        return added && item;
    }

    /// Removes the last delegate equal to this one; answers whether one was removed.
    bool Remove(const Item& item)
    {
        bool removed = false;
        Update([&](const List& current) {
            List next = current.Remove(item);
            removed = !(next == current);
            return next;
        });
        return removed;
    }

    /// Replaces the list by `change(current)`, retrying while another writer got in between.
    /// `change` may run more than once and must not touch this set.
    template <class Change> void Update(Change&& change)
    {
        List current = Load();
        for (;;)
        {
            List next = change(current);
            if (next == current)
                return;
            {
                Guard guard(_lock);
                if (_list == current)
                {
                    std::swap(_list, next);
                    _hint.store(_list.Storage().get(), std::memory_order_release);
                    return;
                }
                current = _list;
            }
        }
    }

private:
    // Held only to copy or swap one pointer: never while a list is built or a listener runs.
    class Guard
    {
    public:
        explicit Guard(std::atomic_flag& flag) : _flag(flag)
        {
            while (_flag.test_and_set(std::memory_order_acquire))
            {
                while (_flag.test(std::memory_order_relaxed))
                    std::this_thread::yield();
            }
        }
        ~Guard() { _flag.clear(std::memory_order_release); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::atomic_flag& _flag;
    };

    mutable std::atomic_flag _lock;
    std::atomic<const void*> _hint{nullptr};
    List _list;
};

} // namespace Engine
