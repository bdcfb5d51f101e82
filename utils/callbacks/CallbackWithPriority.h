#pragma once

#include <cstdint>

#include "platform/object/Any.h"
#include "platform/signals/Delegate.h"
#include "utils/callbacks/CallbackPriority.h"

namespace Vesk::Utils::Callbacks
{

/// A callback and the priority it runs at, ordered lower priority first; entries of equal priority run in the
/// order they were made, so a promise calls them in the order they were registered.
class CallbackWithPriority
{
public:
    /// `callback` at a named priority.
    CallbackWithPriority(Engine::Delegate<void()> callback, CallbackPriority priority);
    /// `callback` at any priority.
    CallbackWithPriority(Engine::Delegate<void()> callback, int32_t priority);

    /// The priority; lower runs first.
    int32_t Priority() const { return _priority; }
    /// The callback (may be empty).
    const Engine::Delegate<void()>& Callback() const { return _callback; }

    /// Priority ascending, then the order the entries were made.
    int32_t CompareTo(const CallbackWithPriority& other) const;
    /// As CompareTo of an entry for a boxed entry; -1 for none or anything else.
    int32_t CompareTo(const Engine::Any& obj) const;

    /// Copies of one entry are equal.
    friend bool operator==(const CallbackWithPriority& a, const CallbackWithPriority& b)
    {
        return a._order == b._order && a._priority == b._priority && a._callback == b._callback;
    }

private:
    Engine::Delegate<void()> _callback;
    int32_t _priority;
    uint64_t _order;
};

} // namespace Vesk::Utils::Callbacks
