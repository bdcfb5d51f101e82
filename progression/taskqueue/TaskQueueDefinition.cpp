/*
 * Runs queued tasks one after another in a coroutine and lets callers join or cancel the run.
 * Execute starts Run, which works through a sorted snapshot of both task lists and reports its end
 * to Finish. Each run carries a number, and only the run whose number is still current may clear
 * the shared running state.
 */
#include "progression/taskqueue/TaskQueueDefinition.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "progression/conditions/ConditionExtensions.h"
#include "progression/taskqueue/InterruptQueueException.h"

namespace Vesk::TaskQueue
{

// The once flag is stored on the task itself, so adding the same task again changes it for the
// earlier entry too. A task added during a run waits for the next run.
void TaskQueueDefinition::AddTask(const Engine::Ptr<AQueueableTask>& task, bool once)
{
    if (!task)
        return;
    task->SetOnce(once);
    _runtimeTasks.push_back(task);
}

// Removes the first match among the run-time tasks only; the authored list is never changed here.
void TaskQueueDefinition::Dequeue(const Engine::Ptr<AQueueableTask>& task)
{
    auto found = std::find(_runtimeTasks.begin(), _runtimeTasks.end(), task);
    if (found != _runtimeTasks.end())
        _runtimeTasks.erase(found);
}

void TaskQueueDefinition::CancelExecution()
{
    // The old source is swapped out before it is cancelled, so code that resumes inside Cancel and
    // calls Execute gets a fresh token.
    Engine::CancellationTokenSource cancelled = std::move(_cancellation);
    _cancellation = Engine::CancellationTokenSource();
    // A new run number first: the cancelled run may end inside Cancel and must not touch what follows it.
    ++_runNumber;
    _isExecuting = false;
    _currentRun = {};
    try
    {
        cancelled.Cancel();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) +
                         "A task failed while its run was cancelled: " + Engine::DescribeException(error));
    }
}

Engine::Task<> TaskQueueDefinition::Execute()
{
    if (_isExecuting)
        return _currentRun;
    _isExecuting = true;
    const uint64_t run = ++_runNumber;
    // Run may get through all its tasks inside this call, so the flag and the number must be set
    // before it. The number check below covers a task that cancels this run and starts another
    // meanwhile.
    Engine::Task<> started =
        Run(std::static_pointer_cast<TaskQueueDefinition>(shared_from_this()), run, _cancellation.Token());
    // A run that finished inside the call has already cleared the flag.
    if (_isExecuting && _runNumber == run)
        _currentRun = started;
    return started;
}

void TaskQueueDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Engine::ScriptableObject::ReadFields(fields, context);
    context.ReadPolymorphicList(fields, "_Tasks", m_Tasks);
}

Engine::Task<> TaskQueueDefinition::Run(Engine::Weak<TaskQueueDefinition> queue, uint64_t run,
                                        Engine::CancellationToken token)
{
    // The queue is held weakly between tasks: a run waiting forever must not keep its asset alive.
    Engine::Ptr<TaskQueueDefinition> self = queue.lock();
    // The copies stay valid if the queue goes away or its lists change, and they keep a dequeued
    // task alive while it runs.
    const std::vector<Engine::Ptr<AQueueableTask>> tasks = self->TasksInOrder();
    const std::string header = Core::LogHeader::Of(*self);
    self.reset();
    for (const Engine::Ptr<AQueueableTask>& task : tasks)
    {
        self = queue.lock();
        if (!self || token.IsCancellationRequested())
            break;
        // The condition is checked right before the task's turn, so earlier tasks can influence
        // it. A skipped run-once task stays queued for a later run.
        if (!self->ShouldRun(*task))
            continue;
        // Removal comes before Execute, so a run-once task is gone even if it then fails or
        // interrupts.
        if (task->IsOnce())
            self->Dequeue(task);
        self.reset();
        bool interrupted = false;
        try
        {
            Engine::Task<> execution = task->Execute(token);
            co_await execution;
        }
        catch (const InterruptQueueException&)
        {
            interrupted = true;
        }
        catch (const Engine::OperationCanceledException&)
        {
            // A task's own cancellation ends the run too, whether or not the run's token was
            // cancelled.
            interrupted = true;
        }
        catch (const std::exception& error)
        {
            VDEBUG_LOG_ERROR(header + "Task " + Engine::TypeName(typeid(*task)) +
                             " failed: " + Engine::DescribeException(error));
        }
        if (interrupted)
            break;
    }
    if (Engine::Ptr<TaskQueueDefinition> owner = queue.lock())
        owner->Finish(run);
}

// Authored tasks are collected first and the stable sort keeps that order on ties: authored 5 with
// run-time 5 and 1 gives 1, authored 5, run-time 5.
std::vector<Engine::Ptr<AQueueableTask>> TaskQueueDefinition::TasksInOrder() const
{
    std::vector<Engine::Ptr<AQueueableTask>> tasks;
    tasks.reserve(m_Tasks.size() + _runtimeTasks.size());
    for (const auto* list : {&m_Tasks, &_runtimeTasks})
        for (const Engine::Ptr<AQueueableTask>& task : *list)
            if (task)
                tasks.push_back(task);
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const auto& left, const auto& right) { return left->Priority() < right->Priority(); });
    return tasks;
}

// Exceptions must be caught here, because Run calls this outside its try block: one that escaped
// would end the run without Finish and leave the queue marked as executing.
bool TaskQueueDefinition::ShouldRun(const AQueueableTask& task) const
{
    try
    {
        return Conditions::ConditionExtensions::TryEvaluate(task.Condition());
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The condition of task " + Engine::TypeName(typeid(task)) +
                         " failed: " + Engine::DescribeException(error));
        return false;
    }
}

// Example: run 1 is cancelled, which raises the number to 2, and a new run takes 3. When run 1
// ends late, 1 is not 3 and the new run's state stays untouched.
void TaskQueueDefinition::Finish(uint64_t run)
{
    if (_runNumber != run)
        return;
    _isExecuting = false;
    _currentRun = {};
}

} // namespace Vesk::TaskQueue
