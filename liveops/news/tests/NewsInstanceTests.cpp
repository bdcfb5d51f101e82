/*
 * Checks the time side of a single news item: its countdown and its date intervals. The limited
 * duration drives the countdown through StartsIn, EndsIn and Ended, and OnTimerChanged tells
 * listeners about a switch. Time moves only when a test advances the clock, and Step then lets the
 * timers react. A restart is played by DropManager, NextRun, StartTimers and StartManager, in that
 * order.
 */
#include <string>

#include <gtest/gtest.h>

#include "liveops/news/tests/NewsTestSupport.h"
#include "progression/timers/TimerHandler.h"

namespace NewsInstanceTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Vesk::Timer::TimerState;

class NewsInstanceTest : public NewsFixture
{
};

TEST_F(NewsInstanceTest, TheCountdownRunsToTheStartThenToTheEndAndSurvivesARestart)
{
    NewsEntry entry = Entry("sale");
    // The clock stands at 12:00 on day 1, so the start is one hour away and the end two.
    entry.SetTimeConfig(NewsTimeConfig().WithLimitedDuration(At(1, 13), At(1, 14)));
    StartManager({entry, Entry("plain")});
    const auto instance = manager->NewsInstances()[0];
    int changes = 0;
    instance->OnTimerChanged().AddListener([&changes] { ++changes; });

    EXPECT_FALSE(manager->NewsInstances()[1]->HasTimerInfo());
    EXPECT_EQ(manager->NewsInstances()[1]->GetTimerInfoType(), NewsTimeInfoType::None);
    ASSERT_TRUE(instance->HasTimerInfo());
    Engine::Ptr<Vesk::Timer::TimerHandler> handler;
    ASSERT_TRUE(instance->TryGetTimerHandler(handler));
    EXPECT_EQ(handler->TimerID(), "News_sale");
    EXPECT_TRUE(handler->IsRunning());
    EXPECT_EQ(instance->GetTimerInfoType(), NewsTimeInfoType::StartsIn);
    EXPECT_EQ(instance->GetTimeToShow(), std::chrono::hours{1});

    clock().AdvanceSeconds(30 * 60);
    Step();
    // At 12:30 the start is still ahead, so no change may be reported.
    EXPECT_EQ(changes, 0);

    clock().AdvanceSeconds(30 * 60);
    Step(2);
    // At 13:00 the same handler is set running again towards 14:00, which leaves 3600 seconds. At
    // least one change is required, and the exact number is left open.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(instance->GetTimerInfoType(), NewsTimeInfoType::EndsIn);
    EXPECT_TRUE(handler->IsRunning());
    EXPECT_NEAR(std::chrono::duration<double>(handler->GetRemainingTimeSpan()).count(), 3600.0, 1.0);

    // A restart half-way re-arms the countdown to the same end.
    clock().AdvanceSeconds(30 * 60);
    DropManager();
    NextRun();
    StartTimers();
    StartManager({entry});
    const auto restarted = manager->NewsInstances()[0];
    // Overwrites the handler of the first run; from here on the checks concern the timer of the
    // new run.
    ASSERT_TRUE(restarted->TryGetTimerHandler(handler));
    EXPECT_TRUE(handler->IsRunning());
    // It is 13:30, so 1800 seconds remain until 14:00. A countdown started afresh would show the
    // full 3600.
    EXPECT_NEAR(std::chrono::duration<double>(handler->GetRemainingTimeSpan()).count(), 1800.0, 1.0);
    int restartedChanges = 0;
    restarted->OnTimerChanged().AddListener([&restartedChanges] { ++restartedChanges; });

    clock().AdvanceSeconds(30 * 60);
    Step(2);
    EXPECT_GE(restartedChanges, 1);
    EXPECT_EQ(restarted->GetTimerInfoType(), NewsTimeInfoType::Ended);
    // Once ended, the time to show is exactly zero.
    EXPECT_EQ(restarted->GetTimeToShow(), Engine::TimeSpan::zero());
    EXPECT_FALSE(handler->IsRunning());
}

TEST_F(NewsInstanceTest, IntervalsAnswerTheirDatesOrTheWholeRange)
{
    NewsEntry entry = Entry("a");
    entry.SetTimeConfig(NewsTimeConfig()
                            .WithLimitedDuration(Engine::DateTime(2026, 6, 1, 13, 0, 0), At(1, 14))
                            .WithDisplayInverval(At(1, 0), At(2, 0)));
    StartManager({entry, Entry("b")});
    // Reused as output by each call below, so every check sees what the latest call wrote.
    Engine::DateTime start, end;
    // A date of unspecified kind counts as UTC.
    EXPECT_TRUE(manager->NewsInstances()[0]->TryGetIntervalOfLimitedDuration(start, end));
    EXPECT_EQ(start, At(1, 13));
    EXPECT_EQ(end, At(1, 14));
    EXPECT_TRUE(manager->NewsInstances()[0]->TryGetDisplayInterval(start, end));
    EXPECT_EQ(start, At(1, 0));
    // Without an interval the answer is false, yet both dates are still set, to the widest
    // possible range. Values from the call before do not linger.
    EXPECT_FALSE(manager->NewsInstances()[1]->TryGetDisplayInterval(start, end));
    EXPECT_EQ(start, Engine::DateTime::MinValue());
    EXPECT_EQ(end, Engine::DateTime::MaxValue());
    EXPECT_EQ(manager->NewsInstances()[1]->GetTitle(), "title b");
    EXPECT_EQ(manager->NewsInstances()[1]->GetTextContent(), "desc b");
    EXPECT_EQ(manager->NewsInstances()[1]->GetShortTextContent(), "short b");
}

} // namespace NewsInstanceTests
