#pragma once

// Awaitable tasks as C++20 coroutines: `Task<T>` (with a result) and `Task<>` / `Task<void>` (without).
// A coroutine returning a Task starts at once and runs to its first suspension inside the call. Awaiters
// are resumed inside the call that completes the task, in the order they began to wait. Main thread only.
//
// A failure with an OperationCanceledException makes a task Canceled; any other exception makes it Faulted.
// A faulted task whose exception nobody observed (no awaiter, callback, Result() or GetException()) is
// logged once, when its last handle goes away: "Unobserved task exception: Kind: message".
//
// A task that can never complete (Never(), a completion source dropped without completing, a coroutine
// waiting on such a task) frees the frames waiting on it at once, so waiting forever leaks nothing.
// A coroutine belongs to the frame scheduler current when it started (see RoutineScope): when that frame
// loop stops, the coroutines still waiting are destroyed without being resumed, cycles included.

#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/BlockPool.h"
#include "platform/tasks/RoutineScope.h"
#include "platform/tasks/TaskState.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class T = void> class Task;
template <class T = void> class TaskCompletionSource;

namespace TaskDetail
{

/// The state type a Task<T> handle points at (a task without value may view any state).
template <class T> using StateOf = std::conditional_t<std::is_void_v<T>, StateBase, State<T>>;

/// Throws the error of using a default-made (empty) task or source.
[[noreturn]] void ThrowEmpty();
/// Throws the error of reading the result of a pending task.
[[noreturn]] void ThrowNotCompleted();

/// Opens handles to their state, for the library's own helpers.
struct Access;

/// What every Task handle shares: one reference to a state, status queries, observation.
class TaskHandle
{
public:
    /// True when the handle refers to a task (false for a default-made one).
    bool IsValid() const noexcept { return _state != nullptr; }
    /// Same as IsValid().
    explicit operator bool() const noexcept { return IsValid(); }

    /// Where the task is in its life.
    TaskStatus Status() const { return Checked().Status(); }
    /// True once completed in any way.
    bool IsCompleted() const { return Checked().IsCompleted(); }
    /// True when completed with a result.
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    /// True when completed with an exception other than a cancellation.
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    /// True when completed by cancellation.
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// The exception of a faulted or canceled task (null otherwise); marks it observed.
    std::exception_ptr GetException() const
    {
        StateBase& state = Checked();
        state.MarkObserved();
        return state.Exception();
    }
    /// Runs `callback` once after completion (at once when completed). Counts as observing the task.
    /// A task that can never complete drops the callback.
    void OnCompleted(std::function<void()> callback) const { Checked().OnCompleted(std::move(callback)); }
    /// Lets the task run on unawaited; a fault is logged as an unobserved task exception when it happens.
    void Forget() const;

