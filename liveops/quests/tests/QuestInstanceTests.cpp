/*
 * Tests single quest instances and quest definitions without a manager, a category or saved quest
 * data. The fixture registers a settable engagement clock as a service, builds counter quests on
 * one shared definition and counts the signals they send. Tests set the clock ahead of the step
 * that reads it: the receive time is taken while the quest is made, the completion time when its
 * goal is met. The counts add up over the quests of one test, so a test with two of them clears
 * the counts in between.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "liveops/quests/AQuestDefinition.h"
#include "liveops/quests/AQuestInstance.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/testing/LogCapture.h"
#include "rewards/core/EmptyRewardInstance.h"

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::QuestSystem::AQuestDefinition;
using Vesk::QuestSystem::AQuestInstance;
using Vesk::QuestSystem::AQuestInstanceOf;
using Vesk::QuestSystem::InvalidatedQuestDefinition;
using Vesk::QuestSystem::PrimitiveQuestSaveData;
using namespace Vesk::QuestSystem::Testing;

struct QuestSignalCounts
{
    int completed = 0, state = 0, dirty = 0, claimed = 0;
};

class QuestInstanceTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        AGame::RegisterService<EngagementTracker>(tracker);
    }
    void TearDown() override
    {
        AGame::UnregisterService<EngagementTracker>(tracker);
        DataContainerFixture::TearDown();
    }

    Engine::Ptr<CounterQuest> NewQuest()
    {
        // The listeners are added after construction, so whatever the quest signals while it is
        // being built is not counted.
        auto quest =
            std::make_shared<CounterQuest>(definition, Engine::MakeObject<Vesk::Rewards::EmptyRewardInstance>());
        quest->CompletedSignal().AddListener([this] { ++counts.completed; });
        quest->StateUpdatedSignal().AddListener([this] { ++counts.state; });
        quest->SetDirtySignal().AddListener([this] { ++counts.dirty; });
        quest->RewardClaimedSignal().AddListener([this] { ++counts.claimed; });
        return quest;
    }

    // Declared first, so it is made before the members below and destroyed after them.
    Engine::LogCapture logs;
    // Its seconds start unset; a test that needs a time has to assign one.
    Engine::Ptr<QuestEngagementDouble> tracker = Engine::MakeObject<QuestEngagementDouble>();
    Engine::Ptr<CounterQuestDefinition> definition = Engine::MakeObject<CounterQuestDefinition>();
    QuestSignalCounts counts;
};

TEST_F(QuestInstanceTest, NewQuestIsNewAndReceivedAtTheEngagementTime)
{
    tracker->Seconds = 40;
    const auto quest = NewQuest();
    EXPECT_TRUE(quest->IsNew());
    EXPECT_EQ(quest->TimeReceived(), 40);
    EXPECT_FALSE(quest->TimeCompleted().has_value());

    // Setting the value the flag already has is silent, while a real change sends one state and
    // one dirty signal.
    quest->SetIsNew(true);
    EXPECT_EQ(counts.state + counts.dirty, 0);
    quest->SetIsNew(false);
    EXPECT_EQ(counts.state, 1);
    EXPECT_EQ(counts.dirty, 1);
}

TEST_F(QuestInstanceTest, ReachingTheGoalCompletesOnce)
{
    tracker->Seconds = 10;
    const auto quest = NewQuest();
    // The goal is 2, so this advance stops at 1 of 2 and the next one completes the quest at
    // second 75.
    quest->Advance();
    EXPECT_EQ(counts.completed, 0);
    tracker->Seconds = 75;
    quest->Advance();
    EXPECT_EQ(quest->TimeCompleted(), std::optional<int64_t>(75));
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(quest->Unregistered, 1);
    EXPECT_TRUE(quest->IsClaimable());

    // The count is now 3, still not below the goal, yet completion is not reported again. A state
    // count of 3 is one signal per advance, so completing adds none of its own.
    quest->Advance();
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(counts.state, 3);
}

TEST_F(QuestInstanceTest, WithoutAnEngagementValueCompletionIsStillSignalledOnce)
{
    // The clock has no seconds here, so the completion time stays empty. An empty time therefore
    // cannot be the mark of a quest that has not completed yet, or the third advance would signal
    // completion again.
    const auto quest = NewQuest();
    quest->Advance();
    quest->Advance();
    quest->Advance();
    EXPECT_FALSE(quest->TimeCompleted().has_value());
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(quest->Unregistered, 1);
}

TEST_F(QuestInstanceTest, WithoutTheServiceBothTimesLogAndStayUnset)
{
    // This has to come before the quest is made, because the receive time is looked up during
    // creation.
    AGame::UnregisterService<EngagementTracker>(tracker);
    const auto quest = NewQuest();
    EXPECT_EQ(quest->TimeReceived(), 0);
    quest->Advance();
    quest->Advance();
    EXPECT_FALSE(quest->TimeCompleted().has_value());
    EXPECT_EQ(counts.completed, 1);
    const auto errors = logs.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The type name in front of the first message is left open, whereas the second must name
    // CounterQuest.
    EXPECT_NE(errors[0].find("] Failed to record TimeReceived: IEngagementTimeTracker service not available."),
              std::string::npos);
    EXPECT_NE(errors[1].find("[CounterQuest] Failed to record TimeCompleted: IEngagementTimeTracker service not "
                             "available."),
              std::string::npos);
}

TEST_F(QuestInstanceTest, ClaimingRecordsTheClaimAndAClaimedRewardStillSignals)
{
    const auto quest = NewQuest();
    quest->Advance();
    quest->Advance();
    // Drops the signals of both advances. The claim also clears the new-flag, but the two changes
    // share one state and one dirty signal.
    counts = {};
    quest->SetClaimed();
    EXPECT_TRUE(quest->IsClaimed());
    EXPECT_FALSE(quest->IsClaimable());
    EXPECT_FALSE(quest->IsNew());
    EXPECT_EQ(counts.claimed, 1);
    EXPECT_EQ(counts.state, 1);
    EXPECT_EQ(counts.dirty, 1);

    // A reward claimed elsewhere leaves the new-flag alone but still notifies.
    const auto other = NewQuest();
    other->Reward()->SetIsClaimed(true);
    counts = {};
    other->SetClaimed();
    EXPECT_TRUE(other->IsNew());
    EXPECT_EQ(counts.claimed, 1);
    EXPECT_EQ(counts.state, 1);
    EXPECT_EQ(counts.dirty, 1);
    EXPECT_EQ(counts.completed, 0);
}

TEST_F(QuestInstanceTest, AvailabilityChecksTheScriptOnlyAfterTheCondition)
{
    struct Case
    {
        std::optional<bool> condition;
        bool available;
        int scriptChecks;
    };
    // A missing condition counts as met, so the script check decides. A false condition settles
    // the answer with 0 script checks.
    for (const Case& c : {Case{std::nullopt, true, 1}, Case{true, true, 1}, Case{false, false, 0}})
    {
        const auto candidate = Engine::MakeObject<CounterQuestDefinition>();
        if (c.condition)
            candidate->SetCondition(std::make_shared<FixedCondition>(*c.condition));
        EXPECT_EQ(candidate->EvaluateAvailabilityCondition(), c.available);
        EXPECT_EQ(candidate->ScriptChecks, c.scriptChecks);
    }
}

TEST_F(QuestInstanceTest, AnInvalidatedDefinitionMakesNothing)
{
    const auto placeholder = Engine::MakeObject<InvalidatedQuestDefinition>();
    EXPECT_EQ(placeholder->CreateInstance(), nullptr);
    EXPECT_EQ(placeholder->GenerateReward(), nullptr);
    EXPECT_EQ(placeholder->RewardGenerator(), nullptr);
    EXPECT_EQ(placeholder->TitleLocalized(), nullptr);
    EXPECT_EQ(placeholder->QuestPointsForCompletion(), 0);
}

TEST_F(QuestInstanceTest, TitleWithoutADefinitionTitleIsTheFallbackText)
{
    EXPECT_EQ(NewQuest()->GetLocalizedTitle(), Vesk::Localization::LocalizedString::UNDEFINED_TERM);
}

} // namespace
