/*
 * Checks how tasks are combined: sources are completed by hand in a chosen order, and the combined
 * task is inspected between completions. Since completing a source drives the combined task inside
 * that same call, each expectation can follow directly, with no scheduler or sleeping. The fixture
 * captures the log, which lets a test prove that a failed input was counted as observed. The last
 * test looks at lifetime instead, using a probe that reports when a waiting coroutine frame is
 * destroyed.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/tests/FrameProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace
{

class TaskCombinatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::SetStderrEnabled(false);
        Logger::AddSink(Log);
    }
    // Undoes SetUp, so that later tests in this binary log to stderr again and no longer write to
    // this sink.
    void TearDown() override
    {
        Logger::RemoveSink(Log);
        Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<MemoryLogSink> Log = std::make_shared<MemoryLogSink>();
};

// The probe is a local of the frame, so the flag is set when the coroutine ends or when its frame
// is destroyed while still suspended.
Task<> AwaitWithProbe(Task<> task, std::shared_ptr<bool> destroyed)
{
    TaskTests::FrameProbe probe{destroyed};
    co_await task;
}

// Position i of the answer is the task of source i, which is what the tests on order and index
// rely on.
std::vector<Task<int>> TasksOf(std::vector<TaskCompletionSource<int>>& sources)
{
    std::vector<Task<int>> tasks;
    for (TaskCompletionSource<int>& source : sources)
        tasks.push_back(source.Task());
    return tasks;
}

} // namespace

TEST_F(TaskCombinatorTest, WhenAllCompletesAfterTheLastAndKeepsTheInputOrder)
{
    std::vector<TaskCompletionSource<int>> sources(3);
    Task<std::vector<int>> all = Tasks::WhenAll(TasksOf(sources));

    // Completion order is 2, 0, 1 while the result must read 10, 20, 30, so values have to be
    // stored by input index and not by arrival.
    sources[2].TrySetResult(30);
    sources[0].TrySetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult(20);

    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
}

TEST_F(TaskCombinatorTest, WhenAllFailsWithTheFirstFailureAtOnce)
{
    std::vector<TaskCompletionSource<int>> sources(3);
    Task<std::vector<int>> all = Tasks::WhenAll(TasksOf(sources));

    sources[1].TrySetException(InvalidOperationException("first"));
    EXPECT_TRUE(all.IsFaulted()); // without waiting for the others
    // This failure arrives when the combined task is already faulted, and must leave the first
    // exception in place.
    sources[0].TrySetException(FormatException("second"));
    sources[2].TrySetResult(3);

    EXPECT_EQ(DescribeException(all.GetException()), "InvalidOperationException: first");
    // Dropping the sources releases the failed inputs; a failure nobody had observed would be
    // logged at this point.
    sources.clear();
    EXPECT_EQ(Log->Entries().size(), 0u); // the inputs were observed by the wait
}

TEST_F(TaskCombinatorTest, WhenAllWithoutValueFollowsTheSameRules)
{
    struct Case
    {
        const char* Name;
        int FailIndex; // -1: nobody fails
        bool Cancel;
        TaskStatus Status;
    };
    const Case cases[] = {
        {"all succeed", -1, false, TaskStatus::Succeeded},
        {"one faults", 1, false, TaskStatus::Faulted},
        {"one is canceled", 0, true, TaskStatus::Canceled},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<TaskCompletionSource<>> sources(2);
        Task<> all = Tasks::WhenAll({sources[0].Task(), sources[1].Task()});
        // Sources complete in index order. In the canceled case index 0 cancels first, and the
        // success of index 1 must not change the outcome.
        for (int index = 0; index < 2; ++index)
        {
            if (index != c.FailIndex)
                sources[index].TrySetResult();
            else if (c.Cancel)
                sources[index].TrySetCanceled();
            else
                sources[index].TrySetException(InvalidOperationException("x"));
        }
        EXPECT_EQ(all.Status(), c.Status);
        (void)all.GetException();
    }
    // With no inputs there is nothing to wait for: the combined task is complete when the call
    // returns, and the typed form holds an empty vector.
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<int>>{}).Result().empty());
    // An empty handle is refused by an exception out of the call itself, not through a faulted
    // task.
    EXPECT_THROW(Tasks::WhenAll({Task<>()}), ArgumentException);
}

TEST_F(TaskCombinatorTest, WhenAnyAnswersTheIndexOfTheFirstToComplete)
{
    std::vector<TaskCompletionSource<int>> sources(3);
    Task<int> any = Tasks::WhenAny(TasksOf(sources));
    EXPECT_FALSE(any.IsCompleted());

    // A failure counts as completing: the wait itself succeeds and answers index 2, and the later
    // success of index 0 changes nothing.
    sources[2].TrySetException(InvalidOperationException("failed first"));
    sources[0].TrySetResult(1);

    EXPECT_EQ(any.Result(), 2);
}

TEST_F(TaskCombinatorTest, WhenAnyOfCompletedTasksAnswersTheLowestIndexAtOnce)
{
    TaskCompletionSource<int> pending;
    // Index 0 is pending while 1 and 2 are complete, so the answer is 1.
    Task<int> any = Tasks::WhenAny({pending.Task(), Task<int>::FromResult(1), Task<int>::FromResult(2)});
    EXPECT_EQ(any.Result(), 1);
    EXPECT_THROW(Tasks::WhenAny(std::vector<Task<>>{}), ArgumentException);
}

TEST_F(TaskCombinatorTest, AWaitOnInputsThatCanNeverCompleteFreesItsWaiter)
{
    auto destroyed = std::make_shared<bool>(false);
    Task<> waiter;
    {
        // Leaving this scope destroys source 1 while it is still pending, after which the combined
        // task has no way to complete.
        std::vector<TaskCompletionSource<int>> sources(2);
        sources[0].TrySetResult(1);
        waiter = AwaitWithProbe(Tasks::WhenAll(TasksOf(sources)), destroyed);
        EXPECT_FALSE(*destroyed);
    }
    EXPECT_TRUE(*destroyed);
    // The handle outlives the frame it belonged to and stays pending; it is neither faulted nor
    // canceled.
    EXPECT_FALSE(waiter.IsCompleted());
}
