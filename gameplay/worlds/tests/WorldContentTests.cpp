/*
 * Loads worlds, world groups and reward configs from JSON and checks what good content yields and
 * how bad content is reported. The fixture supplies a content root, a database and a log: a test
 * puts files under the root, calls LoadAll, then asks the database for objects and the log for
 * complaints. Files have to be in place before LoadAll runs. The reward test also builds a config
 * in memory, so that its rounding is checked apart from loading.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "gameplay/worlds/AfterLevelRewardsConfig.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/currency/CurrencyRewardInstance.h"

namespace Cogfront::WorldContentTests
{
namespace
{

class WorldContentTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
    // Compares whole file names, extension included, with the database's list of failures.
    bool Failed(const std::string& file) const
    {
        const auto& failed = database->FailedFiles();
        return std::find(failed.begin(), failed.end(), file) != failed.end();
    }
};

TEST_F(WorldContentTest, TheSampleCampaignLoadsCleanAndLoopsAfterItsWorlds)
{
    Testing::CopyGameplayContent(root);
    database->LoadAll();
    EXPECT_TRUE(database->FailedFiles().empty());
    const auto group = database->Get<WorldGroup>("gameplay/worlds/WorldGroup");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Worlds().size(), 3u);
    ASSERT_EQ(group->LoopingWorlds().size(), 2u);
    // Past the three authored worlds the two looping ones alternate: index 5 is (5 - 3) % 2 = 0,
    // so ember comes round again.
    EXPECT_EQ(group->GetWorldDefinition(3)->SaveID(), "world-ember");
    EXPECT_EQ(group->GetWorldDefinition(4)->SaveID(), "world-storm");
    EXPECT_EQ(group->GetWorldDefinition(5)->SaveID(), "world-ember");
    Engine::Ptr<WorldDefinition> next;
    EXPECT_FALSE(group->TryGetNextWorldDefinition(2, next)) << "looping worlds are not the next authored one";
    EXPECT_TRUE(group->TryGetPreviousWorldDefinition(1, next));
    EXPECT_EQ(next->SaveID(), "world-meadow");
    const auto& firstMission = group->Worlds()[0]->Missions()[0]->StartingCoinsOverride();
    EXPECT_TRUE(firstMission.IsToggled());
    EXPECT_EQ(firstMission.Field(), 150);
}

TEST_F(WorldContentTest, AGroupWithoutLoopingWorldsAndAWorldWithoutMissionsAreReportedAndCannotStart)
{
    Write("Empty.json", R"({"$type": "Cogfront.WorldDefinition", "_UniqueID": "empty", "_Missions": []})");
    // The reference names the world asset without its ".json" ending.
    Write("Group.json", R"({"$type": "Cogfront.WorldGroup", "_Worlds": [{"$ref": "Empty"}], "_LoopingWorlds": []})");
    database->LoadAll();
    EXPECT_TRUE(log().ContainsFragment("Asset 'Empty.json' (WorldDefinition): the world has no missions"));
    EXPECT_TRUE(log().ContainsFragment("Asset 'Group.json' (WorldGroup): '_LoopingWorlds' is empty"));
    EXPECT_TRUE(Failed("Empty.json"));
    EXPECT_TRUE(Failed("Group.json"));

    // A group that failed its checks is still handed out, so code using it has to cope with what
    // it lacks.
    const auto group = database->Get<WorldGroup>("Group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetWorldDefinition(1), nullptr);
    EXPECT_TRUE(log().ContainsFragment("No world at index 1 in 'Group': 1 worlds and 0 looping worlds"));
    const auto progress = Engine::MakeObject<WorldProgressSaveData>();
    // Index 0 is a world without missions and index 1 has no definition at all; an instance of
    // either must report -1 rather than a mission that can be played.
    for (int index : {0, 1})
    {
        WorldInstance world(group->GetWorldDefinition(index), index, progress);
        EXPECT_FALSE(world.HasPlayableMission()) << index;
        EXPECT_EQ(world.CurrentMissionIndex(), -1) << index;
    }
}

TEST_F(WorldContentTest, AWonMissionPaysItsCurveRoundedToTheNearestStepWithHalvesToEven)
{
    AfterLevelRewardsConfig config;
    auto half = Engine::MakeObject<LinearFunction>();
    half->m_Increment = 0.5f;
    config.SetSoftCurrencyFunction(half);
    EXPECT_EQ(config.RoundSoftCurrencyToNearest(), 5);
    // The curve gives 25 * 0.5 = 12.5, and 12.5 / 5 = 2.5 steps is a tie that goes to the even 2,
    // paying 10. The tie at 3.5 steps goes to the even 4, paying 20, while 2.6 is no tie and
    // simply rounds to 3.
    EXPECT_EQ(config.GetAfterLevelRewardAmount(25), 10) << "12.5 is 2.5 steps";
    EXPECT_EQ(config.GetAfterLevelRewardAmount(35), 20) << "17.5 is 3.5 steps";
    EXPECT_EQ(config.GetAfterLevelRewardAmount(26), 15) << "13 is 2.6 steps";

    const auto soft = Engine::MakeObject<Vesk::CurrencySystem::CurrencyDefinitionInt>();
    // The instance carries the rounded amount, 10 for a curve value of 12.5, and the very currency
    // object passed in.
    const auto reward = std::dynamic_pointer_cast<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(
        config.GetAfterLevelRewardInstance(25, soft));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Value(), 10);
    EXPECT_EQ(reward->CurrencyDefinition(), soft);

    Testing::CopyGameplayContent(root);
    // Has a zero step and no function, so one file must have both problems reported.
    Write("Stepless.json", R"({"$type": "Cogfront.AfterLevelRewardsConfig", "_RoundSoftCurrencyToNearest": 0})");
    database->LoadAll();
    const auto sample = database->Get<AfterLevelRewardsConfig>("gameplay/worlds/AfterLevelRewards");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->GetAfterLevelRewardAmount(0), 20);
    EXPECT_EQ(sample->GetAfterLevelRewardAmount(3), 30);
    EXPECT_TRUE(log().ContainsFragment("field '_RoundSoftCurrencyToNearest' must be 1 or more, found 0"));
    EXPECT_TRUE(
        log().ContainsFragment("Asset 'Stepless.json' (AfterLevelRewardsConfig): '_SoftCurrencyFunction' is empty"));
    // The sample content is loaded alongside the broken file and must not fail with it.
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"Stepless.json"});
}

} // namespace
} // namespace Cogfront::WorldContentTests
