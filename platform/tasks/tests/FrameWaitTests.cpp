/*
 * Checks in which frame, and in which order, frame waits resume. The fixture installs a
 * hand-stepped scheduler as the current one; small coroutines await waits and write to a shared
 * trace, and the tests step frames and compare the trace, the task states and the pending count. A
 * coroutine here runs to its first suspension as soon as it is called, so the order of the calls
 * is the order in which waits are made. Later tests cancel, drop or break waits, some of them
 * while a frame is running.
 */
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameWaitQueue.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ManualFrameScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/tests/FrameProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Waits look up the current scheduler when they are made, so it has to be set before a test body
// runs. TearDown clears it while the `Scheduler` member still exists, so the next test does not
// start with a pointer to a destroyed one.
class FrameWaitTest : public ::testing::Test
{
protected:
    void SetUp() override { SetCurrentFrameScheduler(&Scheduler); }
    void TearDown() override { SetCurrentFrameScheduler(nullptr); }

    ManualFrameScheduler Scheduler;
};

using Trace = std::shared_ptr<std::vector<std::string>>;

// Each pass makes its wait only after the one before has ended, so three passes take three frames.
// The trace is passed by value, so the coroutine frame shares ownership of it across suspensions.
Task<> NextFramesInARow(int frames, Trace trace)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        co_await Tasks::NextFrame();
        trace->push_back("frame " + std::to_string(CurrentFrameScheduler()->FrameCount()));
    }
}

// The caller makes the wait before this body starts, so its place in the order is set by the call
// site. If the wait is cancelled, the exception leaves from the co_await and the name is not
// logged.
Task<> AwaitAndLog(Task<> wait, Trace trace, std::string name)
{
    co_await wait;
    trace->push_back(name);
}

// Cancellation arrives as an exception thrown by the co_await. Since it is caught here, this task
// itself ends successfully, and only the trace tells the two outcomes apart.
Task<> AwaitCatchingCancellation(Task<> wait, Trace trace)
{
    try
    {
        co_await wait;
        trace->push_back("completed");
    }
    catch (const OperationCanceledException& e)
    {
        trace->push_back(std::string("canceled: ") + e.what());
    }
}

// With no handler the cancellation leaves the body, which makes this task canceled rather than
// faulted.
Task<> AwaitUncaught(Task<> wait) { co_await wait; }

Task<> DelayWithProbe(double seconds, CancellationToken token, std::shared_ptr<bool> destroyed)
{
    // Lives in the coroutine frame, so the flag is set when the body ends and also when the frame
    // is destroyed while suspended.
    TaskTests::FrameProbe probe{destroyed};
    co_await Tasks::Delay(seconds, false, token);
}

Task<> WaitForEndOfFrameThenLog(Trace trace)
{
    co_await Tasks::WaitForEndOfFrame();
    trace->push_back("end of frame " + std::to_string(CurrentFrameScheduler()->FrameCount()));
}

using MakeWait = std::function<Task<>()>;

// Waits for `firstStage` of the next frame, then for the wait `make` makes; records the frame it ends in.
Task<> WaitTwice(FrameStage firstStage, MakeWait make, std::shared_ptr<int> completedAt)
{
    // The first wait only decides the stage in which the second is made: the update for NextFrame,
    // the end of the frame otherwise.
    Task<> first = firstStage == FrameStage::Update ? Tasks::NextFrame() : Tasks::WaitForEndOfFrame();
    co_await first;
    // Called here rather than by the test, so that the wait is made while the stage is running.
    Task<> second = make();
    co_await second;
    *completedAt = CurrentFrameScheduler()->FrameCount();
}

// The source is passed by value; cancelling the copy still reaches tokens taken from the caller's
// source, so copies share one state.
Task<> CancelAfterNextFrame(CancellationTokenSource source, Trace trace)
{
    co_await Tasks::NextFrame();
    trace->push_back("cancelling");
    source.Cancel();
}

// Clear() is called from a routine that the queue has just resumed, so the queue is emptied while
// it is still working through the waits due in that frame. The raw pointer requires the scheduler
// to outlive this routine.
Task<> ClearAfterNextFrame(FrameWaitQueue* waits, Trace trace)
{
    co_await Tasks::NextFrame();
    trace->push_back("clearing");
    waits->Clear();
}

// The probe and the trace answer different questions: whether the frame was destroyed, and whether
// the wait ever resumed it. A dropped wait shows as destroyed with nothing logged.
Task<> AwaitWithProbeAndLog(Task<> wait, std::shared_ptr<bool> destroyed, Trace trace, std::string name)
{
    TaskTests::FrameProbe probe{destroyed};
    co_await wait;
    trace->push_back(name);
}

} // namespace

