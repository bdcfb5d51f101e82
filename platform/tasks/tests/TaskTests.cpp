/*
 * Exercises tasks, their awaiting coroutines and completion sources without a scheduler. The small
 * coroutines at the top write to a shared trace, and the tests compare that trace with the exact
 * order expected, because awaiters run inside the call that completes their task. The captured log
 * shows whether a failure was observed: one that nobody looked at is logged when its last handle
 * goes. Several tests drop or replace handles and sources during a wait, with frame probes telling
 * when a frame is destroyed.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/tests/FrameProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Collects log lines for the duration of a test, without printing them.
class TaskTest : public ::testing::Test
{
protected:
    // Stderr is silenced because many tests provoke logged failures on purpose; the sink still
    // receives them.
    void SetUp() override
    {
        Logger::SetStderrEnabled(false);
        Logger::AddSink(_sink);
    }
    void TearDown() override
    {
        Logger::RemoveSink(_sink);
        Logger::SetStderrEnabled(true);
    }
    // Read-only view for the tests. Many assert the total number of entries, so an unexpected line
    // fails them too.
    const MemoryLogSink& Log() const { return *_sink; }

private:
    std::shared_ptr<MemoryLogSink> _sink = std::make_shared<MemoryLogSink>();
};

using Trace = std::shared_ptr<std::vector<std::string>>;

// The name and the trace are taken by value, so the frame owns them and they stay valid after the
// caller's arguments are gone.
Task<int> AwaitAndRecord(Task<int> task, Trace trace, std::string name)
{
    trace->push_back(name + " waits");
    int value = co_await task;
    trace->push_back(name + " got " + std::to_string(value));
    co_return value;
}

// Only InvalidOperationException is handled here; another exception would leave the coroutine and
// end up in the returned task. Having caught the failure, the coroutine itself completes
// successfully.
Task<> AwaitAndCatch(Task<int> task, Trace trace)
{
    try
    {
        co_await task;
        trace->push_back("no exception");
    }
    catch (const InvalidOperationException& e)
    {
        trace->push_back(std::string("caught ") + e.what());
    }
}

// The gate lets a test choose the moment of the failure: nothing is thrown until it completes. The
// message is a copy held by the frame, since the caller's string may be gone by then.
Task<> Throws(Task<> gate, std::string message)
{
    co_await gate;
    throw InvalidOperationException(message);
}

Task<> ThrowsCanceled(Task<> gate)
{
    co_await gate;
    throw OperationCanceledException();
}

// Has no wait, so the result is already in the task when the caller receives it.
Task<int> Immediate(int value) { co_return value; }

// Sets a flag when the coroutine frame that owns it is destroyed.
Task<> AwaitWithProbe(Task<> task, std::shared_ptr<bool> destroyed, Trace trace)
{
    TaskTests::FrameProbe probe{destroyed};
    co_await task;
    trace->push_back("resumed");
}

// Awaits through the shared holder instead of a handle of its own, so that resetting the holder
// takes the task away during the resumption.
Task<> AwaitHeldAndDrop(std::shared_ptr<std::optional<Task<int>>> holder, Trace trace)
{
    int value = co_await **holder;
    holder->reset(); // the last handle besides the awaiter's own goes away while resumed
    trace->push_back("got " + std::to_string(value));
}

// Awaits the task of the source it holds, then drops the source and the task while the source completes it.
Task<int> AwaitAndDropOwnSource(std::shared_ptr<std::optional<TaskCompletionSource<int>>> holder, Trace trace)
{
    Task<int> task = (*holder)->Task();
    int value = co_await task;
    holder->reset();
    // The value was copied into the frame before this, so it outlives both the source and the
    // awaited task.
    task = Task<int>();
    trace->push_back("got " + std::to_string(value));
    co_return value;
}

// Awaits a handle held elsewhere, which may be replaced while the frame waits.
Task<> AwaitSharedHandle(std::shared_ptr<Task<int>> handle, Trace trace, std::shared_ptr<bool> destroyed)
{
    TaskTests::FrameProbe probe{destroyed};
    try
    {
        // The await names the shared handle, which the test overwrites during the suspension. The
        // wait has to stay with the task that was there when it began.
        int value = co_await *handle;
        trace->push_back("got " + std::to_string(value));
    }
    catch (const InvalidOperationException& e)
    {
        trace->push_back(std::string("caught ") + e.what());
    }
}

} // namespace

TEST_F(TaskTest, CoroutineRunsToItsFirstWaitInsideTheCall)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    TaskCompletionSource<int> source;

    Task<int> task = AwaitAndRecord(source.Task(), trace, "a");

    // The line before the wait is already recorded although nothing has completed the source: the
    // body starts inside the call.
    EXPECT_EQ(*trace, std::vector<std::string>{"a waits"});
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(Immediate(7).Result(), 7); // no wait at all: completed when the call returns
    Task<int> late = AwaitAndRecord(Task<int>::FromResult(4), trace, "late");
    EXPECT_EQ(late.Result(), 4); // awaiting a completed task does not suspend
    EXPECT_EQ(trace->back(), "late got 4");
}

TEST_F(TaskTest, EveryAwaiterIsResumedWithTheValueInsideTheCompletingCall)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    TaskCompletionSource<int> source;
    std::vector<Task<int>> awaiters;
    for (std::string name : {"a", "b", "c"})
        awaiters.push_back(AwaitAndRecord(source.Task(), trace, name));
    // This marker and "returned" below bracket the completing call; the three "got" lines must
    // fall between them.
    trace->push_back("complete");

    EXPECT_TRUE(source.TrySetResult(5));
    trace->push_back("returned");

    // Awaiters resume in the order in which they began to wait.
    EXPECT_EQ(*trace, (std::vector<std::string>{"a waits", "b waits", "c waits", "complete", "a got 5", "b got 5",
                                                "c got 5", "returned"}));
    for (const Task<int>& awaiter : awaiters)
        EXPECT_EQ(awaiter.Result(), 5);
}

TEST_F(TaskTest, AwaitersAndCallbacksRunInTheOrderTheyCameAndAThrowingCallbackStopsNone)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    TaskCompletionSource<int> source;
    Task<int> first = AwaitAndRecord(source.Task(), trace, "a");
    source.Task().OnCompleted([trace] { trace->push_back("callback"); });
    // Registered between "callback" and awaiter "b": its exception must neither leave TrySetResult
    // nor keep "b" from being resumed.
    source.Task().OnCompleted([] { throw InvalidOperationException("from a callback"); });
    Task<int> second = AwaitAndRecord(source.Task(), trace, "b");

    source.TrySetResult(2);

    EXPECT_EQ(*trace, (std::vector<std::string>{"a waits", "b waits", "a got 2", "callback", "b got 2"}));
    // The exception of the callback is not lost; it is logged once, in the same form as an
    // unobserved task failure.
    EXPECT_EQ(Log().Count(LogLevel::Exception, "Unobserved task exception: InvalidOperationException: from a callback"),
              1);
    EXPECT_EQ(second.Result(), 2);
}

TEST_F(TaskTest, TheExceptionReachesEveryAwaiter)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    TaskCompletionSource<int> source;
    std::vector<Task<>> awaiters;
    for (int i = 0; i < 3; ++i)
        awaiters.push_back(AwaitAndCatch(source.Task(), trace));

    source.TrySetException(InvalidOperationException("boom"));

    // One failure is delivered to three frames, each of which catches it separately.
    EXPECT_EQ(*trace, std::vector<std::string>(3, "caught boom"));
    // The awaiters handled the exception, so they succeed while the source's task stays faulted.
    for (const Task<>& awaiter : awaiters)
        EXPECT_TRUE(awaiter.IsCompletedSuccessfully());
    EXPECT_TRUE(source.Task().IsFaulted());
    EXPECT_EQ(Log().Entries().size(), 0u);
}

TEST_F(TaskTest, StatusQueriesFollowHowTheTaskCompleted)
{
    struct Case
    {
        const char* Name;
        Task<int> Subject;
        TaskStatus Status;
    };
    // Each row reaches its status by another route. A cancellation exception given to
    // FromException counts as canceled, not faulted, and a task whose source is already gone still
    // reads as pending.
    std::vector<Case> cases = {
        {"result", Task<int>::FromResult(1), TaskStatus::Succeeded},
        {"coroutine", Immediate(2), TaskStatus::Succeeded},
        {"exception", Task<int>::FromException(std::make_exception_ptr(FormatException("bad"))), TaskStatus::Faulted},
        {"cancellation exception", Task<int>::FromException(std::make_exception_ptr(OperationCanceledException())),
         TaskStatus::Canceled},
        {"canceled", Task<int>::FromCanceled(), TaskStatus::Canceled},
        {"pending", TaskCompletionSource<int>().Task(), TaskStatus::Pending},
        {"never", Task<int>::Never(), TaskStatus::Pending},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Subject.Status(), c.Status);
        EXPECT_EQ(c.Subject.IsCompleted(), c.Status != TaskStatus::Pending);
        EXPECT_EQ(c.Subject.IsCompletedSuccessfully(), c.Status == TaskStatus::Succeeded);
        EXPECT_EQ(c.Subject.IsFaulted(), c.Status == TaskStatus::Faulted);
        EXPECT_EQ(c.Subject.IsCanceled(), c.Status == TaskStatus::Canceled);
        // Cancellation carries an exception too; only pending and succeeded tasks answer null.
        EXPECT_EQ(c.Subject.GetException() != nullptr,
                  c.Status == TaskStatus::Faulted || c.Status == TaskStatus::Canceled);
    }
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Tasks::FromResult(std::string("x")).Result(), "x");
    EXPECT_EQ(DescribeException(Task<>::FromCanceled().GetException()), "TaskCanceledException: A task was canceled.");
}

TEST_F(TaskTest, ResultRethrowsFailuresAndRefusesPendingTasks)
{
    TaskCompletionSource<int> source;
    // Asking a pending task for its result throws at once instead of blocking until there is one.
    EXPECT_THROW(source.Task().Result(), InvalidOperationException);
    source.TrySetException(KeyNotFoundException("missing"));
    // The stored exception comes back with its own type, so callers can catch it specifically.
    EXPECT_THROW(source.Task().Result(), KeyNotFoundException);
    EXPECT_THROW(Task<>::FromCanceled().Result(), TaskCanceledException);
    // A null exception is refused in the call; no task is made from it.
    EXPECT_THROW(Task<>::FromException(nullptr), ArgumentNullException);
}

TEST_F(TaskTest, ACoroutineFailingWithACancellationIsCanceled)
{
    TaskCompletionSource<> gate;
    Task<> canceled = ThrowsCanceled(gate.Task());
    Task<> faulted = Throws(gate.Task(), "bad");
    // One completion resumes both coroutines. They differ only in the type thrown, and that type
    // decides between canceled and faulted.
    gate.TrySetResult();

    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(DescribeException(faulted.GetException()), "InvalidOperationException: bad");
}

TEST_F(TaskTest, AForgottenFailureIsLoggedOnceWhenItsLastHandleGoes)
{
    TaskCompletionSource<> gate;
    Task<> failing = Throws(gate.Task(), "msg");
    // Copies share one task, so the report has to wait until both handles are gone.
    Task<> copy = failing;
    gate.TrySetResult();
    EXPECT_EQ(Log().Entries().size(), 0u); // still held: somebody may yet look

    failing = {};
    EXPECT_EQ(Log().Entries().size(), 0u);
    // The last handle goes here, and the failure is logged during this assignment.
    copy = {};

    EXPECT_EQ(Log().Count(LogLevel::Exception, "Unobserved task exception: InvalidOperationException: msg"), 1);
    EXPECT_EQ(Log().Entries().size(), 1u);
}

TEST_F(TaskTest, AFireAndForgetCoroutineReportsItsFailure)
{
    TaskCompletionSource<> gate;
    // The returned handle is dropped while the coroutine still waits. The wait on the gate keeps
    // the frame alive, so it resumes and fails later.
    Throws(gate.Task(), "dropped at once");
    gate.TrySetResult();

    EXPECT_EQ(Log().Messages(),
              std::vector<std::string>{"Unobserved task exception: InvalidOperationException: dropped at once"});
}

TEST_F(TaskTest, AnObservedFailureIsNotReported)
{
    struct Case
    {
        const char* Name;
        // A captureless lambda converts to this plain function pointer, so each row can carry its
        // own way of observing.
        void (*Observe)(const Task<>& task);
    };
    const Case cases[] = {
        {"GetException", [](const Task<>& task) { (void)task.GetException(); }},
        {"Result", [](const Task<>& task) { EXPECT_THROW(task.Result(), InvalidOperationException); }},
        {"OnCompleted", [](const Task<>& task) { task.OnCompleted([] {}); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TaskCompletionSource<> source;
        source.TrySetException(InvalidOperationException("seen"));
        // The source ends with each pass and releases its failed task; without the observation
        // that would add a log entry, which the count at the end would catch.
        c.Observe(source.Task());
    }
    auto trace = std::make_shared<std::vector<std::string>>();
    {
        TaskCompletionSource<int> source;
        // The coroutine's own handle is discarded, yet awaiting alone is enough to mark the
        // source's failure as observed.
        AwaitAndCatch(source.Task(), trace);
        source.TrySetException(InvalidOperationException("awaited"));
    }
    EXPECT_EQ(*trace, std::vector<std::string>{"caught awaited"});
    EXPECT_EQ(Log().Entries().size(), 0u);
}

TEST_F(TaskTest, ForgetLogsTheFailureWhenItHappensAndOnlyThen)
{
    TaskCompletionSource<> gate;
    Task<> failing = Throws(gate.Task(), "later");
    // Called while the task is pending, so there is nothing to log yet. The report then comes at
    // the failure itself, although this test still holds a handle.
    failing.Forget();
    EXPECT_EQ(Log().Entries().size(), 0u);

    gate.TrySetResult();
    EXPECT_EQ(Log().Count(LogLevel::Exception, "Unobserved task exception: InvalidOperationException: later"), 1);

    // Dropping the last handle must not report the same failure a second time.
    failing = {};
    EXPECT_EQ(Log().Entries().size(), 1u);

    // Neither cancellation nor success is a failure to report, so the count stays at one.
    Task<>::FromCanceled().Forget();
    Task<>::CompletedTask().Forget();
    EXPECT_EQ(Log().Entries().size(), 1u);
}

TEST_F(TaskTest, AnAwaiterMayDropTheLastHandleWhileItIsResumed)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    auto holder = std::make_shared<std::optional<Task<int>>>();
    {
        TaskCompletionSource<int> gate;
        *holder = AwaitAndRecord(gate.Task(), trace, "inner");
        // The chain is gate, inner, outer. Completing the gate finishes inner, which resumes
        // outer, which then resets the holder while inner's completion is still on the call stack.
        Task<> outer = AwaitHeldAndDrop(holder, trace);
        gate.TrySetResult(3);
        EXPECT_TRUE(outer.IsCompletedSuccessfully());
    }
    // Proves that the reset really happened during the resumption and the test did not pass by
    // skipping it.
    EXPECT_FALSE(holder->has_value());
    EXPECT_EQ(trace->back(), "got 3");
}

TEST_F(TaskTest, AnAwaiterMayDropTheSourceThatIsCompletingIt)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    auto holder = std::make_shared<std::optional<TaskCompletionSource<int>>>(std::in_place);
    // Taken before the holder moves into the coroutine, since afterwards the test has no other way
    // to reach the source.
    TaskCompletionSource<int>* source = &**holder;
    Task<int> waiting = AwaitAndDropOwnSource(std::move(holder), trace);
    // The source is destroyed inside this call, by the coroutine it resumes. The call must still
    // return true, and the pointer must not be used after it.
    EXPECT_TRUE(source->TrySetResult(4));
    EXPECT_EQ(waiting.Result(), 4);
    EXPECT_EQ(*trace, std::vector<std::string>{"got 4"});
}

TEST_F(TaskTest, WaitingOnATaskThatCanNeverCompleteFreesTheWaiter)
{
    struct Case
    {
        const char* Name;
        bool DropSourceAfterAwaiting;
    };
    // The first row waits on a task that has no source at all; the second loses its source after
    // the wait has begun.
    for (const Case& c : {Case{"never", false}, Case{"abandoned source", true}})
    {
        SCOPED_TRACE(c.Name);
        auto destroyed = std::make_shared<bool>(false);
        auto trace = std::make_shared<std::vector<std::string>>();
        Task<> waiter;
        if (c.DropSourceAfterAwaiting)
        {
            std::optional<TaskCompletionSource<>> source{std::in_place};
            waiter = AwaitWithProbe(source->Task(), destroyed, trace);
            // While the source lives the task could still complete, so the frame has to be kept.
            EXPECT_FALSE(*destroyed);
            source.reset();
        }
        else
        {
            waiter = AwaitWithProbe(Task<>::Never(), destroyed, trace);
        }
        // The frame is freed without being resumed: its locals are destroyed, but the line after
        // the wait never runs, hence the empty trace.
        EXPECT_TRUE(*destroyed);
        EXPECT_FALSE(waiter.IsCompleted());
        EXPECT_TRUE(trace->empty());
    }
}

TEST_F(TaskTest, AnEmptyHandleIsNoTask)
{
    Task<> none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(static_cast<bool>(none));
    // Queries on an empty handle throw; IsValid and the bool conversion are the ones to use for
    // testing it.
    EXPECT_THROW((void)none.IsCompleted(), NullReferenceException);
    EXPECT_TRUE(Task<>::CompletedTask().IsValid());
    // Two empty handles compare equal.
    EXPECT_TRUE(none == Task<>());
}

TEST_F(TaskTest, ATaskWithAResultViewedWithoutValueIsTheSameTask)
{
    TaskCompletionSource<int> source;
    Task<int> typed = source.Task();
    Task<> untyped = typed;
    // Equality is about the shared task, not the handle type, and a completion through the typed
    // source is visible through the untyped handle.
    EXPECT_TRUE(untyped == typed);
    source.TrySetResult(1);
    EXPECT_TRUE(untyped.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ACompletionSourceCompletesOnce)
{
    enum class Action
    {
        Result,
        Exception,
        Canceled,
    };
    auto apply = [](TaskCompletionSource<int>& source, Action action) {
        switch (action)
        {
        case Action::Result:
            return source.TrySetResult(1);
        case Action::Exception:
            return source.TrySetException(InvalidOperationException("x"));
        case Action::Canceled:
            return source.TrySetCanceled();
        }
        // The three cases above all return; this gives the lambda a value on the path after the
        // switch.
        return false;
    };
    const Action actions[] = {Action::Result, Action::Exception, Action::Canceled};
    const TaskStatus statuses[] = {TaskStatus::Succeeded, TaskStatus::Faulted, TaskStatus::Canceled};
    // Runs all nine pairs of first and second action, including the same action twice.
    for (int first = 0; first < 3; ++first)
    {
        for (int second = 0; second < 3; ++second)
        {
            SCOPED_TRACE(testing::Message() << "first " << first << ", second " << second);
            TaskCompletionSource<int> source;
            // The second attempt goes through a copy, which shares the state: a source completed
            // through one copy is complete for the other.
            TaskCompletionSource<int> copy = source;
            EXPECT_TRUE(apply(source, actions[first]));
            EXPECT_FALSE(apply(copy, actions[second]));
            // The loser must leave no mark: the status is the first action's. Reading the
            // exception afterwards observes a failure, so that it is not logged when the source
            // goes.
            EXPECT_EQ(source.Task().Status(), statuses[first]);
            (void)source.Task().GetException();
        }
    }
    TaskCompletionSource<> empty;
    EXPECT_TRUE(empty.TrySetResult());
    EXPECT_FALSE(empty.TrySetResult());
    // The null check comes before the question of whether the source is complete: this throws
    // although the source already has its result.
    EXPECT_THROW(empty.TrySetException(std::exception_ptr()), ArgumentNullException);
}

TEST_F(TaskTest, AHandleAwaitedByNameMayBeReplacedWhileTheFrameWaits)
{
    struct Case
    {
        const char* Name;
        // Takes the optional itself, so that a row can destroy the source as well as complete it.
        void (*End)(std::optional<TaskCompletionSource<int>>& source);
        std::vector<std::string> Trace;
    };
    const Case cases[] = {
        {"succeeds", [](std::optional<TaskCompletionSource<int>>& source) { source->TrySetResult(5); }, {"got 5"}},
        {"fails",
         [](std::optional<TaskCompletionSource<int>>& source) {
             source->TrySetException(InvalidOperationException("late"));
         },
         {"caught late"}},
        {"loses its source", [](std::optional<TaskCompletionSource<int>>& source) { source.reset(); }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto trace = std::make_shared<std::vector<std::string>>();
        auto destroyed = std::make_shared<bool>(false);
        std::optional<TaskCompletionSource<int>> source(std::in_place);
        // The coroutine shares this handle object with the test, so the assignment below changes
        // the very handle named in its await.
        auto handle = std::make_shared<Task<int>>(source->Task());
        Task<> waiting = AwaitSharedHandle(handle, trace, destroyed);
        // The source is all that is left of the awaited task.
        *handle = Task<int>::FromResult(9);
        // The replacement holds 9, so "got 5" shows that the frame was still waiting on the first
        // task.
        c.End(source);
        EXPECT_EQ(*trace, c.Trace);
        // In each case the frame is gone by now, either because it ran to its end or because its
        // wait could no longer finish.
        EXPECT_TRUE(*destroyed);
        // Only the row that loses its source has an empty trace, and there the waiting task stays
        // pending.
        EXPECT_EQ(waiting.IsCompletedSuccessfully(), !c.Trace.empty());
    }
    EXPECT_EQ(Log().Entries().size(), 0u) << "the awaiter observed the failure";
}
