/*
 * Each combinator checks the whole list, then registers a callback on every input's state. The
 * callbacks share ownership of one completion source, which completes the returned task. Once the
 * call returns, only they keep that source alive, so if all are dropped, the result is abandoned
 * too.
 */
#include "platform/tasks/TaskCombinators.h"

#include "platform/diagnostics/Exceptions.h"

namespace Engine::Tasks
{

namespace Detail
{
void CheckTasks(const std::vector<Task<>>& tasks, bool needOne)
{
    if (needOne && tasks.empty())
        throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    for (const Task<>& task : tasks)
    {
        if (!task.IsValid())
            throw ArgumentException("The tasks argument included a null value.", "tasks");
    }
}
} // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks)
{
    Detail::CheckTasks(tasks, false);
    if (tasks.empty())
        return Task<>::CompletedTask();

    struct Join
    {
        TaskCompletionSource<> Source;
        std::size_t Remaining = 0;
    };
    auto join = std::make_shared<Join>();
    // Set in full before registering: an already completed input runs its callback inside the loop
    // below.
    join->Remaining = tasks.size();
    Task<> result = join->Source.Task();
    for (const Task<>& task : tasks)
    {
        TaskDetail::StateBase* state = TaskDetail::Access::Get(task);
        // The callback runs from the input's own completion, so the raw pointer is alive then.
        state->OnCompleted([join, state] {
            // A failure leaves Remaining undecremented, so zero means all succeeded. With three
            // inputs and one failure, it stops at 1. Later failures find the source completed and
            // change nothing.
            if (state->Status() != TaskStatus::Succeeded)
                join->Source.TrySetException(state->Exception());
            else if (--join->Remaining == 0)
                join->Source.TrySetResult();
        });
    }
    return result;
}

Task<int> WhenAny(std::vector<Task<>> tasks)
{
    Detail::CheckTasks(tasks, true);
    for (std::size_t index = 0; index < tasks.size(); ++index)
    {
        if (!tasks[index].IsCompleted())
            continue;
        // This path registers no callbacks, which would otherwise mark the inputs observed.
        for (const Task<>& task : tasks)
            TaskDetail::Access::Get(task)->MarkObserved();
        return Task<int>::FromResult(static_cast<int>(index));
    }
    auto source = std::make_shared<TaskCompletionSource<int>>();
    Task<int> result = source->Task();
    for (std::size_t index = 0; index < tasks.size(); ++index)
    {
        TaskDetail::Access::Get(tasks[index])->OnCompleted([source, index] {
            source->TrySetResult(static_cast<int>(index));
        });
    }
    return result;
}

} // namespace Engine::Tasks
