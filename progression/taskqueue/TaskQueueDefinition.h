#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "progression/taskqueue/AQueueableTask.h"

namespace Vesk::TaskQueue
{

/// A queue of tasks: the authored ones and those added at run time. A run takes them in ascending priority (equal
/// priorities: authored first, then run-time ones in the order they were added) and runs them one after another. A
/// task whose condition does not hold is skipped; a task that raises InterruptQueueException, or a cancellation, ends
/// the run; any other exception is logged and the run goes on.
class TaskQueueDefinition : public Engine::ScriptableObject
{
public:
    /// Whether a run is in progress (false at once after CancelExecution).
    bool IsExecuting() const { return _isExecuting; }
    /// Adds a run-time task (null is ignored); with `once` it is removed just before it runs.
    void AddTask(const Engine::Ptr<AQueueableTask>& task, bool once);
    /// Cancels the current run's token and makes a new one; the run stops before its next task.
    void CancelExecution();
    /// Starts a run and answers it; while one is in progress, answers that one.
    Engine::Task<> Execute();

    /// The authored tasks (authored as "_Tasks").
    const std::vector<Engine::Ptr<AQueueableTask>>& Tasks() const { return m_Tasks; }
    /// Replaces the authored tasks.
    void SetTasks(std::vector<Engine::Ptr<AQueueableTask>> tasks) { m_Tasks = std::move(tasks); }
    /// The run-time tasks not yet run, in the order they were added.
    const std::vector<Engine::Ptr<AQueueableTask>>& RuntimeTasks() const { return _runtimeTasks; }

    /// Reads "_Tasks".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_Tasks".
    std::vector<Engine::Ptr<AQueueableTask>> m_Tasks;

private:
    static Engine::Task<> Run(Engine::Weak<TaskQueueDefinition> queue, uint64_t run, Engine::CancellationToken token);
    std::vector<Engine::Ptr<AQueueableTask>> TasksInOrder() const;
    // Whether the task may run now; a condition that throws is logged and counts as not holding.
    bool ShouldRun(const AQueueableTask& task) const;
    void Dequeue(const Engine::Ptr<AQueueableTask>& task);
    void Finish(uint64_t run);

    std::vector<Engine::Ptr<AQueueableTask>> _runtimeTasks;
    Engine::CancellationTokenSource _cancellation;
    Engine::Task<> _currentRun;
    uint64_t _runNumber = 0;
    bool _isExecuting = false;
};

} // namespace Vesk::TaskQueue
