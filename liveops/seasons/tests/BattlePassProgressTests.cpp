/*
 * Checks how points turn into tiers and how they are earned, multiplied, skipped and saved. Tier
 * arithmetic is tested on a bare template, the rest on a running season where points arrive either
 * through the listener's signal, which is subject to the multiplier and the unlock requirement, or
 * directly through AddProgressPoints. Several tests change the template while the season runs, and
 * the pass follows the new values. The last one restarts and compares the restored pass with what
 * was earned before.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/seasons/BattlePassPointsMultiplierSeasonModule.h"
#include "liveops/testing/BattlePassTestSupport.h"

namespace BattlePassProgressTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;

class BattlePassProgressTest : public BattlePassFixture
{
};

TEST(BattlePassTemplateTest, TotalsClimbTheTrackTiersThenTheBankUpToItsCap)
{
    BattlePassSeasonTemplate tiers;
    tiers.SetRequiredTrackTierPoints({100, 150, 200});
    tiers.SetBonusBank(true, 3, 500);
    // The steps add up to thresholds of 100, 250 and 450, then the bank adds 950, 1450 and 1950.
    // Points beyond 1950 stay at tier 6.
    const std::vector<std::pair<int64_t, int32_t>> withBank = {{0, 0},   {99, 0},  {100, 1}, {250, 2},  {449, 2},
                                                               {450, 3}, {949, 3}, {950, 4}, {2000, 6}, {10000, 6}};
    for (const auto& [total, tier] : withBank)
        EXPECT_EQ(tiers.CalculateTier(total), tier) << total;
    // Four track tiers, counting tier 0, and three of the bank. The points are 450 + 3 x 500.
    EXPECT_EQ(tiers.TotalTiers(), 7);
    EXPECT_EQ(tiers.TotalRequiredPoints(), 1950);

    tiers.SetBonusBank(false, 3, 500);
    for (const int64_t total : {450, 949, 2000, 10000})
        EXPECT_EQ(tiers.CalculateTier(total), 3) << total;
    // Zero stands for the top tier, from which no step leads on, and -1 for a tier that does not
    // exist.
    EXPECT_EQ(tiers.GetRequiredTierPoints(3), 0) << "with the bank off tier 3 is the top";
    EXPECT_EQ(tiers.GetRequiredTierPoints(4), -1);
    EXPECT_EQ(tiers.TotalTiers(), 4);
}

TEST_F(BattlePassProgressTest, ProgressAndRequiredPointsFollowTheCurrentTierAndAreZeroAtTheTopWithoutBank)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    pass->AddProgressPoints(300);
    EXPECT_EQ(pass->CurrentTier(), 2);
    // Tier 2 begins at 250, so 300 points are 50 into the step of 200.
    EXPECT_EQ(pass->ProgressPoints(), 50);
    EXPECT_EQ(pass->RequiredPoints(), 200);

    battlePassTemplate->SetBonusBank(false, 3, 500);
    pass->AddProgressPoints(700);
    // The total of 1000 would be tier 4 with the bank on; without it the pass stops at tier 3.
    EXPECT_EQ(pass->CurrentTier(), 3);
    EXPECT_EQ(pass->RequiredPoints(), 0);
}

TEST_F(BattlePassProgressTest, EarnedPointsAreMultipliedAndRoundedUpInDoubleAndARiseIsAnnouncedFirst)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    std::vector<std::string> signals;
    pass->TierLevelUp().AddListener([&signals](int32_t tier, int32_t previous) {
        signals.push_back("tier " + std::to_string(tier) + " from " + std::to_string(previous));
    });
    pass->ProgressPointsChanged().AddListener([&signals](int32_t total, int32_t added) {
        signals.push_back("points " + std::to_string(total) + " +" + std::to_string(added));
    });

    pass->PointsMultiplierVariable().SetModifier("test", 1.5f, Vesk::Modifiers::FloatModifierType::Multiplier);
    listener->Earned->Dispatch(5);
    EXPECT_EQ(pass->CumulativeProgressPoints(), 8) << "the ceiling of 7.5";
    // The same key replaces the modifier instead of stacking: 25 points become 30, where 1.5 and
    // 1.2 together would give 45.
    pass->PointsMultiplierVariable().SetModifier("test", 1.2f, Vesk::Modifiers::FloatModifierType::Multiplier);
    listener->Earned->Dispatch(25);
    // The float 1.2f is slightly more than 1.2, so its exact product with 25 lies just above 30
    // and a bare ceiling would give 31.
    EXPECT_EQ(pass->CumulativeProgressPoints(), 38) << "1.2f x 25 is 30, not 31";
    listener->Earned->Dispatch(60);
    // The last 60 points become 72 and carry the total from 38 to 110, past the threshold of 100.
    // Only this step raises the tier, and its signal comes before the one for the points.
    EXPECT_EQ(signals, (std::vector<std::string>{"points 8 +8", "points 38 +30", "tier 1 from 0", "points 110 +72"}));

    pass->AddProgressPoints(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(pass->CumulativeProgressPoints(), std::numeric_limits<int32_t>::max()) << "saturates, never wraps";
    EXPECT_TRUE(log().ContainsFragment("is out of range: it stays at the limit"));
}

TEST_F(BattlePassProgressTest, AnUnmetRequirementOrAnInactiveControllerIgnoresEarnedPointsButNotSkips)
{
    class Gate final : public Vesk::Unlockables::ABoolRequirement
    {
    public:
        bool GetValue() override { return Open; }
        bool Open = false;
    };
    // The gate starts closed, so the season begins with its requirement unmet, and the test opens
    // it later through this pointer.
    auto gate = Engine::MakeObject<Gate>();
    auto gated = PassTemplate();
    gated->SetUnlockRequirement(gate);
    const auto pass = StartSeason({gated});
    ASSERT_NE(pass, nullptr);
    listener->Earned->Dispatch(10);
    EXPECT_EQ(pass->CumulativeProgressPoints(), 0);
    // A skip does not go through the earned-points signal, so the closed gate does not stop it; it
    // adds the 100 points of the first step.
    EXPECT_TRUE(pass->TrySkipTier());
    EXPECT_EQ(pass->CumulativeProgressPoints(), 100);

    gate->Open = true;
    // With the gate now open, only the inactive listeners can hold the points back.
    pass->SetPointListenersActive(false);
    listener->Earned->Dispatch(10);
    EXPECT_EQ(pass->CumulativeProgressPoints(), 100);
    pass->SetPointListenersActive(true);
    listener->Earned->Dispatch(10);
    EXPECT_EQ(pass->CumulativeProgressPoints(), 110);
}

TEST_F(BattlePassProgressTest, TwoMultiplierModulesStackAndEachRemovesOnlyItsOwn)
{
    const auto multiplier = [this](const std::string& id, int32_t factor, Engine::TimeSpan end) {
        auto module = Engine::MakeObject<BattlePassPointsMultiplierSeasonModule>();
        module->SetID(AddModuleID(id));
        module->SetWindow({TimeAnchor::Start, {}}, {TimeAnchor::Start, end});
        module->SetPointsMultiplier(factor);
        // Each module also names an identifier that no pass in the season uses, which must not
        // disturb the one that matches.
        module->SetBattlePassModuleIDs({passID, AddModuleID("missing")});
        return module;
    };
    const auto pass = StartSeason({PassTemplate(), multiplier("double", 2, Days(2)), multiplier("triple", 3, Days(5))});
    ASSERT_NE(pass, nullptr);
    // The factors multiply, 2 x 3, so the 5 points below count as 30.
    EXPECT_FLOAT_EQ(pass->PointsMultiplierVariable().CurrentValue(), 6.0f);
    listener->Earned->Dispatch(5);
    EXPECT_EQ(pass->CumulativeProgressPoints(), 30);

    // The short window ends inside the season: the modules are evaluated again when the season next changes state.
    MoveClockTo(Utc(2024, 1, 3));
    Restart();
    const auto next = ActivePass();
    ASSERT_NE(next, nullptr);
    // On 3 January the two-day window is over and the five-day one is not, so only the factor 3 is
    // applied to the restored pass.
    EXPECT_FLOAT_EQ(next->PointsMultiplierVariable().CurrentValue(), 3.0f);
}

TEST_F(BattlePassProgressTest, SkippingAddsTheWholeStepOnTopIsRefusedAtTheTopAndCostsPerPoint)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    battlePassTemplate->SetSkipTierCost(Vesk::CurrencySystem::CurrencyAmountField(gold, 2.0));
    pass->AddProgressPoints(120);
    ASSERT_EQ(pass->CurrentTier(), 1);
    const auto cost = pass->GetCurrentTierSkipCost();
    ASSERT_NE(cost, nullptr);
    const auto whole = std::dynamic_pointer_cast<Vesk::CurrencySystem::ICurrencyAmount<int32_t>>(cost);
    ASSERT_NE(whole, nullptr);
    // The price covers the full step from tier 1 to tier 2. At 120 points only 130 are left to go,
    // which would cost 260.
    EXPECT_EQ(whole->Value(), 300) << "2 a point for the 150-point step";

    pass->AddProgressPoints(330);
    ASSERT_EQ(pass->CurrentTier(), 3);
    EXPECT_TRUE(pass->TrySkipTier());
    // Tier 3 is the last of the track, so the skip adds the first bank step of 500 to 450.
    EXPECT_EQ(pass->CumulativeProgressPoints(), 950);
    // Only the skip is announced here; the tiers gained through added points sent no such event.
    ASSERT_EQ(skipEvents.size(), 1u);
    EXPECT_EQ(skipEvents[0].SeasonName, "Summer");
    EXPECT_EQ(skipEvents[0].BpType, "pass");
    EXPECT_EQ(skipEvents[0].TierOld, 3);
    EXPECT_EQ(skipEvents[0].TierNew, 4);

    pass->AddProgressPoints(5000);
    ASSERT_EQ(pass->CurrentTier(), 6);
    EXPECT_FALSE(pass->TrySkipTier());
    battlePassTemplate->SetBonusBank(false, 3, 500);
    // Zero points make the pass compute its tier again, now without the bank, and it falls from 6
    // to 3.
    pass->AddProgressPoints(0);
    EXPECT_EQ(pass->CurrentTier(), 3);
    EXPECT_FALSE(pass->TrySkipTier()) << "with the bank off tier 3 is the top";
    EXPECT_EQ(skipEvents.size(), 1u);
}

TEST_F(BattlePassProgressTest, ARestartRestoresProgressClaimsTracksBankAndSeenAndUnlocksNewDefaultTracks)
{
    InstallPassData();
    const auto elite = AddTrack("elite", 2, false);
    auto authored = PassTemplate();
    authored->SetTracks({Record(free, 10), Record(premium, 100), Record(elite, 1000)});
    const auto pass = StartSeason({authored});
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(newSeasonDot->OwnNotificationsCount(), 1);
    // 1500 points pass the threshold of 1450, so the pass is at tier 5 with bank tiers 4 and 5
    // reached. That is why the bank count restored below is 2.
    pass->AddProgressPoints(1500);
    ASSERT_TRUE(pass->TryUnlockTrack(premium));
    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::Single, 1, free));
    ASSERT_TRUE(pass->TryClaimBonusBankReward(nullptr));
    pass->MarkAsSeen();
    EXPECT_EQ(newSeasonDot->OwnNotificationsCount(), 0);
    EXPECT_FALSE(pass->IsTrackUnlocked(elite.get()));

    // Changed between the two runs, so the restart meets a save in which this track is still
    // locked.
    elite->SetUnlockedByDefault(true);
    Restart();
    const auto restored = ActivePass();
    ASSERT_NE(restored, nullptr);
    // A different object, so the values below come from the save and not from the earlier module.
    EXPECT_NE(restored, pass);
    EXPECT_EQ(restored->CumulativeProgressPoints(), 1500);
    EXPECT_EQ(restored->CurrentTier(), 5);
    EXPECT_EQ(restored->GetRewardState(1, free.get()), BattlePassTierState::Claimed);
    EXPECT_EQ(restored->GetRewardState(0, free.get()), BattlePassTierState::Unclaimed);
    EXPECT_TRUE(restored->IsTrackUnlocked(premium.get()));
    EXPECT_TRUE(restored->IsTrackUnlocked(elite.get())) << "free for all since this version";
    EXPECT_EQ(restored->BonusBankClaimedCount(), 2);
    EXPECT_TRUE(restored->HasSeen());
    EXPECT_EQ(newSeasonDot->OwnNotificationsCount(), 0);
    EXPECT_EQ(rewardDot->OwnNotificationsCount(), 1);
}

} // namespace BattlePassProgressTests
