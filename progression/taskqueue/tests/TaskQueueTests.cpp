/*
 * Checks a task queue's order, run-once removal, error handling and cancellation, and a window
 * task running inside one. Scripted tasks write their names into a journal as they run, and the
 * tests compare it with the expected order. Tasks that do not wait finish inside the Execute call,
 * so frames are stepped only where a task waits for them.
 */
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "progression/taskqueue/AWindowPopupTask.h"
#include "progression/taskqueue/InterruptQueueException.h"
#include "progression/taskqueue/TaskQueueDefinition.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowManager.h"

namespace TaskQueueTests
{

using Engine::LogLevel;
using GameTests::Journal;
using Vesk::TaskQueue::AQueueableTask;
using Vesk::TaskQueue::AWindowPopupTask;
using Vesk::TaskQueue::InterruptQueueException;
using Vesk::TaskQueue::TaskQueueDefinition;

/// What a task does when it runs.
enum class Act
{
    Complete,
    Interrupt,
    Throw,
    // Waits 100 frames on the run's token, long enough for a test to cancel it midway.
    WaitFrames,
};

/// Enters its name in the journal when it runs (with "(queued)" while the queue still lists it), then acts.
class StepTask final : public AQueueableTask
{
public:
    StepTask(std::string name, int priority, Act act = Act::Complete)
        : AQueueableTask(priority), _name(std::move(name)), _act(act)
    {
    }

    /// The queue it is in (weak: the queue holds the task).
    Engine::Weak<TaskQueueDefinition> Queue;

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override
    {
        // The entry is written before the task acts, so a task that throws still shows that it
        // ran.
        Journal().push_back(_name + (IsQueued() ? "(queued)" : ""));
        if (_act == Act::Interrupt)
            throw InterruptQueueException();
        if (_act == Act::Throw)
            throw Engine::InvalidOperationException("broken task");
        if (_act == Act::WaitFrames)
        {
            Engine::Task<> wait = Engine::Tasks::DelayFrame(100, cancellationToken);
            co_await wait;
        }
    }

private:
    // Looks through the run-time tasks only, so an authored task is never marked as queued. The
    // mark tells whether the queue removed the task before or after calling Execute.
    bool IsQueued() const
    {
        const Engine::Ptr<TaskQueueDefinition> queue = Queue.lock();
        if (!queue)
            return false;
        const auto& queued = queue->RuntimeTasks();
        return std::find(queued.begin(), queued.end(), shared_from_this()) != queued.end();
    }

    std::string _name;
    Act _act;
};

/// A condition of fixed value.
class Fixed final : public Vesk::Conditions::ICondition
{
public:
    explicit Fixed(bool value) : _value(value) {}
    bool Evaluate() override { return _value; }

private:
    bool _value;
};

class TaskQueueTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        queue = Engine::MakeObject<TaskQueueDefinition>();
    }

    // Sets the task's queue as well, without which its journal entry could not show the queued
    // mark.
    Engine::Ptr<StepTask> Add(const std::string& name, int priority, Act act = Act::Complete, bool once = false)
    {
        auto task = Engine::MakeObject<StepTask>(name, priority, act);
        task->Queue = queue;
        queue->AddTask(task, once);
        return task;
    }

    Engine::Ptr<TaskQueueDefinition> queue;
};

// The two tasks of priority 5 keep the authored one in front, although "late" is queued as well.
// "skipped" would come second with its 0, but its condition does not hold. INT_MIN makes sure
// priorities are compared and not subtracted, which would overflow.
TEST_F(TaskQueueTest, TasksRunInAscendingPriorityAuthoredFirstOnTies)
{
    auto authored = Engine::MakeObject<StepTask>("authored", 5);
    auto skipped = Engine::MakeObject<StepTask>("skipped", 0);
    skipped->SetCondition(std::make_shared<Fixed>(false));
    queue->SetTasks({authored, skipped});
    Add("late", 5);
    Add("first", INT_MIN);
    Add("middle", 1);

    Engine::Task<> run = queue->Execute();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(queue->IsExecuting());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first(queued)", "middle(queued)", "authored", "late(queued)"}));
}

TEST_F(TaskQueueTest, ARunOnceTaskLeavesTheQueueJustBeforeItRuns)
{
    Add("once", 0, Act::Complete, true);
    Add("kept", 1);
    queue->Execute();
    queue->Execute();
    // The first run gives the first two entries, the second run the last. "once" has no mark
    // because it had left the list by the time it ran.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"once", "kept(queued)", "kept(queued)"}));
    EXPECT_EQ(queue->RuntimeTasks().size(), 1u);
}

