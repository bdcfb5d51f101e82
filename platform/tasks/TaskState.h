#pragma once

// The shared state behind Task handles, completion sources and coroutine promises. Internal to the task
// library: use Task, TaskCompletionSource and the helpers in Engine::Tasks instead.
//
// Ownership:
// - A state is shared through counted references: task handles, completion sources, the promise of the
//   coroutine producing it, and the awaiter of each frame waiting on it (unless the frame awaits a handle it
//   names, which lends its reference to the wait: see BorrowedAwaiter).
// - A continuation never owns the frame it resumes. A suspended routine frame ends in exactly one of three
//   ways: it is resumed and runs to its end; the task it awaits loses its last producer and so can never
//   complete, which destroys the frame; or the RoutineScope it started in (its frame loop) shuts down, which
//   destroys it without resuming it.
// - A frame's continuation entry lives in its awaiter, inside the frame; a frame destroyed while waiting
//   unhooks it from the state it awaited, so no state keeps a continuation to a frame that is gone.
// Frames can keep each other waiting in a cycle (a frame holds an object holding a completion source whose
// task another frame, or a combinator feeding it, waits on): only the scope's shut-down ends such frames.

#include "platform/tasks/BlockPool.h"
#include "platform/tasks/RoutineScope.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

/// Logs a failure nobody observed, the way the task library reports it.
void ReportUnobservedException(const std::exception_ptr& exception) noexcept;

/// Whether an exception is an OperationCanceledException (a cancellation rather than a fault).
bool IsCancellation(const std::exception_ptr& exception) noexcept;

/// What NoDirectResume points at for a frame that is always resumed.
inline constexpr bool ResumesDirectly = false;
/// What NoDirectResume points at for a callback.
inline constexpr bool IsCallback = true;

/// One entry in a state's list of continuations: a waiting frame (kept inside its awaiter, so that waiting
/// allocates nothing, however many wait) or a completion callback.
struct Continuation
{
    Continuation* Prev = nullptr;
    Continuation* Next = nullptr;
    /// The waiting frame; null for a callback.
    std::coroutine_handle<> Awaiter;
    /// True (when read at completion) unless the entry is a frame to resume: a callback points at IsCallback, a
    /// task routine's frame at its routine's stop flag (once its scope has shut down, the frame is destroyed
    /// instead). One load tells a completion whether it may just resume the frame.
    const bool* NoDirectResume = &ResumesDirectly;
    /// True while in a state's list.
    bool Queued = false;
};

/// Ref-counted state of one task. Main thread only, so the counts are plain integers.
/// Two counts: `_refs` keeps the memory (every handle, source, promise and holding awaiter), `_producers` counts
/// who can still complete it (sources, the running coroutine; each also holds a reference). A pending state that loses
/// its last producer can never complete: it destroys the coroutine frames waiting on it and drops its callbacks, which
/// is what keeps never-completing waits from leaking through frame <-> state cycles.
class StateBase
{
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    /// States come from the task library's block pool.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }

