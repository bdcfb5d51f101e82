#pragma once

// The task routines (frames of Task coroutines) that belong to one frame loop. A routine belongs to the frame
// scheduler that was current when it started; the scheduler owns the scope and shuts it down when it stops, so
// routines waiting on each other in a cycle (frames holding tasks whose continuations are those frames) still
// go away. Main thread only.
//
// A frame suspended on an awaitable that is not a task (a scene operation, say) is destroyed at shut-down all
// the same, so such an awaitable must not resume it after its frame loop has stopped; the engine's own never
// complete once the runtime has shut down.

#include "platform/tasks/FrameScheduler.h"

#include <coroutine>

namespace Engine
{

class RoutineScope;

namespace TaskDetail
{

/// One routine's entry in its scope, kept in the routine's promise (so it never moves).
class RoutineLink
{
public:
    /// Joins the scope of the current frame scheduler, if any.
    RoutineLink() noexcept;
    /// Leaves the scope.
    ~RoutineLink();
    RoutineLink(const RoutineLink&) = delete;
    RoutineLink& operator=(const RoutineLink&) = delete;

    /// Marks the routine suspended at an await: `frame` is what a shut-down destroys.
    void Suspend(std::coroutine_handle<> frame) noexcept { _suspended = frame; }
    /// Marks the routine running again.
    void Resume() noexcept { _suspended = {}; }
    /// True once its scope has shut down: the routine must be destroyed rather than resumed.
    bool IsShutDown() const noexcept { return _stopped; }
    /// Where IsShutDown is kept, for a completion to read directly; lives as long as the routine's frame.
    const bool* StopFlag() const noexcept { return &_stopped; }

private:
    friend class Engine::RoutineScope;

    RoutineScope* _scope = nullptr;
    RoutineLink* _older = nullptr;
    RoutineLink* _newer = nullptr;
    std::coroutine_handle<> _suspended;
    // Set for every routine of a scope when it shuts down (and for routines started afterwards), cleared when
    // the scope lets go of a routine still running.
    bool _stopped = false;
};

} // namespace TaskDetail

/// The routines started while one frame scheduler was current. Owned by that scheduler.
class RoutineScope
{
public:
    RoutineScope() = default;
    /// Shuts down, then lets go of routines still running (they are on the stack and end by themselves).
    ~RoutineScope();
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;

    /// Destroys the frame of every suspended routine, newest first, without resuming any: only destructors
    /// run. From then on a completion destroys, instead of resuming, any routine of this scope it would
    /// resume. Their tasks stay pending and are not reported as unobserved failures. Safe to call again
    /// (routines started since are destroyed too) and from inside a routine (which then runs on).
    void ShutDown() noexcept;
    /// True once ShutDown was called.
    bool IsShutDown() const noexcept { return _shutDown; }
    /// Routines alive, running or suspended.
    int Count() const noexcept;

private:
    friend class TaskDetail::RoutineLink;

    TaskDetail::RoutineLink* NewestSuspended() const noexcept;

    TaskDetail::RoutineLink* _newest = nullptr;
    bool _shutDown = false;
    bool _destroying = false;
};

// Inline: every task coroutine makes and drops one.
inline TaskDetail::RoutineLink::RoutineLink() noexcept
{
    IFrameScheduler* scheduler = CurrentFrameScheduler();
    _scope = scheduler ? scheduler->Routines() : nullptr;
    if (!_scope)
        return;
    _stopped = _scope->_shutDown;
    _older = _scope->_newest;
    if (_older)
        _older->_newer = this;
    _scope->_newest = this;
}

inline TaskDetail::RoutineLink::~RoutineLink()
{
    if (!_scope)
        return;
    if (_newer)
        _newer->_older = _older;
    else
        _scope->_newest = _older;
    if (_older)
        _older->_newer = _newer;
}

} // namespace Engine
