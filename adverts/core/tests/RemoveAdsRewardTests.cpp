/*
 * Follows a remove-adverts reward from its creation, by a definition or a preset, to its claim. A
 * claim needs an advert service, so the fixture creates the game in SetUp but leaves loading the
 * manager to the test. The claimer then sets the flag on that manager and marks the reward as
 * claimed.
 */
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/core/RemoveAdsRewardClaimer.h"
#include "adverts/core/RemoveAdsRewardDefinition.h"
#include "adverts/core/RemoveAdsRewardPreset.h"
#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Adverts::RemoveAdsRewardTests
{
namespace
{
using Rewards::AnalyticsRewardData;
using Rewards::Interface::IRewardInstance;

class RemoveAdsRewardTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }
    // Drops the fixture's own reference to the manager before the base class takes the game down.
    void TearDown() override
    {
        manager.reset();
        GameFixture::TearDown();
    }
    // A failed ASSERT in a helper ends only the helper, so the calling test would go on with a
    // manager that did not load.
    void LoadAds()
    {
        manager = Engine::GameObject::Create("Ads")->AddComponent<MultiSourceAdsManager>();
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<MultiSourceAdsManager> manager;
    RemoveAdsRewardClaimer claimer;
};

TEST_F(RemoveAdsRewardTest, AClaimSwitchesAdvertsOffOnceAndAClaimBeforeTheServiceLeavesTheRewardForLater)
{
    const Engine::Ptr<IRewardInstance> reward = Engine::MakeObject<RemoveAdsRewardDefinition>()->CreateReward(false);
    ASSERT_TRUE(std::dynamic_pointer_cast<RemoveAdsRewardInstance>(reward));
    // The refusal must leave the reward unclaimed, because the same object is claimed successfully
    // once the service is there.
    EXPECT_FALSE(claimer.TryClaim(reward)) << "no advert service yet";
    EXPECT_FALSE(reward->IsClaimed());

    LoadAds();
    EXPECT_TRUE(claimer.TryClaim(reward));
    EXPECT_TRUE(manager->HasRemoveAds());
    EXPECT_TRUE(reward->IsClaimed());
    // Cleared by hand so that a repeated claim would be visible: if the second call still acted,
    // the flag would be true again.
    manager->SetHasRemoveAds(false);
    EXPECT_FALSE(claimer.TryClaim(reward)) << "claimed already";
    EXPECT_FALSE(manager->HasRemoveAds());
    EXPECT_FALSE(claimer.TryClaim(Rewards::Testing::Named("chest")));
}

TEST_F(RemoveAdsRewardTest, TheInstanceCopiesItsFlagAndCountsAsOneRemoveAdsRowAndThePresetAlwaysMakesOne)
{
    Engine::Ptr<IRewardInstance> generated;
    RemoveAdsRewardPreset preset;
    ASSERT_TRUE(preset.TryGenerateReward(generated, true, nullptr));
    ASSERT_TRUE(std::dynamic_pointer_cast<RemoveAdsRewardInstance>(generated));
    EXPECT_FALSE(generated->IsClaimed());
    // The claimed flag of a copy follows the source and not the argument: true on an unclaimed
    // reward gives an unclaimed copy, and false on a claimed one gives a claimed copy.
    EXPECT_FALSE(generated->GetCopy(true)->IsClaimed());
    generated->SetIsClaimed(true);
    const auto copy = generated->GetCopy(false);
    EXPECT_NE(copy, generated);
    EXPECT_TRUE(copy->IsClaimed());

    std::vector<AnalyticsRewardData> rows;
    copy->PopulateAnalyticsRewardData(rows);
    EXPECT_EQ(rows, std::vector<AnalyticsRewardData>{AnalyticsRewardData("RemoveAds", 1)});
    // This copy is already claimed and no advert service is loaded, so the answer depends on the
    // kind of reward and not on whether a claim would succeed now. Null and other rewards give
    // false.
    EXPECT_TRUE(claimer.IsFullyClaimable(copy));
    EXPECT_FALSE(claimer.IsFullyClaimable(nullptr));
    EXPECT_FALSE(claimer.IsFullyClaimable(Rewards::Testing::Named("chest")));
}

} // namespace
} // namespace Vesk::Adverts::RemoveAdsRewardTests