    /// Adds a memory reference.
    void AddRef() noexcept { ++_refs; }
    /// Drops a memory reference; the last one frees the state (logging an unobserved failure).
    // The references and the freeing of an await's steady path are forced inline (here, in the handles, the
    // sources and the awaiters): in a large source the compiler would leave each as a call of its own.
    [[gnu::always_inline]] void Release() noexcept { ReleaseAs(this); }
    /// Adds a producer (something that may still complete the state).
    void AddProducer() noexcept { ++_producers; }
    /// Drops a producer; the last one of a pending state abandons it.
    [[gnu::always_inline]] void ReleaseProducer() noexcept
    {
        // Producers only count while pending (a completed state is never awaited or abandoned).
        if (_status == TaskStatus::Pending && --_producers == 0)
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
    bool MarkSucceeded() noexcept
    {
        if (IsCompleted())
            return false;
        _status = TaskStatus::Succeeded;
        return true;
    }
    /// Records an exception without running continuations; a cancellation exception makes it Canceled.
    bool MarkFailed(std::exception_ptr exception, bool asCanceled) noexcept;
    /// Resumes awaiters and runs callbacks, in the order they came, inside this call.
    void RunContinuations() noexcept
    {
        Continuation* entry = _head;
        if (!entry)
            return;
        // One frame waiting, the usual case: nothing runs after it, so the state is not touched once it resumes
        // (it may be gone by then). The entry stays marked queued: the awaiter's resumption, the first thing
        // the frame runs, clears it.
        if (entry == _tail && !*entry->NoDirectResume)
        {
            _head = nullptr;
            _tail = nullptr;
            entry->Awaiter.resume();
            return;
        }
        Drain(false);
    }
    /// Fails and runs continuations; false when already completed.
    bool TryFail(std::exception_ptr exception, bool asCanceled) noexcept;

    /// Suspends `entry.Awaiter` until completion, queueing `entry` (which lives in the awaiter and stays put
    /// while queued). Destroys the frame at once when the state can never complete. When `entry.NoDirectResume`
    /// reads true at completion, the completion destroys the frame instead of resuming it.
    void Await(Continuation& entry) noexcept
    {
        // The wait observes the outcome: its resumption rethrows a failure (marking it), and a frame that goes
        // away instead marks it then.
        if (_producers == 0)
        {
            DestroyAwaiter(entry.Awaiter);
            return;
        }
        Append(entry);
    }
    /// Takes `entry` out of the queue: its frame is going away while it waits here.
    void Unhook(Continuation& entry) noexcept
    {
        if (entry.Queued)
        {
            _observed = true;
            Remove(entry);
        }
    }
    /// Runs `callback` after completion, at once when already completed; dropped if it never completes.
    void OnCompleted(std::function<void()> callback);
    /// Rethrows the stored exception, if any, marking it observed.
    void ThrowIfFailed()
    {
        // Only a failure is ever reported, so a success needs no mark.
        if (_exception)
        {
            _observed = true;
            std::rethrow_exception(_exception);
        }
    }

protected:
    virtual ~StateBase() = default;

    /// Release for a state of type `Self`: with the final type known, freeing needs no virtual call.
    template <class Self> [[gnu::always_inline]] static void ReleaseAs(Self* self) noexcept
    {
        // Read first: a source's destructor has just read it too.
        const TaskStatus status = self->_status;
        if (--self->_refs != 0)
            return;
        // The usual end, a success: a completed state has run its callbacks (a completion holds the state while
        // they run), and a succeeded one holds no exception, so there is nothing to report and nothing to drop.
        if (status == TaskStatus::Succeeded)
        {
            if (self->_exception)
                __builtin_unreachable();
            Free(self);
        }
        // Nothing to report and no callback left: just free it.
        else if (!self->_head && !(status == TaskStatus::Faulted && !self->_observed))
            Free(self);
        else
            self->Destroy();
    }
    template <class Self> [[gnu::always_inline]] static void Free(Self* self) noexcept
    {
        // A final type is destroyed in place: no call through the deleting destructor.
        if constexpr (std::is_final_v<Self>)
        {
            self->Self::~Self();
            BlockPool::Free(self, sizeof(Self));
        }
        else
            delete self;
    }

private:
    void Append(Continuation& entry) noexcept
    {
        entry.Prev = _tail;
        entry.Next = nullptr;
        entry.Queued = true;
        if (_tail)
            _tail->Next = &entry;
        else
            _head = &entry;
        _tail = &entry;
    }
    void Remove(Continuation& entry) noexcept
    {
        (entry.Prev ? entry.Prev->Next : _head) = entry.Next;
        (entry.Next ? entry.Next->Prev : _tail) = entry.Prev;
        entry.Prev = nullptr;
        entry.Next = nullptr;
        entry.Queued = false;
    }
    // Takes the entries out one at a time, oldest first, and resumes (or, abandoning, destroys) each.
    void Drain(bool abandoning) noexcept;
    void DestroyAwaiter(std::coroutine_handle<> awaiter) noexcept;
    // Reports an unobserved failure, drops the callbacks left, then frees the state.
    void Destroy() noexcept;
    void Abandon() noexcept;

    std::uint32_t _refs = 0;
    std::uint32_t _producers = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    std::exception_ptr _exception;
    // The continuations in the order they came; each entry is taken out before it runs, so a frame
    // destroyed meanwhile (a scope shutting down) unhooks the entry still waiting here.
    Continuation* _head = nullptr;
    Continuation* _tail = nullptr;
};

/// State with a result value.
template <class T> class State final : public StateBase
{
public:
    State() noexcept {}
    ~State() override
    {
        if (Status() == TaskStatus::Succeeded)
            _value.~T();
    }

    /// StateBase::Release with the type known, so freeing needs no virtual call.
    [[gnu::always_inline]] void Release() noexcept { ReleaseAs(this); }
    /// Stores the value and records success without running continuations.
    template <class U> bool SetValue(U&& value)
    {
        if (IsCompleted())
            return false;
        std::construct_at(&_value, std::forward<U>(value));
        if (MarkSucceeded())
            return true;
        // Completed meanwhile by the value's own constructor: the first outcome stands.
        _value.~T();
        return false;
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
    const T& Value() const { return _value; }

private:
    // Made by the success, alive while the status says Succeeded: no flag of its own to set and test.
    union
    {
        T _value;
    };
};

/// State of a task without value.
template <> class State<void> final : public StateBase
{
public:
    /// StateBase::Release with the type known, so freeing needs no virtual call.
    [[gnu::always_inline]] void Release() noexcept { ReleaseAs(this); }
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
