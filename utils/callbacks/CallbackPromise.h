#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "utils/callbacks/CallbackPriority.h"
#include "utils/callbacks/CallbackPromiseState.h"
#include "utils/callbacks/CallbackWithPriority.h"
#include "utils/prioritylists/PriorityList.h"

namespace Vesk::Utils::Callbacks
{

/// A one-shot promise whose callbacks run in priority order (lower first; equal priorities in the order they were
/// registered). While pending, callbacks are stored; the owner dispatches them; one registered once the promise
/// is fulfilled runs at once.
class CallbackPromise : public Engine::Object
{
public:
    CallbackPromise() = default;

    /// Pending until DispatchCallbacks, again after Clear.
    CallbackPromiseState State() const { return _state; }

    /// While pending: stores `callback` at `priority`. Once fulfilled: runs it at once (when present).
    void OnFulfilled(Engine::Delegate<void()> callback, int32_t priority);
    /// OnFulfilled at a named priority.
    void OnFulfilled(Engine::Delegate<void()> callback, CallbackPriority priority = CallbackPriority::StandardPriority);

    /// Runs the stored callbacks in order, then becomes fulfilled. The walk goes over the callbacks as they were
    /// when it began; ones registered by a callback on the way run after them, in their own order. The callbacks
    /// stay stored, so a second dispatch runs them again. A callback's exception ends the walk and reaches the
    /// caller, and the state stays as it was.
    void DispatchCallbacks();

    /// Forgets every stored callback and becomes pending.
    void Clear();

private:
    static void Run(const std::vector<CallbackWithPriority>& pass);

    CallbackPromiseState _state = CallbackPromiseState::Pending;
    DataStructures::PriorityCollections::PriorityList<CallbackWithPriority> _callbacks;
    // Entries stored while a dispatch runs: that dispatch runs them after its own pass.
    std::vector<CallbackWithPriority> _addedDuringDispatch;
    int32_t _dispatchDepth = 0;
};

} // namespace Vesk::Utils::Callbacks
