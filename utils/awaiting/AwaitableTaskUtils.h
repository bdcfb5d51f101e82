#pragma once

// Turns a signal's next dispatch, or an operation's completion callback, into an awaitable task.

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::Utils::AwaitableTaskUtils
{

namespace Detail
{
/// The result of waiting for values of these types: nothing, the one value, or the tuple of all in order.
template <class... Args> struct ResultOf
{
    using Type = std::tuple<Args...>;
};
template <> struct ResultOf<>
{
    using Type = void;
};
template <class T> struct ResultOf<T>
{
    using Type = T;
};
template <class... Args> using Result = typename ResultOf<std::decay_t<Args>...>::Type;

/// Completes `source` with the arguments, shaped as Result<Args...>; false when it was completed already.
template <class... Args> bool Complete(Engine::TaskCompletionSource<Result<Args...>>& source, Args... args)
{
    if constexpr (sizeof...(Args) == 0)
        return source.TrySetResult();
    else if constexpr (sizeof...(Args) == 1)
        return source.TrySetResult(std::move(args)...);
    else
        return source.TrySetResult(Result<Args...>(std::move(args)...));
}

/// The listener one Await call adds: owned by the signal's listener set, it removes itself at the first dispatch.
template <class... Args> class AwaitListener final : public Engine::Object
{
public:
    explicit AwaitListener(Engine::Signal<Args...>& signal) : _signal(&signal) {}

    /// The task the next dispatch completes.
    Engine::Task<Result<Args...>> Task() const { return _source.Task(); }

    /// The delegate that stands for this listener on the signal (equal for every call).
    typename Engine::Signal<Args...>::Callback AsCallback()
    {
        return Engine::Signal<Args...>::Callback::Bind(SharedAs<AwaitListener>(), &AwaitListener::OnDispatch);
    }

    /// Removes this listener from the signal, then completes the task with the dispatched arguments.
    void OnDispatch(Args... args)
    {
        auto self = SharedAs<AwaitListener>(); // the removal drops the signal's ownership
        _signal->RemoveListener(AsCallback());
        auto source = _source;
        Complete<Args...>(source, std::move(args)...);
    }

private:
    // The signal owns this listener, so it outlives every call made by it.
    Engine::Signal<Args...>* _signal;
    Engine::TaskCompletionSource<Result<Args...>> _source;
};
} // namespace Detail

/// A task completed by the signal's next dispatch (dispatches before the call are not seen), with nothing, the
/// one argument, or the tuple of all arguments. The listener stays on the signal until that dispatch.
template <class... Args> Engine::Task<Detail::Result<Args...>> Await(Engine::Signal<Args...>& signal)
{
    auto listener = Engine::MakeObject<Detail::AwaitListener<Args...>>(signal);
    auto task = listener->Task();
    signal.AddListener(listener->AsCallback());
    return task;
}

/// The completion action handed to a WaitForCallback operation.
template <class... Args> using CompletionAction = std::function<void(Args...)>;

/// Calls `callback` at once with a completion action and returns the task that action completes: the first call
/// completes it, later calls change nothing. A failure of `callback` passes to the caller. The value types are
/// given explicitly (`WaitForCallback<int>(...)`); none for a callback without values.
template <class... Args>
Engine::Task<Detail::Result<Args...>>
WaitForCallback(const std::type_identity_t<std::function<void(CompletionAction<Args...>)>>& callback)
{
    static_assert(sizeof...(Args) <= 2, "callbacks carry at most two values");
    Engine::TaskCompletionSource<Detail::Result<Args...>> source;
    auto task = source.Task();
    callback([source](Args... args) mutable { Detail::Complete<Args...>(source, std::move(args)...); });
    return task;
}

} // namespace Vesk::Utils::AwaitableTaskUtils
