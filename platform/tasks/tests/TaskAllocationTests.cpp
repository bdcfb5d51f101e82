// Waiting must not allocate beyond the coroutine frame: this test binary counts every allocation made
// through operator new (platform/testing/AllocationCounter).

#include "platform/tasks/BlockPool.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ManualFrameScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/testing/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Engine;

namespace TaskAllocationTesting
{

// Without recycling (the sanitizer build), every task state and coroutine frame is an allocation of its own.
constexpr long StateAllocations = TaskDetail::BlockPool::Recycles ? 0 : 1;
constexpr long FrameAllocations = StateAllocations;

Task<int> AwaitOnce(Task<int> task) { co_return co_await task; }

Task<> WaitFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        Task<> next = Tasks::NextFrame();
        co_await next;
    }
}

// Allocations made by `action`, run `times` times after as many runs to warm up.
long AllocationsOf(int times, const std::function<void()>& action)
{
    for (int run = 0; run < times; ++run)
        action();
    const long before = Engine::AllocationCounter::Count();
    for (int run = 0; run < times; ++run)
        action();
    return Engine::AllocationCounter::Count() - before;
}

class TaskAllocationTest : public ::testing::Test
{
protected:
    void SetUp() override { SetCurrentFrameScheduler(&Scheduler); }
    void TearDown() override { SetCurrentFrameScheduler(nullptr); }

    ManualFrameScheduler Scheduler;
};

TEST_F(TaskAllocationTest, AwaitingACompletionSourceAllocatesNothingOnceWarm)
{
    int value = 0;
    const long allocations = AllocationsOf(100, [&value] {
        TaskCompletionSource<int> source;
        Task<int> awaiting = AwaitOnce(source.Task());
        source.TrySetResult(++value);
        EXPECT_EQ(awaiting.Result(), value);
    });
    // The frame, plus the source's state and the coroutine's own.
    EXPECT_EQ(allocations, 100 * (FrameAllocations + 2 * StateAllocations));
}

TEST_F(TaskAllocationTest, SeveralAwaitersOfOneTaskAllocateNothingToWait)
{
    const long allocations = AllocationsOf(20, [] {
        TaskCompletionSource<int> source;
        std::vector<Task<int>> awaiters;
        awaiters.reserve(8);
        for (int index = 0; index < 8; ++index)
            awaiters.push_back(AwaitOnce(source.Task()));
        source.TrySetResult(3);
    });
    // The vector, the frames, the states.
    EXPECT_EQ(allocations, 20 * (1 + 8 * FrameAllocations + (1 + 8) * StateAllocations));
}

TEST_F(TaskAllocationTest, AFrameWithPendingWaitsAllocatesNothing)
{
    std::vector<Task<>> waits;
    for (int index = 0; index < 300; ++index)
    {
        waits.push_back(Tasks::DelayFrame(1'000'000));
        waits.push_back(Tasks::Delay(1.0e6));
        waits.push_back(Tasks::Delay(1.0e6, true));
    }
    for (int index = 0; index < 10; ++index)
        waits.push_back(Tasks::WaitUntil([] { return false; }));

    EXPECT_EQ(AllocationsOf(10, [this] { Scheduler.Step(0.25); }), 0);
    EXPECT_EQ(Scheduler.PendingCount(), 910);
}

TEST_F(TaskAllocationTest, ARoutineWaitingFrameAfterFrameAllocatesNothingOnceWarm)
{
    Task<> routine = WaitFrames(1000);
    const long allocations = AllocationsOf(50, [this] { Scheduler.Step(0.25); });
    EXPECT_EQ(allocations, 50 * StateAllocations);
    EXPECT_FALSE(routine.IsCompleted());
}

// An attack's rhythm: a routine started again and again, each run with a cancellation source of its own whose
// token every frame wait registers on.
Task<> WaitFramesCancelable(int frames, CancellationToken token)
{
    for (int frame = 0; frame < frames; ++frame)
        co_await Tasks::NextFrame(token);
}

TEST_F(TaskAllocationTest, RoutinesWaitingOnTheirOwnCancellationSourceAllocateNothingOnceWarm)
{
    const long allocations = AllocationsOf(20, [this] {
        CancellationTokenSource source;
        Task<> routine = WaitFramesCancelable(40, source.Token());
        for (int frame = 0; frame < 40; ++frame)
            Scheduler.Step(0.25);
        EXPECT_TRUE(routine.IsCompleted());
        source.Dispose();
    });
    // Per run: the source's state and its list of registrations, the frame, its task state and one state per wait.
    EXPECT_EQ(allocations, 20 * ((2 + 1 + 40) * StateAllocations + FrameAllocations));
}

} // namespace TaskAllocationTesting
