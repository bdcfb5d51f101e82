/*
 * Checks what becomes of waiting coroutines when the scope of their frame scheduler ends: their
 * frames are destroyed and the code after the await does not run. A coroutine started while a
 * scheduler is current belongs to that scheduler's scope, which ends through ShutDown() or with
 * the scheduler. Helper routines count through a Probe, so a test can compare frames destroyed
 * with awaits passed, and a log sink in memory shows whether a failure was reported as unobserved.
 * After a shut-down, a test that goes on to another case builds a new scheduler and makes it
 * current again.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ManualFrameScheduler.h"
#include "platform/tasks/RoutineScope.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/testing/LoadRoutineChain.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace RoutineScopeTesting
{

using LoadRoutineChain::FrameGuard;
using LoadRoutineChain::Probe;
using LoadRoutineChain::StartUp;

// `Resumed` grows only past the await, while the guard reports the end of the frame. A routine
// ended while waiting therefore shows as destroyed 1, resumed 0.
Task<> AwaitThenCount(Task<> task, Probe* probe)
{
    FrameGuard guard{probe};
    co_await task;
    ++probe->Resumed;
}

Task<> AwaitThenTrace(Task<> task, std::shared_ptr<std::vector<std::string>> trace, std::string name)
{
    co_await task;
    trace->push_back(name);
}

// Completes a source when the frame holding it goes.
struct CompletesWhenDestroyed
{
    TaskCompletionSource<> Source;
    // Runs as part of destroying a coroutine frame, so it can complete a task that others await in
    // the middle of a shut-down.
    ~CompletesWhenDestroyed() { Source.TrySetResult(); }
};

// Waits on a source of its own (a cycle of one frame) and completes `completes` when destroyed.
Task<> HoldAndCompleteWhenDestroyed(TaskCompletionSource<> completes, Probe* probe)
{
    FrameGuard guard{probe};
    // Locals go in reverse order, so the source is completed before the guard above is destroyed.
    CompletesWhenDestroyed completer{completes};
    // The frame owns the source it waits on and hands it to nobody, so only the scope can end this
    // routine.
    TaskCompletionSource<> gate;
    Task<> wait = gate.Task();
    co_await wait;
    ++probe->Resumed;
}

Task<> ShutDownWhenResumed(Task<> task, RoutineScope* scope, TaskCompletionSource<> next, Probe* probe)
{
    FrameGuard guard{probe};
    co_await task;
    // The scope cannot destroy this frame while it is executing, so the body runs on to its next
    // wait. The completion of that wait then destroys it.
    scope->ShutDown();
    ++probe->Resumed;
    Task<> then = next.Task();
    co_await then;
    ++probe->Resumed;
}

// Ends its frame loop (and so its scope) while it runs, then waits again.
Task<> EndLoopWhenResumed(Task<> task, std::function<void()> endLoop, TaskCompletionSource<> next, Probe* probe)
{
    FrameGuard guard{probe};
    co_await task;
    // Destroys the scheduler and its scope while this frame is still executing, so the call has to
    // return into a live frame.
    endLoop();
    ++probe->Resumed;
    Task<> then = next.Task();
    co_await then;
    ++probe->Resumed;
}

// An awaiter that decides in await_suspend not to suspend after all.
struct GoesOnAtOnce
{
    // False makes the compiler-generated await call await_suspend, whose own false then continues
    // the routine without returning to the caller. The scope must not take it for a waiting
    // routine after that.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Suspended for good on an awaitable that is not a task: nobody holds its frame but its scope.
Task<> SuspendForGood(Probe* probe)
{
    FrameGuard guard{probe};
    co_await GoesOnAtOnce{};
    ++probe->Resumed;
    co_await std::suspend_always{};
    ++probe->Resumed;
}

// Waits on a handle held elsewhere.
Task<> AwaitHandleThenCount(std::shared_ptr<Task<>> handle, Probe* probe)
{
    FrameGuard guard{probe};
    co_await *handle;
    ++probe->Resumed;
}

// The scheduler is optional so that a test can destroy or replace it midway. The sink is added
// before the scheduler is built and removed after it is gone, so messages logged during its
// destruction are caught too.
class RoutineScopeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::SetStderrEnabled(false);
        Logger::AddSink(_log);
        Scheduler.emplace();
        SetCurrentFrameScheduler(&*Scheduler);
    }
    void TearDown() override
    {
        Scheduler.reset();
        Logger::RemoveSink(_log);
        Logger::SetStderrEnabled(true);
    }
    // Refers into the present scheduler, so the result must not be kept across a reset() or
    // emplace().
    RoutineScope& Scope() { return *Scheduler->Routines(); }
    const MemoryLogSink& Log() const { return *_log; }

    std::optional<ManualFrameScheduler> Scheduler;

private:
    std::shared_ptr<MemoryLogSink> _log = std::make_shared<MemoryLogSink>();
};

TEST_F(RoutineScopeTest, StoppingTheSchedulerDestroysACycleOfWaitingRoutinesWithoutResumingAny)
{
    struct Case
    {
        const char* Name;
        int ContentFrames;
        bool DropScheduler;
    };
    // With 1000 frames the frame wait is still pending when the scheduler goes. With 2 it would
    // fall due within the three steps after the shut-down, which must not touch the destroyed
    // routines.
    for (const Case& c : {Case{"scheduler dropped, the frame wait never came", 1000, true},
                          Case{"scope shut down, the frame wait comes later", 2, false}})
    {
        SCOPED_TRACE(c.Name);
        Scheduler.emplace();
        SetCurrentFrameScheduler(&*Scheduler);
        Probe probe;
        Task<> startUp = StartUp(&probe, c.ContentFrames);
        startUp.Forget();
        Scheduler->Step(1.0 / 60.0);
        EXPECT_EQ(Scope().Count(), 4);

        if (c.DropScheduler)
        {
            Scheduler.reset();
        }
        else
        {
            Scope().ShutDown();
            EXPECT_EQ(Scope().Count(), 0);
            Scheduler->StepFrames(3, 1.0 / 60.0);
        }

        EXPECT_EQ(probe.Destroyed, 4);
        EXPECT_EQ(probe.Resumed, 0);
        EXPECT_FALSE(startUp.IsCompleted());
        // The test lets go of its handle before reading the log, so that a report made on release
        // would be seen.
        startUp = {};
        EXPECT_TRUE(Log().Entries().empty()) << "a task ended by the shut-down is no unobserved failure";
    }
}

TEST_F(RoutineScopeTest, ACompletionAfterTheShutDownBeganDestroysTheAwaiterInsteadOfResumingIt)
{
    struct Case
    {
        const char* Name;
        bool CompletedByADestructor;
    };
    for (const Case& c : {Case{"completed by the destructor of a newer routine's local", true},
                          Case{"awaited by a routine started after the shut-down", false}})
    {
        SCOPED_TRACE(c.Name);
        Probe probe;
        TaskCompletionSource<> source;
        if (c.CompletedByADestructor)
        {
            Task<> older = AwaitThenCount(source.Task(), &probe);
            // Destroying this routine completes the source that `older` awaits while the shut-down
            // is under way. Even so `older` must be destroyed, not resumed.
            Task<> newer = HoldAndCompleteWhenDestroyed(source, &probe);
            Scope().ShutDown();
            EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
            EXPECT_EQ(probe.Destroyed, 2);
        }
        else
        {
            Scope().ShutDown();
            // A routine started on a scope already shut down still runs to its first wait and
            // stays suspended there; the completion destroys it.
            Task<> late = AwaitThenCount(source.Task(), &probe);
            EXPECT_EQ(probe.Destroyed, 0);
            source.TrySetResult();
            EXPECT_EQ(probe.Destroyed, 1);
        }
        EXPECT_EQ(probe.Resumed, 0);
        EXPECT_EQ(Scope().Count(), 0);
        Scheduler.emplace();
        SetCurrentFrameScheduler(&*Scheduler);
    }
}

TEST_F(RoutineScopeTest, AShutDownFromInsideARoutineLeavesItRunningAndSkipsTheAwaitersAfterIt)
{
    Probe probe;
    TaskCompletionSource<> source;
    TaskCompletionSource<> next;
    // Both routines await one source and are taken in the order they began waiting, so the
    // shut-down happens before the turn of `second`.
    Task<> first = ShutDownWhenResumed(source.Task(), &Scope(), next, &probe);
    Task<> second = AwaitThenCount(source.Task(), &probe);

    source.TrySetResult();
    EXPECT_EQ(probe.Resumed, 1) << "the routine that shut down runs on to its next wait";
    EXPECT_EQ(probe.Destroyed, 1) << "the awaiter queued after it is destroyed, not resumed";
    EXPECT_FALSE(second.IsCompleted());

    // The first routine now waits under a scope that is shut down, so this destroys it:
    // `Destroyed` goes from 1 to 2 and `Resumed` stays at 1.
    next.TrySetResult();
    EXPECT_EQ(probe.Resumed, 1);
    EXPECT_EQ(probe.Destroyed, 2);
    EXPECT_EQ(Scope().Count(), 0);
}

TEST_F(RoutineScopeTest, ARoutineRunningWhenItsScopeGoesAwayIsLetGoAndResumedByALaterCompletion)
{
    Probe probe;
    TaskCompletionSource<> source;
    TaskCompletionSource<> next;
    // Unlike the test above, the scope is gone and not just shut down. The running routine then
    // belongs to no scope, so a later completion resumes it as usual.
    std::function<void()> endLoop = [this] { Scheduler.reset(); };
    Task<> routine = EndLoopWhenResumed(source.Task(), endLoop, next, &probe);

    source.TrySetResult();
    EXPECT_EQ(probe.Resumed, 1);
    next.TrySetResult();
    EXPECT_EQ(probe.Resumed, 2);
    EXPECT_EQ(probe.Destroyed, 1);
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
}

TEST_F(RoutineScopeTest, ADestroyedAwaiterLeavesTheOthersOfTheTaskAndOtherScopesAlone)
{
    // Takes the first, the middle and the last of three awaiters out of the same task, since
    // removal must keep the order of the rest in each position.
    for (int position = 0; position < 3; ++position)
    {
        SCOPED_TRACE("in the scope: awaiter " + std::to_string(position));
        TaskCompletionSource<> source;
        auto trace = std::make_shared<std::vector<std::string>>();
        std::vector<Task<>> awaiters;
        for (int index = 0; index < 3; ++index)
        {
            // Only the awaiter at `position` starts with a scheduler current; the other two belong
            // to no scope and must survive the shut-down.
            SetCurrentFrameScheduler(index == position ? &*Scheduler : nullptr);
            awaiters.push_back(AwaitThenTrace(source.Task(), trace, std::to_string(index)));
        }
        SetCurrentFrameScheduler(&*Scheduler);
        Scope().ShutDown();

        source.TrySetResult();
        std::vector<std::string> expected;
        for (int index = 0; index < 3; ++index)
            if (index != position)
                expected.push_back(std::to_string(index));
        EXPECT_EQ(*trace, expected);
        EXPECT_FALSE(awaiters[position].IsCompleted());
        Scheduler.emplace();
        SetCurrentFrameScheduler(&*Scheduler);
    }
}

TEST_F(RoutineScopeTest, ARoutineSuspendedOnAnotherKindOfAwaitableIsDestroyedToo)
{
    Probe probe;
    Task<> routine = SuspendForGood(&probe);
    EXPECT_EQ(probe.Resumed, 1) << "an await that did not suspend goes on";
    // Now suspended where no task or source knows of it; the scope still counts it, which lets the
    // shut-down reach it.
    EXPECT_EQ(Scope().Count(), 1);

    Scope().ShutDown();
    EXPECT_EQ(probe.Destroyed, 1);
    EXPECT_EQ(probe.Resumed, 1);
    EXPECT_FALSE(routine.IsCompleted());
}

TEST_F(RoutineScopeTest, ARoutineDestroyedWhileItWaitsHasObservedTheTaskEvenIfTheHandleItAwaitedIsGone)
{
    Probe probe;
    {
        TaskCompletionSource<> source;
        auto handle = std::make_shared<Task<>>(source.Task());
        Task<> routine = AwaitHandleThenCount(handle, &probe);
        // The routine's own copy of the pointer is now the last, so the awaited handle is
        // destroyed together with its frame.
        handle.reset();

        Scope().ShutDown();
        EXPECT_EQ(probe.Destroyed, 1);
        // The failure comes after the routine is gone. The source leaves with the block, and the
        // log is read only after that, when a report of an unobserved failure would be there.
        source.TrySetException(InvalidOperationException("after the shut-down"));
    }
    EXPECT_EQ(probe.Resumed, 0);
    EXPECT_TRUE(Log().Entries().empty()) << "the destroyed routine's wait observed the failure";
}

} // namespace RoutineScopeTesting
