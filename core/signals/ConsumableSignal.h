#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/signals/BaseSignal.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Utils::Signals
{

/// A signal without arguments whose listeners run by ascending priority until one consumes the dispatch
/// (answers true). Base listeners run only when nobody consumed it. Main thread only.
class ConsumableSignal : public Engine::BaseSignal
{
public:
    /// A callback that answers true when it consumed the dispatch.
    using Callback = Engine::Delegate<bool()>;

    /// One listener: the set keeps one record per priority.
    struct Listener
    {
        /// Smaller runs first; unique within a signal.
        int32_t Priority = 0;
        /// What is called.
        Engine::Delegate<bool()> Callback;

        /// Compares by priority alone, ascending.
        int CompareTo(const Listener& other) const
        {
            return Priority < other.Priority ? -1 : (Priority > other.Priority ? 1 : 0);
        }
    };

    using Engine::BaseSignal::AddListener;
    using Engine::BaseSignal::Dispatch;
    using Engine::BaseSignal::RemoveListener;

    /// An empty signal.
    ConsumableSignal();

    /// Adds the callback at this priority, unless an equal callback is already in the set (it keeps its
    /// priority) or the priority is taken by another callback (refused silently).
    void AddListener(const Callback& callback, int32_t priority);
    /// Removes every record whose callback equals this one.
    void RemoveListener(const Callback& callback);
    /// Calls the listeners by ascending priority until one answers true (then true); when none does,
    /// the base dispatch runs and the answer is false. Exceptions are not caught.
    bool Dispatch();
    /// Empties the listeners and both base listener sets.
    void RemoveAllListeners() override;
    /// No parameters.
    std::vector<std::type_index> GetTypes() const override;

    /// The listeners in priority order.
    const std::vector<Listener>& Listeners() const { return *_listeners; }

private:
    // Copy on write: a dispatch walks the list it read, so callbacks may change the set meanwhile.
    std::shared_ptr<const std::vector<Listener>> _listeners;
};

} // namespace Vesk::Utils::Signals