    /// True when both handles refer to the same task (or both are empty).
    friend bool operator==(const TaskHandle& a, const TaskHandle& b) noexcept { return a._state == b._state; }

protected:
    TaskHandle() = default;
    explicit TaskHandle(StateBase* state) noexcept : _state(state)
    {
        if (_state)
            _state->AddRef();
    }
    TaskHandle(const TaskHandle& other) noexcept : TaskHandle(other._state) {}
    TaskHandle(TaskHandle&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    TaskHandle& operator=(const TaskHandle& other) noexcept
    {
        if (other._state)
            other._state->AddRef();
        Reset(other._state);
        return *this;
    }
    TaskHandle& operator=(TaskHandle&& other) noexcept
    {
        if (this != &other)
            Reset(std::exchange(other._state, nullptr));
        return *this;
    }
    // The handle's reference is dropped by Task's own destructor, which knows the state's type.
    ~TaskHandle() = default;

    // Takes over a reference to `state`, then drops the old one (which may run arbitrary code).
    void Reset(StateBase* state) noexcept
    {
        StateBase* old = std::exchange(_state, state);
        if (old)
            old->Release();
    }

    StateBase& Checked() const
    {
        if (!_state)
            ThrowEmpty();
        return *_state;
    }

    StateBase* _state = nullptr;

    friend struct Access;
};

struct Access
{
    // Not for use outside the task library.
    /// A new handle to `state` (adds a reference).
    template <class T> static Task<T> Wrap(StateBase* state) noexcept { return Task<T>(state); }
    /// The state behind a handle (null for an empty one).
    static StateBase* Get(const TaskHandle& task) noexcept { return task._state; }
};

/// Awaits one task: the value (a copy) or the exception, for each awaiter. Holds the awaiter's entry in the
/// task's queue, so waiting allocates nothing. `Holds`: the awaiter keeps its own reference to the task; without
/// it the awaiter borrows the reference of the handle awaited (see BorrowedAwaiter).
template <class T, bool Holds = true> class TaskAwaiter
{
public:
    /// Holds `state` (when `Holds`) for the duration of the wait.
    explicit TaskAwaiter(StateOf<T>* state) noexcept : _state(state)
    {
        if constexpr (Holds)
            _state->AddRef();
    }
    /// Only before the wait begins (an entry in a queue stays put).
    TaskAwaiter(TaskAwaiter&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    [[gnu::always_inline]] ~TaskAwaiter()
    {
        if constexpr (Holds)
        {
            if (!_state)
                return;
        }
        // Still waiting: the frame is being destroyed, so the task must not resume it later. (A moved-from
        // awaiter was never queued.)
        if (_entry.Queued)
            _state->Unhook(_entry);
        if constexpr (Holds)
            _state->Release();
    }

    /// A completed task does not suspend the awaiter.
    bool await_ready() const noexcept { return _state->IsCompleted(); }
    /// Queues the awaiter; may destroy the awaiting frame (and this awaiter) when the task can never complete.
    void await_suspend(std::coroutine_handle<> awaiter) noexcept { Suspend(awaiter, nullptr); }
    /// Same, for a task routine: once its scope has shut down, the completion destroys it instead.
    void Suspend(std::coroutine_handle<> awaiter, const RoutineLink* routine) noexcept
    {
        _entry.Awaiter = awaiter;
        _entry.NoDirectResume = routine ? routine->StopFlag() : &ResumesDirectly;
        _state->Await(_entry);
    }
    /// The value (a copy), or the exception rethrown.
    T await_resume()
    {
        // A completion resuming its only awaiter leaves the entry marked, for the awaiter to clear here.
        _entry.Queued = false;
        _state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return _state->Value();
    }

private:
    StateOf<T>* _state;
    Continuation _entry;
};

/// True for the awaiter of a task (which takes the routine's entry along when it suspends).
template <class A> inline constexpr bool IsTaskAwaiter = false;
template <class T, bool Holds> inline constexpr bool IsTaskAwaiter<TaskAwaiter<T, Holds>> = true;

/// True for a Task handle named as an lvalue (`co_await next;`).
template <class A> inline constexpr bool IsTaskLvalue = false;
template <class T> inline constexpr bool IsTaskLvalue<Task<T>&> = true;
template <class T> inline constexpr bool IsTaskLvalue<const Task<T>&> = true;

/// The awaiter for a task handle awaited as an lvalue: it borrows the handle's reference instead of taking one.
/// The state is alive whenever the awaiter touches it, however the handle fares meanwhile: while it waits the
/// task is pending with a producer, and every producer holds a reference; when it resumes (or its frame is
/// destroyed) the completing call holds one, and afterwards it touches the state no more.
template <class T> TaskAwaiter<T, false> BorrowedAwaiter(const Task<T>& task);

/// The awaiter `co_await awaitable` uses: its operator co_await (member or free), or the awaitable itself
/// (moved in when it is a temporary).
template <class A> decltype(auto) AwaiterOf(A&& awaitable)
{
    if constexpr (requires { static_cast<A&&>(awaitable).operator co_await(); })
        return static_cast<A&&>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(static_cast<A&&>(awaitable)); })
        return operator co_await(static_cast<A&&>(awaitable));
    else if constexpr (std::is_lvalue_reference_v<A>)
        return static_cast<A&&>(awaitable);
    else
        return std::remove_cvref_t<A>(static_cast<A&&>(awaitable));
}

/// Wraps every await of a task routine, so that its scope knows when the frame is suspended (and may be
/// destroyed) and when it runs.
template <class Inner> class RoutineAwaiter
{
public:
    /// Wraps the awaiter `make()` answers, made in place (nothing is moved, so no moved-from awaiter is left).
    template <class Make>
    RoutineAwaiter(Make&& make, RoutineLink& routine) : _inner(static_cast<Make&&>(make)()), _routine(routine)
    {
    }
    [[gnu::always_inline]] ~RoutineAwaiter() = default;

    /// Whatever the wrapped awaiter answers.
    bool await_ready() { return _inner.await_ready(); }
    /// Marks the frame suspended, then suspends as the wrapped awaiter does (which may resume or destroy
    /// the frame inside the call: nothing here is touched afterwards).
    template <class Promise> decltype(auto) await_suspend(std::coroutine_handle<Promise> frame)
    {
        _routine.Suspend(frame);
        if constexpr (IsTaskAwaiter<std::remove_cvref_t<Inner>>)
        {
            _inner.Suspend(frame, &_routine);
        }
        else
        {
            try
            {
                return _inner.await_suspend(frame);
            }
            catch (...)
            {
                // The frame goes on at once with the exception.
                _routine.Resume();
                throw;
            }
        }
    }
    /// Marks the frame running, then answers what the wrapped awaiter does.
    decltype(auto) await_resume()
    {
        _routine.Resume();
        return _inner.await_resume();
    }

private:
    Inner _inner;
    RoutineLink& _routine;
};

/// Completes the coroutine's state after its frame is gone, then resumes its awaiters.
struct FinalAwaiter
{
    /// Always suspends, so the frame can be freed before awaiters run.
    bool await_ready() const noexcept { return false; }
    /// Frees the frame, then resumes the awaiters of its task.
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> frame) noexcept
    {
        StateBase* state = frame.promise().SharedState();
        state->AddRef();
        frame.destroy();
        state->RunContinuations();
        state->Release();
    }
    /// Never reached: the frame is gone.
    void await_resume() const noexcept {}
};