TEST_F(FrameWaitTest, NextFrameNeverResumesInsideTheSchedulingCall)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    Task<> task = NextFramesInARow(3, trace);
    // The coroutine is already suspended in its first wait, so nothing can be logged before a
    // step.
    EXPECT_TRUE(trace->empty());

    Scheduler.Step(0.25);
    EXPECT_EQ(*trace, std::vector<std::string>{"frame 1"}); // the wait scheduled during frame 1 waits for frame 2

    Scheduler.StepFrames(2, 0.25);
    EXPECT_EQ(*trace, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Scheduler.PendingCount(), 0);
}

TEST_F(FrameWaitTest, DelayFrameCountsFrames)
{
    struct Case
    {
        int Frames;
        int CompletesAtFrame;
    };
    // Zero and one both end on the next step: a wait of zero frames does not complete in the call
    // that makes it.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}})
    {
        SCOPED_TRACE(c.Frames);
        // The cases share one scheduler, whose count runs on, so frames are measured from here.
        // The last case starts at frame 2 and ends at frame 5, which gives 3.
        int start = Scheduler.FrameCount();
        Task<> wait = Tasks::DelayFrame(c.Frames);
        while (!wait.IsCompleted())
            Scheduler.Step(0.25);
        EXPECT_EQ(Scheduler.FrameCount() - start, c.CompletesAtFrame);
    }
    // The argument error is thrown by the call itself, not stored in a task, so it shows without
    // an await.
    EXPECT_THROW(Tasks::DelayFrame(-1), ArgumentOutOfRangeException);
}

TEST_F(FrameWaitTest, ScaledDelayIsHeldWhileTimeIsPausedAndRealDelayIsNot)
{
    Task<> scaled = Tasks::Delay(1.0);
    Task<> real = Tasks::Delay(1.0, true);
    // Set after both delays were made, so the pause has to affect a wait already pending. Four
    // steps of 0.25 bring the unscaled time to 1.0 while the scaled time stays at 0.
    Scheduler.SetTimeScale(0.0);

    Scheduler.StepFrames(4, 0.25);
    EXPECT_TRUE(real.IsCompletedSuccessfully());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(Scheduler.Time(), 0.0);
    EXPECT_EQ(Scheduler.UnscaledTime(), 1.0);

    // At scale 2 a step of 0.25 adds 0.5 scaled seconds: the first step reaches 0.5, the second
    // exactly 1.0, where the delay is due. These values are exact in binary, so no rounding blurs
    // the limit.
    Scheduler.SetTimeScale(2.0);
    Scheduler.Step(0.25);
    EXPECT_FALSE(scaled.IsCompleted());
    Scheduler.Step(0.25);
    EXPECT_TRUE(scaled.IsCompletedSuccessfully());
    EXPECT_THROW(Tasks::Delay(-1.0), ArgumentOutOfRangeException);
}

TEST_F(FrameWaitTest, EndOfFrameWaitsResumeAfterTheFramesUpdateWaits)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    // Made before the update wait, yet logged after it: the stage counts before the order of
    // making.
    Task<> endOfFrame = WaitForEndOfFrameThenLog(trace);
    Task<> update = AwaitAndLog(Tasks::NextFrame(), trace, "update");

    Scheduler.Step(0.25);

    EXPECT_EQ(*trace, (std::vector<std::string>{"update", "end of frame 1"}));
}

// The second wait is made during the update of frame 1, when the end of that frame is still to
// come, so one step finishes both.
Task<> NextFrameThenEndOfFrame(Trace trace)
{
    co_await Tasks::NextFrame();
    co_await Tasks::WaitForEndOfFrame();
    trace->push_back("end of frame " + std::to_string(CurrentFrameScheduler()->FrameCount()));
}

TEST_F(FrameWaitTest, EndOfFrameWaitBegunInAnUpdateEndsThatSameFrame)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    Task<> task = NextFrameThenEndOfFrame(trace);

    Scheduler.Step(0.25);

    EXPECT_EQ(*trace, std::vector<std::string>{"end of frame 1"});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(FrameWaitTest, WaitUntilPollsOncePerFrameFromTheNextFrame)
{
    int polls = 0;
    // Since this stays true, only the poll count holds the wait back: the first two steps poll and
    // get false, the third gets true.
    bool open = true;
    Task<> wait = Tasks::WaitUntil([&] {
        ++polls;
        return open && polls >= 3;
    });
    EXPECT_EQ(polls, 0);
    Scheduler.StepFrames(2, 0.25);
    EXPECT_FALSE(wait.IsCompleted());
    Scheduler.Step(0.25);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(polls, 3);

    // The predicate's exception must end up in the task and not leave Step(), where it would cut
    // the frame short.
    Task<> failing = Tasks::WaitUntil([]() -> bool { throw FormatException("bad predicate"); });
    Scheduler.Step(0.25);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(DescribeException(failing.GetException()), "FormatException: bad predicate");
}

