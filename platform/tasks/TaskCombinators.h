#pragma once

// Waiting for all or any of several tasks. Each input counts as awaited (observed) by the combinator.

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine::Tasks
{

namespace Detail
{
/// Throws ArgumentException for an empty handle among `tasks` (and for no tasks when `needOne`).
void CheckTasks(const std::vector<Task<>>& tasks, bool needOne);
} // namespace Detail

/// Completes when every task has completed successfully; fails (or is canceled) as soon as one fails,
/// with that first failure. No tasks: completed at once.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Like the form without value, with the results in the order of `tasks` (not of completion).
template <class T>
requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    Detail::CheckTasks(std::vector<Task<>>(tasks.begin(), tasks.end()), false);
    if (tasks.empty())
        return Task<std::vector<T>>::FromResult({});

    struct Join
    {
        TaskCompletionSource<std::vector<T>> Source;
        std::vector<std::optional<T>> Values;
        std::size_t Remaining = 0;
    };
    auto join = std::make_shared<Join>();
    join->Values.resize(tasks.size());
    join->Remaining = tasks.size();
    Task<std::vector<T>> result = join->Source.Task();
    for (std::size_t index = 0; index < tasks.size(); ++index)
    {
        auto* state = static_cast<TaskDetail::State<T>*>(TaskDetail::Access::Get(tasks[index]));
        // The callback runs from the input's own completion, so the raw pointer is alive then.
        state->OnCompleted([join, index, state] {
            if (state->Status() != TaskStatus::Succeeded)
            {
                join->Source.TrySetException(state->Exception());
                return;
            }
            join->Values[index].emplace(state->Value());
            if (--join->Remaining == 0 && !join->Source.Task().IsCompleted())
            {
                std::vector<T> values;
                values.reserve(join->Values.size());
                for (std::optional<T>& value : join->Values)
                    values.push_back(std::move(*value));
                join->Source.TrySetResult(std::move(values));
            }
        });
    }
    return result;
}

/// Completes with the index of the first task to complete (in any way); when some already have, the
/// lowest such index, at once. Throws ArgumentException for no tasks.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// Same, for tasks with a result.
template <class T>
requires(!std::is_void_v<T>)
Task<int> WhenAny(std::vector<Task<T>> tasks)
{
    return WhenAny(std::vector<Task<>>(tasks.begin(), tasks.end()));
}

} // namespace Engine::Tasks
