#pragma once

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "core/weak/WeakDelegate.h"
#include "platform/object/Object.h"

namespace Vesk::Core::Events
{

/// ABaseWeakEvent<> is the untyped base, so weak events of different callback types can be kept
/// together; ABaseWeakEvent<TDelegate> is the listener list of one delegate type.
template <class TDelegate = void> class ABaseWeakEvent;

/// The untyped base of every weak event.
template <> class ABaseWeakEvent<void> : public Engine::Object
{
protected:
    ABaseWeakEvent() = default;
};

/// A multicast event whose listeners are weak delegates: a listener object that dies without
/// unsubscribing is neither kept alive nor called, and is pruned silently. Every operation holds the
/// event's re-entrant lock; listeners are called outside it, so they may change the event while it
/// dispatches (taking effect from the next dispatch). A dispatch walks the list it read under the lock;
/// a change made meanwhile copies the list first, so the walk is never disturbed.
template <class TDelegate> class ABaseWeakEvent : public ABaseWeakEvent<>
{
public:
    /// The listener type.
    using Handler = TDelegate;
    /// One stored listener.
    using Entry = Delegates::WeakDelegate<TDelegate>;
    /// The stored listeners, oldest first: a deque, so appending never moves the entries already there.
    using Entries = std::deque<Entry>;

    /// Appends the handler (duplicates run once per registration), after pruning dead listeners: at
    /// every call while the list is short, else once the list has doubled since it was last pruned, so
    /// a registration costs constant time on average. Refuses a lambda or function object with
    /// InvalidOperationException; an empty handler is ignored.
    void Register(const TDelegate& eventHandler)
    {
        if (!eventHandler)
            return;
        Entry entry(eventHandler);
        std::lock_guard guard(_lock);
        const std::size_t size = _handlers ? _handlers->size() : 0;
        if (size < AlwaysPruneBelow || size >= _pruneAt)
            RemoveDeadDelegates();
        WritableLocked().push_back(std::move(entry));
    }

    /// Prunes dead listeners, then appends the handler unless the same one is there; answers whether it
    /// was added. Refuses as Register; an empty handler answers false.
    bool RegisterUnique(const TDelegate& eventHandler)
    {
        if (!eventHandler)
            return false;
        Entry entry(eventHandler);
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        if (_handlers)
            for (const Entry& existing : *_handlers)
                if (existing.IsSameAs(eventHandler))
                    return false;
        WritableLocked().push_back(std::move(entry));
        return true;
    }

    /// Removes every entry that is the same listener as the handler; other dead entries stay.
    void Unregister(const TDelegate& eventHandler)
    {
        std::lock_guard guard(_lock);
        if (!_handlers)
            return;
        const auto same = [&eventHandler](const Entry& entry) { return entry.IsSameAs(eventHandler); };
        if (std::any_of(_handlers->begin(), _handlers->end(), same))
            std::erase_if(WritableLocked(), same);
    }

    /// Removes every listener.
    void UnregisterAll()
    {
        std::lock_guard guard(_lock);
        if (!_handlers)
            return;
        if (SharedLocked())
            _handlers = std::make_shared<Entries>();
        else
            _handlers->clear();
    }

    /// The number of entries, dead ones included (no pruning).
    int ListenerCount() const
    {
        std::lock_guard guard(_lock);
        return _handlers ? static_cast<int>(_handlers->size()) : 0;
    }

    /// Prunes dead listeners, then answers the number of entries.
    int LiveListenerCount()
    {
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        return _handlers ? static_cast<int>(_handlers->size()) : 0;
    }

protected:
    ABaseWeakEvent() = default;

    /// The live listeners, most recently registered first; prunes the dead ones. Empty (and allocating
    /// nothing) when no listener lives.
    std::vector<Entry> CopyDelegates()
    {
        std::vector<Entry> snapshot;
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        if (_handlers)
            snapshot.assign(_handlers->rbegin(), _handlers->rend());
        return snapshot;
    }

    /// The list for a dispatch after pruning the dead listeners, oldest first (a dispatch walks it from
    /// the back); null when no listener lives. Copies nothing: changes made while it is held copy the
    /// list instead.
    std::shared_ptr<const Entries> ShareDelegates()
    {
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        if (!_handlers || _handlers->empty())
            return nullptr;
        return _handlers;
    }

private:
    // Short lists are pruned at every registration.
    static constexpr std::size_t AlwaysPruneBelow = 32;

    // Whether a dispatch still holds the list. A dispatch on another thread lets go of it outside the
    // lock: the fence orders its last reads before the changes made once it is seen gone.
    bool SharedLocked() const
    {
        if (_handlers.use_count() > 1)
            return true;
        std::atomic_thread_fence(std::memory_order_acquire);
        return false;
    }

    // The list to change, copied first when a dispatch holds it. The caller holds the lock.
    Entries& WritableLocked()
    {
        if (!_handlers)
            _handlers = std::make_shared<Entries>();
        else if (SharedLocked())
            _handlers = std::make_shared<Entries>(*_handlers);
        return *_handlers;
    }

    // Removes every dead entry in one pass. The caller holds the lock.
    void RemoveDeadDelegates()
    {
        if (!_handlers)
            return;
        const auto dead = [](const Entry& entry) { return !entry.IsAlive(); };
        const auto firstDead = std::find_if(_handlers->begin(), _handlers->end(), dead);
        if (firstDead != _handlers->end())
        {
            if (SharedLocked())
            {
                auto live = std::make_shared<Entries>();
                std::copy_if(_handlers->begin(), _handlers->end(), std::back_inserter(*live),
                             [](const Entry& entry) { return entry.IsAlive(); });
                _handlers = std::move(live);
            }
            else
                _handlers->erase(std::remove_if(firstDead, _handlers->end(), dead), _handlers->end());
        }
        _pruneAt = std::max(AlwaysPruneBelow, 2 * _handlers->size());
    }

    // Exists from construction, so even the first registration is guarded.
    mutable std::recursive_mutex _lock;
    // Shared with the dispatches walking it; null until the first registration.
    std::shared_ptr<Entries> _handlers;
    // The list size at which a registration prunes again.
    std::size_t _pruneAt = 0;
};

} // namespace Vesk::Core::Events