TEST_F(TaskQueueTest, AnInterruptEndsTheRunAndAnyOtherErrorIsLoggedAndSkipped)
{
    Add("broken", 0, Act::Throw);
    Add("next", 1);
    Add("interrupt", 2, Act::Interrupt, true);
    Add("never", 3);
    Engine::Task<> run = queue->Execute();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // "broken" fails and "next" still runs, while the interrupt keeps "never" from starting. The
    // run itself completes successfully in both cases. The interrupting task was added as run-once
    // and is gone from the list despite ending the run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"broken(queued)", "next(queued)", "interrupt"}));
    EXPECT_EQ(log().Count(LogLevel::Error,
                          "[TaskQueueDefinition] Task StepTask failed: InvalidOperationException: broken task"),
              1);
    EXPECT_FALSE(queue->IsExecuting());
}

TEST_F(TaskQueueTest, CancellingARunStopsItBeforeItsNextTask)
{
    Add("waiting", 0, Act::WaitFrames);
    Add("after", 1);
    Engine::Task<> run = queue->Execute();
    Step(2);
    EXPECT_TRUE(queue->IsExecuting());
    EXPECT_TRUE(queue->Execute() == run) << "a second start joins the running one";

    queue->CancelExecution();
    // The queue counts as idle at once; the frames stepped next give the cancelled wait time to
    // end.
    EXPECT_FALSE(queue->IsExecuting());
    Step(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"waiting(queued)"}));

    // A new token: the next run goes through.
    Journal().clear();
    // Replaces only the authored list. Both run-time tasks were added without the once flag, so
    // they are still queued and run again.
    queue->SetTasks({});
    Engine::Task<> next = queue->Execute();
    EXPECT_TRUE(queue->IsExecuting());
    // Covers the full wait of 100 frames with one to spare, after which "after" runs as well.
    Step(101);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"waiting(queued)", "after(queued)"}));
}

/// Opens its window with a context and keeps the result.
class PopupTask final : public AWindowPopupTask
{
public:
    Engine::Ptr<Vesk::View::WindowDefinition> Window;
    // Empty until the window task returns, which tells "still waiting" apart from "returned
    // without data".
    std::optional<Vesk::View::WindowReturnData> Result;

    Engine::Task<> Execute(Engine::CancellationToken /*cancellationToken*/) override
    {
        Engine::Task<Vesk::View::WindowReturnData> opened =
            OpenAndWaitForWindowResult(Window, Engine::Any(std::string("NewsPopup")));
        Result = co_await opened;
    }
};

class PopupWindow final : public Vesk::View::BaseWindowController
{
};

// Both window tasks have the default priority 0 and run in the order they were added. The first
// has no window definition and returns at once; the second opens its window and holds up the run,
// so "after" with priority 1 has not run and the journal is still empty.
TEST_F(TaskQueueTest, AWindowTaskCompletesWithTheWindowsResultWhenItCloses)
{
    auto windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto popup = Engine::MakeObject<PopupTask>();
    popup->Window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    popup->Window->SetUniqueID("News");
    popup->Window->SetPrefab(Engine::Prefab::FromFiller(
        "News", [](const Engine::Ptr<Engine::GameObject>& root) { root->AddComponent<PopupWindow>(); }));
    auto unopened = Engine::MakeObject<PopupTask>();
    queue->AddTask(unopened, false);
    queue->AddTask(popup, false);
    Add("after", 1);

    Engine::Task<> run = queue->Execute();
    ASSERT_TRUE(unopened->Result.has_value()) << "a window that does not open gives no data at once";
    EXPECT_TRUE(unopened->Result->Result.IsNull());
    ASSERT_EQ(windows->OpenWindows().size(), 1u);
    EXPECT_EQ(windows->OpenWindows()[0]->Context().As<std::string>(), "NewsPopup");
    EXPECT_FALSE(popup->Result.has_value());
    EXPECT_TRUE(Journal().empty());

    // A copy: closing takes the window off the list the reference would point into.
    const Engine::Ptr<Vesk::View::WindowDetail> window = windows->OpenWindows()[0];
    // Closing the window resumes the waiting task within this call, and the run goes on through
    // "after" to its end, so the checks need no frame step.
    windows->CloseWindowImmediately(window, Vesk::View::WindowReturnData{Engine::Any(true)});
    ASSERT_TRUE(popup->Result.has_value());
    EXPECT_TRUE(popup->Result->Result.As<bool>());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"after(queued)"}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

} // namespace TaskQueueTests
