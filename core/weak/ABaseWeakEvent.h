#pragma once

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
/// dispatches (taking effect from the next dispatch).
template <class TDelegate> class ABaseWeakEvent : public ABaseWeakEvent<>
{
public:
    /// The listener type.
    using Handler = TDelegate;
    /// One stored listener.
    using Entry = Delegates::WeakDelegate<TDelegate>;

    /// Prunes dead listeners, then appends the handler (duplicates run once per registration). Refuses
    /// a lambda or function object with InvalidOperationException; an empty handler is ignored.
    void Register(const TDelegate& eventHandler)
    {
        if (!eventHandler)
            return;
        Entry entry(eventHandler);
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        _handlers.push_back(std::move(entry));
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
        for (const Entry& existing : _handlers)
            if (existing.IsSameAs(eventHandler))
                return false;
        _handlers.push_back(std::move(entry));
        return true;
    }

    /// Removes every entry that is the same listener as the handler; other dead entries stay.
    void Unregister(const TDelegate& eventHandler)
    {
        std::lock_guard guard(_lock);
        std::erase_if(_handlers, [&eventHandler](const Entry& entry) { return entry.IsSameAs(eventHandler); });
    }

    /// Removes every listener.
    void UnregisterAll()
    {
        std::lock_guard guard(_lock);
        _handlers.clear();
    }

    /// The number of entries, dead ones included (no pruning).
    int ListenerCount() const
    {
        std::lock_guard guard(_lock);
        return static_cast<int>(_handlers.size());
    }

    /// Prunes dead listeners, then answers the number of entries.
    int LiveListenerCount()
    {
        std::lock_guard guard(_lock);
        RemoveDeadDelegates();
        return static_cast<int>(_handlers.size());
    }

protected:
    ABaseWeakEvent() = default;

    /// The live listeners, most recently registered first; prunes the dead ones. Empty (and allocating
    /// nothing) when no listener lives.
    std::vector<Entry> CopyDelegates()
    {
        std::vector<Entry> snapshot;
        std::lock_guard guard(_lock);
        for (auto index = _handlers.size(); index-- > 0;)
        {
            if (_handlers[index].IsAlive())
                snapshot.push_back(_handlers[index]);
            else
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return snapshot;
    }

private:
    // The caller holds the lock.
    void RemoveDeadDelegates()
    {
        std::erase_if(_handlers, [](const Entry& entry) { return !entry.IsAlive(); });
    }

    // Exists from construction, so even the first registration is guarded.
    mutable std::recursive_mutex _lock;
    std::vector<Entry> _handlers;
};

} // namespace Vesk::Core::Events
