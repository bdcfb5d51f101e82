/*
 * Runs the tracker against a fake clock and a save container, so that hours and days pass
 * instantly. LoadTracker builds and loads a tracker, the tests move the clock or step frames, and
 * pauses are sent through the game root as the running game would receive them. They check when
 * seconds are committed, what survives into the next run, and how the conditions read the result.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "core/globalmanager/AGame.h"
#include "integrations/analytics/engagement/AEngagementTimeTracker.h"
#include "integrations/analytics/engagement/Engagement.h"
#include "integrations/analytics/engagement/EngagementConditions.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Analytics::EngagementTracking
{
namespace
{

using LongVariable = AEngagementTimeTracker::LongVariable;

/// A tracker on the engine clock's UTC seconds; eligibility is the test's choice.
class ClockTracker final : public AEngagementTimeTracker
{
public:
    bool IsUserEligibleForTracking() override { return Eligible; }
    int64_t GetCurrentTimestamp() override
    {
        // Whole seconds, so fractions are dropped from both ends of an interval.
        return std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
    }
    std::string_view LogTypeName() const override { return "ClockTracker"; }

    bool Eligible = true;
};

class EngagementTimeTrackerTest : public Saving::Testing::DataContainerFixture
{
protected:
    void TearDown() override
    {
        // The tracker holds variables of the fixture's container, so it is released before the
        // base class tears that down.
        tracker.reset();
        DataContainerFixture::TearDown();
    }

    /// A loaded tracker over the variables of the container "engagement".
    Engine::Ptr<ClockTracker> LoadTracker(bool eligible = true, bool withVariables = true)
    {
        tracker = Engine::GameObject::Create("Tracker")->AddComponent<ClockTracker>();
        tracker->Eligible = eligible;
        if (withVariables)
        {
            auto container = MakeDefinition("engagement");
            // The keys are the same on each call, which is how a tracker loaded after NextRun
            // finds the values of the run before.
            tracker->SetEngagementTimeSecondsVariable(MakeVariable<LongVariable>(container, "engSec"));
            tracker->SetTrackingStartTimestampVariable(MakeVariable<LongVariable>(container, "engStart"));
            tracker->SetFirstTrackingTimestampVariable(MakeVariable<LongVariable>(container, "engFirst"));
        }
        EXPECT_TRUE(tracker->Load(nullptr).IsCompletedSuccessfully());
        return tracker;
    }

    Engine::Ptr<ClockTracker> tracker;
};

TEST_F(EngagementTimeTrackerTest, PauseCommitsTheOpenIntervalOnceAndResumeReopensIt)
{
    LoadTracker();
    clock().AdvanceSeconds(100);
    root->SimulatePause(true);
    EXPECT_EQ(tracker->RecordedSeconds(), 100);
    // -1 marks that no interval is open.
    EXPECT_EQ(tracker->TrackingStartTimestamp(), -1);

    // A second pause has no open interval to add.
    clock().AdvanceSeconds(5);
    root->SimulatePause(true);
    EXPECT_EQ(tracker->RecordedSeconds(), 100);

    root->SimulatePause(false);
    EXPECT_EQ(tracker->TrackingStartTimestamp(), tracker->GetCurrentTimestamp());
    // The interval has only just opened and adds 0, and the 5 s spent paused are not counted.
    EXPECT_EQ(tracker->TotalUserEngagement(), 100);
}

TEST_F(EngagementTimeTrackerTest, RunningIntervalIsCommittedEveryThirtySecondsOfRealTime)
{
    LoadTracker();
    StepSeconds(75);
    // Commits fall at 30 s and 60 s. The remaining 15 s are still open, so they show only in the
    // total.
    EXPECT_EQ(tracker->RecordedSeconds(), 60);
    EXPECT_EQ(tracker->TotalUserEngagement(), 75);
}

TEST_F(EngagementTimeTrackerTest, RetentionDaysCountFromTheFirstTrackingThroughCommits)
{
    LoadTracker();
    // Every frame of an hour commits the running interval, moving its start.
    SetFrameDelta(3600.0f);
    // Each one-hour frame outlasts the 30 s delay, so a commit happens on it. 23 hours are 82800
    // s, and 3599 more make 86399, one second short of a day. Counted from the moving start
    // instead of the first tracking, the last step would not reach 1.
    StepSeconds(23 * 3600);
    clock().AdvanceSeconds(3599);
    EXPECT_EQ(tracker->GetCurrentRetentionDays(), 0);
    clock().AdvanceSeconds(1);
    EXPECT_EQ(tracker->GetCurrentRetentionDays(), 1);
}

TEST_F(EngagementTimeTrackerTest, NextRunOverTheSameSaveKeepsTheSecondsAndTheFirstTracking)
{
    LoadTracker();
    const int64_t first = tracker->GetCurrentTimestamp();
    clock().AdvanceSeconds(40);
    root->SimulatePause(true);
    // Released before NextRun, so that only the saved values carry over to the second tracker.
    tracker.reset();
    NextRun();

    LoadTracker();
    EXPECT_EQ(tracker->RecordedSeconds(), 40);
    EXPECT_EQ(tracker->TotalUserEngagement(), 40);
    // 40 s passed in the first run, so 86360 more make exactly 86400 s since the first tracking.
    clock().AdvanceSeconds(86400 - 40);
    EXPECT_EQ(tracker->GetCurrentRetentionDays(), 1) << "first tracking at " << first;
}

TEST_F(EngagementTimeTrackerTest, IneligibleUserIsNotTracked)
{
    LoadTracker(false);
    clock().AdvanceSeconds(10);
    root->SimulatePause(true);
    // Loading still counts as done; only the tracking is skipped.
    EXPECT_TRUE(tracker->IsInitialized());
    EXPECT_EQ(tracker->TotalUserEngagement(), std::nullopt);
    EXPECT_EQ(tracker->RecordedSeconds(), 0);
    // The start was never written, so it reads below 1, the range that means no open interval.
    EXPECT_LT(tracker->TrackingStartTimestamp(), 1);
}

TEST_F(EngagementTimeTrackerTest, MissingVariablesAndDataAreLoggedAndReadAsZero)
{
    // Without variables, and with the base class's Data returning null, writes are logged and
    // dropped. The start therefore reads 0, no interval opens, and the 10 s are not counted.
    LoadTracker(true, false);
    clock().AdvanceSeconds(10);
    root->SimulatePause(true);
    EXPECT_TRUE(log().ContainsFragment("[ClockTracker] _TrackingStartTimestampVariable and Data are both null!"));
    EXPECT_EQ(tracker->TotalUserEngagement(), 0);
    EXPECT_EQ(tracker->GetCurrentRetentionDays(), 0);
}

TEST_F(EngagementTimeTrackerTest, ConditionsAnswerFalseWithoutATrackerAndCompareItsValuesWithOne)
{
    RetentionDaysCondition retention;
    TotalEngagementTimeCondition engagement;
    // One minute, so the condition below turns true between 59 and 60 seconds.
    engagement.SetTimeSpan(DataStructures::UTimeSpan(0, 0, 1, 0));
    EXPECT_FALSE(retention.Evaluate());
    EXPECT_FALSE(engagement.Evaluate());
    EXPECT_EQ(Engagement::Time(), std::nullopt);

    LoadTracker();
    ASSERT_TRUE(Core::GlobalManager::AGame::IsServiceRegistered<IEngagementTimeTracker>());
    clock().AdvanceSeconds(59);
    EXPECT_FALSE(engagement.Evaluate());
    clock().AdvanceSeconds(1);
    // The 60 s are still in the open interval; the condition compares the total, not just the
    // committed seconds.
    EXPECT_TRUE(engagement.Evaluate());
    // The retention is 0 days here, which the condition's default settings accept. It was false
    // above only because no tracker was registered.
    EXPECT_TRUE(retention.Evaluate());
    EXPECT_EQ(Engagement::Time(), 60);
}

} // namespace
} // namespace Vesk::Analytics::EngagementTracking
