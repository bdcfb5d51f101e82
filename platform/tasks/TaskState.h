#pragma once

// The shared state behind Task handles, completion sources and coroutine promises. Internal to the task
// library: use Task, TaskCompletionSource and the helpers in Engine::Tasks instead.
//
// Ownership:
// - A state is shared through counted references: task handles, completion sources, the promise of the
//   coroutine producing it, and the awaiter of each frame waiting on it.
// - A continuation never owns the frame it resumes. A suspended routine frame ends in exactly one of three
//   ways: it is resumed and runs to its end; the task it awaits loses its last producer and so can never
//   complete, which destroys the frame; or the RoutineScope it started in (its frame loop) shuts down, which
//   destroys it without resuming it.
// - A frame destroyed while waiting unhooks its continuation from the state it awaited, so no state keeps a
//   continuation to a frame that is gone.
// Frames can keep each other waiting in a cycle (a frame holds an object holding a completion source whose
// task another frame, or a combinator feeding it, waits on): only the scope's shut-down ends such frames.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Engine
{

/// Where a task is in its life.
enum class TaskStatus : std::uint8_t
{
    /// Not completed yet.
    Pending,
    /// Completed with a result.
    Succeeded,
    /// Completed with an exception.
    Faulted,
    /// Completed by cancellation (an OperationCanceledException).
    Canceled,
};

namespace TaskDetail
{

class RoutineLink;

/// Logs a failure nobody observed, the way the task library reports it.
void ReportUnobservedException(const std::exception_ptr& exception) noexcept;

/// Whether an exception is an OperationCanceledException (a cancellation rather than a fault).
bool IsCancellation(const std::exception_ptr& exception) noexcept;

/// Ref-counted state of one task. Main thread only, so the counts are plain integers.
/// Two counts: `_refs` keeps the memory (every handle, source, promise and awaiter), `_producers` counts
/// who can still complete it (sources, the running coroutine). A pending state that loses its last
/// producer can never complete: it destroys the coroutine frames waiting on it and drops its callbacks,
/// which is what keeps never-completing waits from leaking through frame <-> state cycles.
class StateBase
{
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    /// Adds a memory reference.
    void AddRef() noexcept { ++_refs; }
    /// Drops a memory reference; the last one frees the state (logging an unobserved failure).
    void Release() noexcept
    {
        if (--_refs == 0)
            Destroy();
    }
    /// Adds a producer (something that may still complete the state).
    void AddProducer() noexcept { ++_producers; }
    /// Drops a producer; the last one of a pending state abandons it.
    void ReleaseProducer() noexcept
    {
        if (--_producers == 0 && _status == TaskStatus::Pending)
            Abandon();
    }

    /// Current status.
    TaskStatus Status() const noexcept { return _status; }
    /// True once completed in any way.
    bool IsCompleted() const noexcept { return _status != TaskStatus::Pending; }
    /// Marks the outcome as seen, so a failure is not reported as unobserved.
    void MarkObserved() noexcept { _observed = true; }
    /// The stored exception (faulted or canceled), or null.
    const std::exception_ptr& Exception() const noexcept { return _exception; }

    /// Records a success without running continuations (the derived class stores the value first).
    bool MarkSucceeded() noexcept;
    /// Records an exception without running continuations; a cancellation exception makes it Canceled.
    bool MarkFailed(std::exception_ptr exception, bool asCanceled) noexcept;
    /// Resumes awaiters and runs callbacks, in the order they came, inside this call.
    void RunContinuations() noexcept;
    /// Fails and runs continuations; false when already completed.
    bool TryFail(std::exception_ptr exception, bool asCanceled) noexcept;

    /// Suspends `awaiter` until completion (destroys it at once when the state can never complete). With
    /// `routine`, the completion destroys the frame instead of resuming it once the routine's scope has shut down.
    void Await(std::coroutine_handle<> awaiter, const RoutineLink* routine = nullptr) noexcept;
    /// Drops the continuation of `awaiter`, a frame going away while it waits here.
    void Unhook(std::coroutine_handle<> awaiter) noexcept;
    /// Runs `callback` after completion, at once when already completed; dropped if it never completes.
    void OnCompleted(std::function<void()> callback);
    /// Rethrows the stored exception, if any, marking it observed.
    void ThrowIfFailed();

protected:
    virtual ~StateBase() = default;

private:
    struct Continuation
    {
        std::coroutine_handle<> Awaiter;
        const RoutineLink* Routine = nullptr;
        std::function<void()> Callback;
    };
    // The continuations a Drain has taken out and not yet visited, so that Unhook still finds them.
    struct InFlight
    {
        Continuation* First;
        std::vector<Continuation>* More;
        InFlight* Outer;
    };

    void Add(Continuation continuation);
    // Takes every queued continuation out and hands each to visit in the order they came.
    template <class Visit> void Drain(Visit visit) noexcept;
    void Destroy() noexcept;
    void Abandon() noexcept;

    std::uint32_t _refs = 0;
    std::uint32_t _producers = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    bool _hasFirst = false;
    std::exception_ptr _exception;
    // Most tasks have at most one awaiter: keep it inline.
    Continuation _first;
    std::vector<Continuation> _more;
    InFlight* _inFlight = nullptr;
};

/// State with a result value.
template <class T> class State final : public StateBase
{
public:
    /// Stores the value and records success without running continuations.
    template <class U> bool SetValue(U&& value)
    {
        if (IsCompleted())
            return false;
        _value.emplace(std::forward<U>(value));
        return MarkSucceeded();
    }
    /// Stores the value and runs continuations; false when already completed.
    template <class U> bool TrySetValue(U&& value)
    {
        if (!SetValue(std::forward<U>(value)))
            return false;
        RunContinuations();
        return true;
    }
    /// The value of a succeeded state.
    const T& Value() const { return *_value; }

private:
    std::optional<T> _value;
};

/// State of a task without value.
template <> class State<void> final : public StateBase
{
public:
    /// Records success and runs continuations; false when already completed.
    bool TrySetValue()
    {
        if (!MarkSucceeded())
            return false;
        RunContinuations();
        return true;
    }
};

/// Makes a fresh pending state with no references.
template <class T> State<T>* NewState() { return new State<T>(); }

} // namespace TaskDetail
} // namespace Engine