/// What both promise types share: the state, eager start, exception capture.
template <class T> class PromiseBase
{
public:
    /// Makes the coroutine's task; the running frame is its producer.
    PromiseBase() : _state(NewState<T>())
    {
        _state->AddRef();
        _state->AddProducer();
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    /// Coroutine frames come from the task library's block pool: a routine started again and again (an attack,
    /// a wait) reuses the frame the last one left.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }
    ~PromiseBase()
    {
        // A frame destroyed before completing abandons its task (it can never complete now).
        _state->ReleaseProducer();
        _state->Release();
    }

    /// The caller's handle to the coroutine's task.
    Task<T> get_return_object() noexcept;
    /// Eager: the body runs inside the call.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    /// Completes the task after the frame is freed.
    FinalAwaiter final_suspend() const noexcept { return {}; }
    /// An escaping exception fails the task (cancels it for an OperationCanceledException).
    void unhandled_exception() noexcept
    {
        std::exception_ptr exception = std::current_exception();
        _state->MarkFailed(exception, IsCancellation(exception));
    }
    /// The coroutine's task state.
    StateBase* SharedState() const noexcept { return _state; }

    /// Every `co_await` in the body goes through the routine's scope entry. A task handle awaited as an lvalue
    /// lends its reference to the wait; any other awaitable (a temporary task included) is awaited as it is.
    template <class Awaitable> auto await_transform(Awaitable&& awaitable)
    {
        if constexpr (IsTaskLvalue<Awaitable>)
        {
            using Inner = decltype(BorrowedAwaiter(awaitable));
            return RoutineAwaiter<Inner>([&awaitable] { return BorrowedAwaiter(awaitable); }, _routine);
        }
        else
        {
            using Inner = decltype(AwaiterOf(static_cast<Awaitable&&>(awaitable)));
            return RoutineAwaiter<Inner>(
                [&awaitable]() -> Inner { return AwaiterOf(static_cast<Awaitable&&>(awaitable)); }, _routine);
        }
    }

protected:
    State<T>* _state;

private:
    // The routine's entry in the scope of the frame scheduler current when it started.
    RoutineLink _routine;
};

/// The promise of a coroutine returning Task<T>.
template <class T> class Promise final : public PromiseBase<T>
{
public:
    /// `co_return value;` records the result.
    void return_value(T value) { this->_state->SetValue(std::move(value)); }
};

/// The promise of a coroutine returning Task<>.
template <> class Promise<void> final : public PromiseBase<void>
{
public:
    /// `co_return;` (or the end of the body) records success.
    void return_void() noexcept { _state->MarkSucceeded(); }
};

} // namespace TaskDetail

