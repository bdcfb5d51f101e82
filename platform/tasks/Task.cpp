/*
 * Supplies the errors for empty, pending and null use, and the ready-made tasks without value. The
 * factories complete a new state before handing it out, except Never, which leaves it pending.
 */
#include "platform/tasks/Task.h"

namespace Engine
{
namespace TaskDetail
{

void ThrowEmpty() { throw NullReferenceException(); }

void ThrowNotCompleted() { throw InvalidOperationException("The task has not completed yet."); }

void CheckException(const std::exception_ptr& exception)
{
    if (!exception)
        throw ArgumentNullException("Value cannot be null.", "exception");
}

std::exception_ptr CanceledException()
{
    return std::make_exception_ptr(TaskCanceledException("A task was canceled."));
}

// Registering the callback counts as observing the task, so the callback has to report the fault
// itself. A cancellation is not reported.
void TaskHandle::Forget() const
{
    StateBase* state = &Checked();
    // The callback runs from the state's own completion, so the raw pointer is alive then.
    state->OnCompleted([state] {
        if (state->Status() == TaskStatus::Faulted)
            ReportUnobservedException(state->Exception());
    });
}

} // namespace TaskDetail

Task<> Task<>::CompletedTask()
{
    Task task(TaskDetail::NewState<void>());
    task._state->MarkSucceeded();
    return task;
}

Task<> Task<>::FromException(std::exception_ptr exception)
{
    TaskDetail::CheckException(exception);
    Task task(TaskDetail::NewState<void>());
    // Tested before the call below, because the exception is moved from there.
    bool canceled = TaskDetail::IsCancellation(exception);
    task._state->MarkFailed(std::move(exception), canceled);
    return task;
}

Task<> Task<>::FromCanceled() { return FromException(TaskDetail::CanceledException()); }

// No producer is added, unlike for a coroutine's state.
Task<> Task<>::Never() { return Task(TaskDetail::NewState<void>()); }

} // namespace Engine
