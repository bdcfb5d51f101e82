#pragma once

// The producer side of a task: completed once, by hand. Copies share the same task. When every copy is
// gone before a completion, the task can never complete (its waiting frames are freed).

#include "platform/tasks/Task.h"

#include <concepts>
#include <exception>
#include <utility>

namespace Engine
{

namespace TaskDetail
{

/// What both completion source forms share.
template <class T> class SourceBase
{
public:
    /// Makes a new pending task.
    [[gnu::always_inline]] SourceBase() : _state(NewState<T>()) { Hold(); }
    SourceBase(const SourceBase& other) noexcept : _state(other._state) { Hold(); }
    SourceBase& operator=(const SourceBase& other) noexcept
    {
        SourceBase copy(other);
        std::swap(_state, copy._state);
        return *this;
    }
    [[gnu::always_inline]] ~SourceBase()
    {
        _state->ReleaseProducer();
        _state->Release();
    }

    /// The task this source completes.
    Engine::Task<T> Task() const { return Access::Wrap<T>(_state); }

    /// Fails the task with `exception` (Canceled for an OperationCanceledException); false when already
    /// completed. Awaiters resume inside this call.
    bool TrySetException(std::exception_ptr exception)
    {
        CheckException(exception);
        bool canceled = IsCancellation(exception);
        return _state->TryFail(std::move(exception), canceled);
    }
    /// Same, from an exception object.
    template <class E>
    requires std::derived_from<E, std::exception>
    bool TrySetException(E exception)
    {
        return TrySetException(std::make_exception_ptr(std::move(exception)));
    }
    /// Cancels the task with a TaskCanceledException; false when already completed.
    bool TrySetCanceled() { return _state->TryFail(CanceledException(), true); }

protected:
    void Hold() noexcept
    {
        _state->AddRef();
        _state->AddProducer();
    }

    State<T>* _state;
};

} // namespace TaskDetail

/// Completes a Task<T> by hand, once; later completions are ignored and answer false.
template <class T> class TaskCompletionSource final : public TaskDetail::SourceBase<T>
{
public:
    // Spelled out only to force the destructor inline.
    TaskCompletionSource() = default;
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;
    [[gnu::always_inline]] ~TaskCompletionSource() = default;

    /// Completes the task with `value`; false when already completed. Awaiters resume inside this call.
    bool TrySetResult(T value) { return this->_state->TrySetValue(std::move(value)); }
};

/// Completes a task without value by hand, once; later completions are ignored and answer false.
template <> class TaskCompletionSource<void> final : public TaskDetail::SourceBase<void>
{
public:
    // Spelled out only to force the destructor inline.
    TaskCompletionSource() = default;
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;
    [[gnu::always_inline]] ~TaskCompletionSource() = default;

    /// Completes the task successfully; false when already completed. Awaiters resume inside this call.
    bool TrySetResult() { return _state->TrySetValue(); }
};

} // namespace Engine