TEST_F(FrameWaitTest, CancellingAFrameWaitCancelsTheAwaiterAtOnce)
{
    using MakeWait = std::function<Task<>(CancellationToken)>;
    // The alias above hides the outer MakeWait inside this test, because these functions take a
    // token.
    struct Case
    {
        const char* Name;
        MakeWait Make;
    };
    const Case cases[] = {
        {"NextFrame", [](CancellationToken token) { return Tasks::NextFrame(token); }},
        {"DelayFrame", [](CancellationToken token) { return Tasks::DelayFrame(5, token); }},
        {"Delay", [](CancellationToken token) { return Tasks::Delay(10.0, false, token); }},
        {"WaitForEndOfFrame", [](CancellationToken token) { return Tasks::WaitForEndOfFrame(token); }},
        {"WaitUntil", [](CancellationToken token) { return Tasks::WaitUntil([] { return false; }, token); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto trace = std::make_shared<std::vector<std::string>>();
        CancellationTokenSource source;
        // Two waits share one token, so a single Cancel() shows both what an awaiter can catch and
        // how a task ends when it does not.
        Task<> caught = AwaitCatchingCancellation(c.Make(source.Token()), trace);
        Task<> uncaught = AwaitUncaught(c.Make(source.Token()));

        source.Cancel();

        // Checked before any step: the awaiters were resumed inside Cancel() itself, not in the
        // next frame.
        EXPECT_EQ(*trace, std::vector<std::string>{"canceled: The operation was canceled."});
        EXPECT_TRUE(caught.IsCompletedSuccessfully());
        EXPECT_TRUE(uncaught.IsCanceled());
        EXPECT_EQ(DescribeException(uncaught.GetException()),
                  "OperationCanceledException: The operation was canceled.");
        Scheduler.Step(0.25);
        EXPECT_EQ(Scheduler.PendingCount(), 0);
    }
}

TEST_F(FrameWaitTest, AnAlreadyCancelledTokenCancelsTheWaitAtOnce)
{
    CancellationTokenSource source;
    source.Cancel();
    // The token is checked when the wait is made: the task is canceled on return and nothing is
    // queued.
    Task<> wait = Tasks::NextFrame(source.Token());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(Scheduler.PendingCount(), 0);
}

TEST_F(FrameWaitTest, ACancellationAfterCompletionChangesNothing)
{
    CancellationTokenSource source;
    Task<> wait = Tasks::NextFrame(source.Token());
    Scheduler.Step(0.25);
    // The wait has already ended, so this must not turn its success into a cancellation.
    source.Cancel();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(FrameWaitTest, WaitsNeedAFrameScheduler)
{
    SetCurrentFrameScheduler(nullptr);
    EXPECT_THROW(Tasks::NextFrame(), InvalidOperationException);
    EXPECT_THROW(Tasks::Delay(1.0), InvalidOperationException);
}

TEST_F(FrameWaitTest, WaitsDueInOneFrameResumeInTheOrderTheyWereMadeWhateverTheirKind)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    std::vector<Task<>> awaiters;
    // Made in this order; in their own queues several would come out sooner (a shorter delay, a due frame
    // before a due time), yet all are due in the one frame below.
    awaiters.push_back(AwaitAndLog(Tasks::Delay(0.9), trace, "0.9 s"));
    awaiters.push_back(AwaitAndLog(Tasks::WaitUntil([] { return true; }), trace, "predicate"));
    awaiters.push_back(AwaitAndLog(Tasks::Delay(0.1), trace, "0.1 s"));
    awaiters.push_back(AwaitAndLog(Tasks::DelayFrame(1), trace, "1 frame"));
    awaiters.push_back(AwaitAndLog(Tasks::Delay(0.0, true), trace, "0 real s"));
    // A bare callback with no predicate takes its place in the same order as the task waits.
    Scheduler.Schedule(FrameStage::Update, {}, [trace] { trace->push_back("scheduled"); });
    awaiters.push_back(AwaitAndLog(Tasks::NextFrame(), trace, "next frame"));
    awaiters.push_back(AwaitAndLog(Tasks::Delay(0.5), trace, "0.5 s"));
    awaiters.push_back(AwaitAndLog(Tasks::Delay(2.0), trace, "2 s"));

    // One step of a full second passes 0.1, 0.5 and 0.9 together, so their order can only come
    // from the order of making. The delay of 2 s is the one left pending.
    Scheduler.Step(1.0);

    EXPECT_EQ(*trace, (std::vector<std::string>{"0.9 s", "predicate", "0.1 s", "1 frame", "0 real s", "scheduled",
                                                "next frame", "0.5 s"}));
    EXPECT_EQ(Scheduler.PendingCount(), 1);
}

TEST_F(FrameWaitTest, AWaitMadeByAResumedRoutineIsDueInALaterRunOfTheStage)
{
    struct Case
    {
        const char* Name;
        FrameStage ResumedAt;
        MakeWait Make;
        int CompletesAtFrame;
    };
    // A wait made for the stage now running goes to that stage's next run, even if it is already
    // due; otherwise a routine looping on zero delays would keep the frame from ending. Only the
    // end-of-frame wait begun in an update finds its stage still ahead, hence frame 1.
    const Case cases[] = {
        {"next frame", FrameStage::Update, [] { return Tasks::NextFrame(); }, 2},
        {"zero frames", FrameStage::Update, [] { return Tasks::DelayFrame(0); }, 2},
        {"a time already reached", FrameStage::Update, [] { return Tasks::Delay(0.0); }, 2},
        {"a real time already reached", FrameStage::Update, [] { return Tasks::Delay(0.0, true); }, 2},
        {"a predicate already true", FrameStage::Update, [] { return Tasks::WaitUntil([] { return true; }); }, 2},
        {"end of frame, from an update", FrameStage::Update, [] { return Tasks::WaitForEndOfFrame(); }, 1},
        {"end of frame, from the end of a frame", FrameStage::EndOfFrame, [] { return Tasks::WaitForEndOfFrame(); }, 2},
        {"next frame, from the end of a frame", FrameStage::EndOfFrame, [] { return Tasks::NextFrame(); }, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new scheduler for each case starts counting at zero, so the expected frame numbers can
        // be absolute.
        ManualFrameScheduler scheduler;
        SetCurrentFrameScheduler(&scheduler);
        auto completedAt = std::make_shared<int>(0);
        Task<> routine = WaitTwice(c.ResumedAt, c.Make, completedAt);

        scheduler.StepFrames(2, 0.25);

        EXPECT_TRUE(routine.IsCompletedSuccessfully());
        EXPECT_EQ(*completedAt, c.CompletesAtFrame);
        // Puts the fixture's scheduler back before the local one is destroyed at the end of this
        // pass.
        SetCurrentFrameScheduler(&Scheduler);
    }
}

TEST_F(FrameWaitTest, ACancelledPendingWaitIsGoneAtOnceAndItsPlaceIsNoLongerDue)
{
    CancellationTokenSource source;
    Task<> cancelled = Tasks::Delay(0.5, false, source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(Scheduler.PendingCount(), 0);

    // Made after the cancellation, in the place the cancelled wait had: its old entry must not wake it.
    Task<> later = Tasks::Delay(1.0);
    // Two steps reach 0.5 s, the moment the cancelled delay was due; a leftover entry acting on
    // the reused place would complete `later` here, half a second early.
    Scheduler.StepFrames(2, 0.25);
    EXPECT_FALSE(later.IsCompleted());
    Scheduler.StepFrames(2, 0.25);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(Scheduler.PendingCount(), 0);
}

TEST_F(FrameWaitTest, ManyCancelledWaitsLeaveTheOthersDueInOrder)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    std::vector<CancellationTokenSource> sources(300);
    std::vector<Task<>> awaiters;
    std::vector<std::string> expected;
    for (int index = 0; index < 300; ++index)
    {
        CancellationToken token = sources[index].Token();
        // The three kinds are all due at the second step of 0.25: two frames, 0.5 scaled seconds
        // and 0.5 real seconds. The survivors therefore have to be merged across kinds to come out
        // in index order.
        Task<> wait = index % 3 == 0   ? Tasks::DelayFrame(2, token)
                      : index % 3 == 1 ? Tasks::Delay(0.5, false, token)
                                       : Tasks::Delay(0.5, true, token);
        awaiters.push_back(AwaitAndLog(wait, trace, std::to_string(index)));
        if (index % 5 == 0)
            expected.push_back(std::to_string(index));
    }
    // Cancels 240 of the 300 and keeps the multiples of 5, which leaves 60. A cancelled awaiter
    // does not log its name, because AwaitAndLog does not catch the exception.
    for (int index = 0; index < 300; ++index)
        if (index % 5 != 0)
            sources[index].Cancel();
    EXPECT_EQ(Scheduler.PendingCount(), 60);

    Scheduler.Step(0.25);
    EXPECT_TRUE(trace->empty());
    Scheduler.Step(0.25);

    EXPECT_EQ(*trace, expected);
    EXPECT_EQ(Scheduler.PendingCount(), 0);
}

TEST_F(FrameWaitTest, AWaitCancelledByARoutineResumedEarlierInTheFrameIsCanceledNotResumed)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    CancellationTokenSource source;
    // Its wait is made first, so it resumes first and cancels the second wait, which is due in the
    // same frame but has not had its turn.
    Task<> canceller = CancelAfterNextFrame(source, trace);
    Task<> cancelled = AwaitCatchingCancellation(Tasks::NextFrame(source.Token()), trace);

    Scheduler.Step(0.25);

    EXPECT_EQ(*trace, (std::vector<std::string>{"cancelling", "canceled: The operation was canceled."}));
    EXPECT_TRUE(canceller.IsCompletedSuccessfully());
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    Scheduler.Step(0.25);
    EXPECT_EQ(trace->size(), 2u);
}

TEST_F(FrameWaitTest, WaitsDroppedWhileTheirFrameRunsAreNotResumed)
{
    auto trace = std::make_shared<std::vector<std::string>>();
    auto destroyed = std::make_shared<bool>(false);
    // Made first so that it clears the queue while the two waits below are due and not yet
    // resumed. `polled` covers a wait with a predicate that would have been true.
    Task<> clearing = ClearAfterNextFrame(&Scheduler.Waits(), trace);
    Task<> dueLater = AwaitWithProbeAndLog(Tasks::NextFrame(), destroyed, trace, "resumed");
    Task<> polled = AwaitAndLog(Tasks::WaitUntil([] { return true; }), trace, "polled");

    Scheduler.Step(0.25);

    EXPECT_EQ(*trace, std::vector<std::string>{"clearing"});
    // Dropping a wait is not cancelling it: the awaiter's frame is destroyed without an exception,
    // and its task stays incomplete for whoever holds the handle.
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(dueLater.IsCompleted());
    EXPECT_FALSE(polled.IsCompleted());
    EXPECT_EQ(Scheduler.PendingCount(), 0);
    Scheduler.Step(0.25);
    EXPECT_EQ(trace->size(), 1u);
}

TEST_F(FrameWaitTest, AScheduledCallbackThatThrowsIsLoggedAndDropped)
{
    auto log = std::make_shared<MemoryLogSink>();
    Logger::SetStderrEnabled(false);
    Logger::AddSink(log);
    int resumed = 0;
    // Here the poll throws, so the callback must not run; in the next entry there is no poll and
    // the callback itself throws. Both errors have to stay inside the scheduler.
    Scheduler.Schedule(
        FrameStage::Update, []() -> bool { throw FormatException("bad poll"); }, [&resumed] { ++resumed; });
    Scheduler.Schedule(FrameStage::EndOfFrame, {}, [] { throw InvalidOperationException("bad resume"); });

    // The second step would log the errors again if the failed entries were kept.
    Scheduler.StepFrames(2, 0.25);

    // The logger is shared by the whole program, so it is restored before the checks.
    Logger::RemoveSink(log);
    Logger::SetStderrEnabled(true);
    EXPECT_EQ(log->Messages(LogLevel::Exception),
              (std::vector<std::string>{"FormatException: bad poll", "InvalidOperationException: bad resume"}));
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(Scheduler.PendingCount(), 0);
}

TEST(FrameWaitLifetimeTest, ASchedulerGoneWithPendingWaitsFreesTheirAwaiters)
{
    auto destroyed = std::make_shared<bool>(false);
    CancellationTokenSource source;
    // Declared outside the block so that the task handle outlives the scheduler and can be asked
    // for its state afterwards.
    Task<> waiter;
    {
        ManualFrameScheduler scheduler;
        SetCurrentFrameScheduler(&scheduler);
        waiter = DelayWithProbe(5.0, source.Token(), destroyed);
        // Cleared while the scheduler still exists, so the current pointer does not outlast it.
        SetCurrentFrameScheduler(nullptr);
    }
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(waiter.IsCompleted());
    source.Cancel(); // the wait's registration went with it
    EXPECT_FALSE(waiter.IsCompleted());
}
