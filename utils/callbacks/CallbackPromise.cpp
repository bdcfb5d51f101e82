/*
 * Stores callbacks in a priority list and runs them on dispatch, in passes. The first pass walks a
 * copy of the list; callbacks registered meanwhile go both into the list and into a side vector,
 * which later passes empty until nothing new arrives. The state changes only after the last pass.
 */
#include "utils/callbacks/CallbackPromise.h"

#include <algorithm>
#include <utility>

namespace Vesk::Utils::Callbacks
{

namespace
{

// Leaves the dispatch count right however the dispatch ends.
class DispatchScope
{
public:
    DispatchScope(int32_t& depth, std::vector<CallbackWithPriority>& added) : _depth(depth), _added(added) { ++_depth; }
    ~DispatchScope()
    {
        // Only the outermost dispatch clears the side vector. After an exception its entries are
        // still in the list, so the next dispatch would otherwise run them twice.
        if (--_depth == 0)
            _added.clear();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int32_t& _depth;
    std::vector<CallbackWithPriority>& _added;
};

} // namespace

void CallbackPromise::OnFulfilled(Engine::Delegate<void()> callback, int32_t priority)
{
    if (_state == CallbackPromiseState::Fulfilled)
    {
        if (callback)
            callback();
        return;
    }
    CallbackWithPriority entry(std::move(callback), priority);
    // Copied before the move below empties the entry; both copies keep the same creation order.
    if (_dispatchDepth > 0)
        _addedDuringDispatch.push_back(entry);
    _callbacks.Add(std::move(entry));
}

void CallbackPromise::OnFulfilled(Engine::Delegate<void()> callback, CallbackPriority priority)
{
    OnFulfilled(std::move(callback), static_cast<int32_t>(priority));
}

void CallbackPromise::DispatchCallbacks()
{
    DispatchScope scope(_dispatchDepth, _addedDuringDispatch);
    // Runs a copy, because a callback may add to the list during the walk.
    Run(std::vector<CallbackWithPriority>(_callbacks.begin(), _callbacks.end()));
    while (!_addedDuringDispatch.empty())
    {
        // Taken out before running, so that callbacks registered by this pass gather for the next
        // one.
        std::vector<CallbackWithPriority> late = std::move(_addedDuringDispatch);
        _addedDuringDispatch.clear();
        std::sort(late.begin(), late.end(),
                  [](const CallbackWithPriority& a, const CallbackWithPriority& b) { return a.CompareTo(b) < 0; });
        Run(late);
    }
    // Set last: an exception skips it, and during a first dispatch new registrations are stored
    // instead of run at once.
    _state = CallbackPromiseState::Fulfilled;
}

void CallbackPromise::Clear()
{
    _callbacks.Clear();
    _addedDuringDispatch.clear();
    _state = CallbackPromiseState::Pending;
}

void CallbackPromise::Run(const std::vector<CallbackWithPriority>& pass)
{
    for (const CallbackWithPriority& entry : pass)
        if (entry.Callback())
            entry.Callback()();
}

} // namespace Vesk::Utils::Callbacks