/// An awaitable task with a result of type T (copyable: every awaiter receives a copy).
/// Handles are shared and copyable; default-made handles are empty ("none").
template <class T> class Task final : public TaskDetail::TaskHandle
{
public:
    using promise_type = TaskDetail::Promise<T>;
    /// The result type.
    using ValueType = T;

    /// An empty handle ("no task").
    Task() = default;
    Task(const Task&) = default;
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;
    /// Drops the handle's reference through the state's own type, so freeing it needs no virtual call.
    [[gnu::always_inline]] ~Task()
    {
        if (_state)
            static_cast<TaskDetail::State<T>*>(_state)->Release();
    }

    /// The result of a succeeded task; rethrows the exception of a failed one. Marks it observed.
    /// Throws InvalidOperationException while pending (the main thread cannot block on it).
    const T& Result() const
    {
        TaskDetail::StateBase& state = Checked();
        if (!state.IsCompleted())
            TaskDetail::ThrowNotCompleted();
        state.ThrowIfFailed();
        return static_cast<TaskDetail::State<T>&>(state).Value();
    }

    /// Awaits the task: its value, or its exception rethrown.
    TaskDetail::TaskAwaiter<T> operator co_await() const
    {
        return TaskDetail::TaskAwaiter<T>(static_cast<TaskDetail::State<T>*>(&Checked()));
    }

    /// A task already completed with `value`.
    static Task FromResult(T value)
    {
        Task task(TaskDetail::NewState<T>());
        static_cast<TaskDetail::State<T>*>(task._state)->SetValue(std::move(value));
        return task;
    }
    /// A task already failed with `exception` (Canceled for an OperationCanceledException).
    static Task FromException(std::exception_ptr exception);
    /// A task already canceled with a TaskCanceledException.
    static Task FromCanceled();
    /// A task that never completes; awaiting it frees the awaiting frame.
    static Task Never() { return Task(TaskDetail::NewState<T>()); }

private:
    explicit Task(TaskDetail::StateBase* state) noexcept : TaskHandle(state) {}
    friend struct TaskDetail::Access;
};

/// An awaitable task without value. Any Task<T> converts to it, sharing the same task.
template <> class Task<void> final : public TaskDetail::TaskHandle
{
public:
    using promise_type = TaskDetail::Promise<void>;
    /// The result type.
    using ValueType = void;

    /// An empty handle ("no task").
    Task() = default;
    /// Views a task with a result as a task without value (same task, same completion).
    template <class U>
    requires(!std::is_void_v<U>)
    Task(const Task<U>& other) noexcept : TaskHandle(TaskDetail::Access::Get(other))
    {
    }
    Task(const Task&) = default;
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;
    [[gnu::always_inline]] ~Task()
    {
        if (_state)
            _state->Release();
    }

    /// Rethrows the exception of a failed task; returns for a succeeded one. Marks it observed.
    /// Throws InvalidOperationException while pending.
    void Result() const
    {
        TaskDetail::StateBase& state = Checked();
        if (!state.IsCompleted())
            TaskDetail::ThrowNotCompleted();
        state.ThrowIfFailed();
    }

    /// Awaits the task: returns, or rethrows its exception.
    TaskDetail::TaskAwaiter<void> operator co_await() const { return TaskDetail::TaskAwaiter<void>(&Checked()); }

    /// A task already completed successfully.
    static Task CompletedTask();
    /// A task already failed with `exception` (Canceled for an OperationCanceledException).
    static Task FromException(std::exception_ptr exception);
    /// A task already canceled with a TaskCanceledException.
    static Task FromCanceled();
    /// A task that never completes; awaiting it frees the awaiting frame.
    static Task Never();

private:
    explicit Task(TaskDetail::StateBase* state) noexcept : TaskHandle(state) {}
    friend struct TaskDetail::Access;
};

namespace TaskDetail
{

/// Throws ArgumentNullException for a null exception.
void CheckException(const std::exception_ptr& exception);
/// The exception a canceled completion source or FromCanceled carries.
std::exception_ptr CanceledException();

template <class T> Task<T> PromiseBase<T>::get_return_object() noexcept { return Access::Wrap<T>(_state); }

template <class T> TaskAwaiter<T, false> BorrowedAwaiter(const Task<T>& task)
{
    if (!Access::Get(task))
        ThrowEmpty();
    return TaskAwaiter<T, false>(static_cast<StateOf<T>*>(Access::Get(task)));
}

} // namespace TaskDetail

template <class T> Task<T> Task<T>::FromException(std::exception_ptr exception)
{
    TaskDetail::CheckException(exception);
    Task task(TaskDetail::NewState<T>());
    bool canceled = TaskDetail::IsCancellation(exception);
    task._state->MarkFailed(std::move(exception), canceled);
    return task;
}

template <class T> Task<T> Task<T>::FromCanceled() { return FromException(TaskDetail::CanceledException()); }

namespace Tasks
{

/// A task already completed with `value` (the type is deduced).
template <class T> Task<std::decay_t<T>> FromResult(T&& value)
{
    return Task<std::decay_t<T>>::FromResult(std::forward<T>(value));
}

/// A task without value, already completed successfully.
inline Task<> CompletedTask() { return Task<>::CompletedTask(); }

} // namespace Tasks

} // namespace Engine
