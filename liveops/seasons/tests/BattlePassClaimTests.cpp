/*
 * Checks how battle pass rewards, the bonus bank and track unlocks are paid out, recorded and
 * announced. Most tests start a season through the fixture, add points to reach a tier, claim, and
 * then compare what the recording claimer was granted with the events sent and the states left in
 * the pass. Setting the claimer to refuse shows that nothing is recorded when a payout fails. The
 * default pass reaches tiers 1, 2 and 3 at 100, 250 and 450 points.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/seasons/BattlePassRewards.h"
#include "liveops/testing/BattlePassTestSupport.h"

namespace BattlePassClaimTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;
using Leaves = std::vector<std::string>;

class BattlePassClaimTest : public BattlePassFixture
{
protected:
    // The argument is a number of points, not a tier: 450 gives tier 3. The premium track is
    // unlocked before the points are added. A null result has already been reported as a failure,
    // so callers assert on it before using the pass.
    Engine::Ptr<BattlePassSeasonModule> StartAtTier(int32_t points, bool premiumUnlocked = true)
    {
        const auto pass = StartSeason({PassTemplate()});
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_NE(pass, nullptr);
        if (!pass)
            return nullptr;
        if (premiumUnlocked)
            pass->TryUnlockTrack(premium);
        pass->AddProgressPoints(points);
        return pass;
    }
};

TEST_F(BattlePassClaimTest, ClaimsAboveTheCurrentTierOrOnALockedTrackFailWithoutEventAndAClaimedTierAnnouncesNothingGot)
{
    const auto pass = StartAtTier(450, false);
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->CurrentTier(), 3);
    // Tier 4 needs 950 points, so 450 leave it locked. The next claim is for a reached tier, but
    // on a track that was not unlocked.
    EXPECT_FALSE(pass->TryClaimReward(BattlePassClaimMode::Single, 4, free));
    EXPECT_FALSE(pass->TryClaimReward(BattlePassClaimMode::Single, 0, premium));
    EXPECT_TRUE(claimEvents.empty());
    EXPECT_EQ(pass->GetRewardState(0, premium.get()), BattlePassTierState::NotPurchased);
    EXPECT_EQ(pass->GetRewardState(3, free.get()), BattlePassTierState::Unclaimed);

    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::Single, 2, free));
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()), Leaves{"gold:30"});
    EXPECT_FALSE(pass->TryClaimReward(BattlePassClaimMode::Single, 2, free));
    // Two events for one payout: claiming a tier again returns false yet still announces, with an
    // empty reward, unlike the two claims above.
    ASSERT_EQ(claimEvents.size(), 2u);
    EXPECT_EQ(claimEvents[1].ClaimType, "Single");
    EXPECT_EQ(claimEvents[1].Tier, 2);
    ASSERT_NE(claimEvents[1].Reward, nullptr);
    EXPECT_TRUE(claimEvents[1].Reward->Rewards()->empty());
    EXPECT_EQ(pass->GetRewardState(2, free.get()), BattlePassTierState::Claimed);
    EXPECT_EQ(pass->GetRewardState(4, free.get()), BattlePassTierState::Locked);
}

TEST_F(BattlePassClaimTest, UpToTierOnEveryTrackGrantsOneFlattenedRewardAndARefusalRecordsNothing)
{
    InstallPassData();
    const auto pass = StartAtTier(450);
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::Single, 1, free));
    // The dot shows 1 although seven rewards are waiting, so it marks that there is something to
    // claim rather than how much.
    EXPECT_EQ(rewardDot->OwnNotificationsCount(), 1);

    claimer->Refuse = true;
    EXPECT_FALSE(pass->TryClaimReward(BattlePassClaimMode::UpToTierAllTracks, 3, nullptr));
    // Tiers 0 to 3 on two tracks make eight rewards, less the one claimed on the free track.
    EXPECT_EQ(pass->GetNumberOfUnclaimedRewards(), 7) << "a refused claim records nothing";
    ASSERT_FALSE(claimEvents.empty());
    EXPECT_TRUE(claimEvents.back().Reward->Rewards()->empty());

    claimer->Refuse = false;
    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::UpToTierAllTracks, 3, nullptr));
    // Free tiers 0, 2 and 3 (10 + 30 + 40) and premium tiers 0 to 3 (100 + 200 + 300 + 400), one currency merged.
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()), Leaves{"gold:1080"});
    // No track is passed for this mode; the event lists both tracks that were paid.
    EXPECT_EQ(claimEvents.back().BpTrack, (std::vector<Engine::Ptr<BattlePassTrackDefinition>>{free, premium}));
    EXPECT_EQ(claimEvents.back().ClaimType, "UpToTierAllTracks");
    EXPECT_EQ(pass->GetNumberOfUnclaimedRewards(), 0);
    EXPECT_FALSE(pass->HasUnclaimedRewards());
    EXPECT_EQ(rewardDot->OwnNotificationsCount(), 0);
    // This brings the total to 950, which is tier 4, the first one of the bank.
    pass->AddProgressPoints(500);
    EXPECT_EQ(rewardDot->OwnNotificationsCount(), 0) << "bank tiers are not counted";
}

TEST_F(BattlePassClaimTest, AnAutoPassClaimsEverythingAfterEachRiseAndUnlock)
{
    const auto pass = StartSeason({PassTemplate(BattlePassClaimMode::Auto)});
    ASSERT_NE(pass, nullptr);
    pass->AddProgressPoints(100);
    ASSERT_FALSE(claimer->Granted.empty());
    // At 100 points free tiers 0 and 1 are due, 10 + 20. The premium unlock below then pays the
    // same two tiers of its own track, 100 + 200.
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()), Leaves{"gold:30"});
    // An automatic claim is not made for one chosen tier, and its event carries -1.
    EXPECT_EQ(claimEvents.back().Tier, -1);
    EXPECT_EQ(claimEvents.back().ClaimType, "Auto");
    ASSERT_TRUE(pass->TryUnlockTrack(premium));
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()), Leaves{"gold:300"});
    EXPECT_EQ(pass->GetNumberOfUnclaimedRewards(), 0);
}

TEST(BattlePassTrackDataTest, UnclaimedTiersCountTheMissingAndTheFalseEntriesUpToTheTier)
{
    BattlePassTrackData data(8, true);
    data.SetTierClaimed(0, true);
    data.SetTierClaimed(1, false);
    // Of tiers 0 to 3 only tier 0 is claimed. Tier 1 has an entry set to false, and tiers 2 and 3
    // have none, which counts the same.
    EXPECT_EQ(data.GetNumberOfUnclaimedTiers(3), 3);
    EXPECT_EQ(data.GetNumberOfUnclaimedTiers(20), 7) << "only the track's own tiers";
    data.IsUnlocked = false;
    // A locked track has nothing to claim, whatever its entries say.
    EXPECT_EQ(data.GetNumberOfUnclaimedTiers(3), 0);
}

TEST_F(BattlePassClaimTest, DataOfATrackNoLongerInThePassLeavesTheCountsAndTheRedDot)
{
    InstallPassData();
    const auto pass = StartAtTier(450);
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::UpToTier, 3, free));
    // The free track is claimed up to tier 3, so what remains is premium tiers 0 to 3.
    EXPECT_EQ(pass->GetNumberOfUnclaimedRewards(), 4) << "the premium track's";
    // The next version drops the premium track from the pass; its saved data stays.
    definitions->Definitions().front()->GetModuleTemplates<BattlePassSeasonModule>().front()->SetTracks(
        {Record(free, 10)});
    Restart();
    // The module is fetched again because the restart builds a new one from the save; the old
    // pointer would show the state from before.
    const auto next = ActivePass();
    ASSERT_NE(next, nullptr);
    // Adding zero points leaves the total alone but still makes the pass work out its state again.
    next->AddProgressPoints(0);
    EXPECT_NE(next->TryGetTrackData(premium.get()), nullptr) << "kept in the save";
    EXPECT_EQ(next->GetNumberOfUnclaimedRewards(), 0);
    EXPECT_EQ(rewardDot->OwnNotificationsCount(), 0);
}

TEST_F(BattlePassClaimTest, TheBankPaysEachReachedTierOnceWithCopiesAndAnnouncesOnlyAPayout)
{
    battlePassTemplate->SetRequiredTrackTierPoints({10, 10, 10, 10, 10, 10, 10});
    battlePassTemplate->SetBonusBank(true, 5, 100);
    // Seven steps of 10 use up 70 points and reach tier 7. The other 200 pay for two bank steps of
    // 100, which gives tier 9 and two bank rewards.
    const auto pass = StartAtTier(270);
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->MaxTrackTier(), 8);
    ASSERT_EQ(pass->CurrentTier(), 9);
    ASSERT_TRUE(pass->IsBonusBankClaimable());
    const auto due = pass->GetBonusBankReward()->Rewards();
    ASSERT_EQ(due->size(), 2u);
    EXPECT_NE(due->at(0), due->at(1)) << "a claimed flag of one payout leaves the other";
    // The flag is set on this preview only: the claim below is still expected to pay two rewards.
    due->at(0)->SetIsClaimed(true);
    EXPECT_FALSE(due->at(1)->IsClaimed());

    claimer->Refuse = true;
    // A refused bank claim sends no event at all, whereas a refused track claim announces an empty
    // reward.
    EXPECT_FALSE(pass->TryClaimBonusBankReward(nullptr));
    EXPECT_TRUE(bankEvents.empty()) << "nothing was paid";
    EXPECT_EQ(pass->BonusBankClaimedCount(), 0);

    claimer->Refuse = false;
    ASSERT_TRUE(pass->TryClaimBonusBankReward(nullptr));
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()), (Leaves{"premium bonus", "premium bonus"}));
    ASSERT_EQ(bankEvents.size(), 1u);
    EXPECT_EQ(bankEvents[0].BpType, "pass");
    EXPECT_EQ(pass->BonusBankClaimedCount(), 2);
    EXPECT_FALSE(pass->IsBonusBankClaimable());
    EXPECT_FALSE(pass->TryClaimBonusBankReward(nullptr));
    // 370 points less the 70 of the track make three bank steps. Two are paid already, so one
    // reward is due.
    pass->AddProgressPoints(100);
    EXPECT_TRUE(pass->IsBonusBankClaimable()) << "tier 10";
    EXPECT_EQ(RecordingRewardClaimer::Leaves(pass->GetBonusBankReward()), Leaves{"premium bonus"});
}

TEST_F(BattlePassClaimTest, TheUnlockRewardUnlocksItsTrackOnceAndADeliveryAgainStillSucceeds)
{
    const auto pass = StartAtTier(0, false);
    ASSERT_NE(pass, nullptr);
    auto requirement = Engine::MakeObject<BattlePassUnlockedRequirement>();
    requirement->Set(passID, premium);
    int requirementSignals = 0;
    requirement->StateChangedSignal().AddListener([&requirementSignals] { ++requirementSignals; });
    requirement->RegisterListeners();
    EXPECT_FALSE(requirement->Evaluate());
    // Registering may itself signal, so the count is taken here and the unlock is measured from
    // it.
    const int afterRegistering = requirementSignals;
    std::vector<std::string> unlocked;
    pass->TrackUnlocked().AddListener(
        [&unlocked](Engine::Ptr<BattlePassTrackDefinition> track) { unlocked.push_back(track->UniqueID()); });

    auto reward = Engine::MakeObject<BattlePassRewardDefinition>();
    reward->Set(passID, premium);
    BattlePassRewardDefinition::RewardPtr instance;
    ASSERT_TRUE(reward->TryGenerateReward(instance, false, nullptr));
    BattlePassRewardClaimer claimerOfTracks;
    ASSERT_TRUE(claimerOfTracks.TryClaim(instance));
    EXPECT_TRUE(instance->IsClaimed());
    EXPECT_TRUE(pass->IsTrackUnlocked(premium.get()));
    EXPECT_TRUE(pass->IsAnyTrackPurchased());
    EXPECT_EQ(pass->GetHighestUnlockedTrack(), premium);
    EXPECT_TRUE(requirement->Evaluate());
    EXPECT_EQ(requirementSignals, afterRegistering + 1);

    // The copy starts unclaimed and stands for the same purchase arriving a second time. The claim
    // must succeed though there is nothing left to unlock, while the single entry in the unlocked
    // list shows that the signal is not repeated.
    const auto again = instance->GetCopy(true);
    EXPECT_FALSE(again->IsClaimed());
    EXPECT_TRUE(claimerOfTracks.TryClaim(again)) << "a purchase delivered again completes";
    EXPECT_TRUE(again->IsClaimed());
    EXPECT_EQ(unlocked, std::vector<std::string>{"premium"});
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "[BattlePassRewardClaimer] Track couldn't be unlocked: 'premium' is "
                                             "unlocked already"));
    requirement->UnregisterListeners();
}

TEST_F(BattlePassClaimTest, TheUnlockRewardFailsWithoutManagerOrOnceTheSeasonIsOver)
{
    auto instance = Engine::MakeObject<BattlePassRewardInstance>(passID, premium);
    BattlePassRewardClaimer claimerOfTracks;
    // No season has been started yet, so there is no manager to find.
    EXPECT_FALSE(claimerOfTracks.TryClaim(instance));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[BattlePassRewardClaimer] Seasonality Manager not found"));

    const auto pass = StartAtTier(0, false);
    ASSERT_NE(pass, nullptr);
    MoveClockTo(Utc(2024, 1, 12));
    // By 12 January the season is over and its module is no longer found. The reward stays
    // unclaimed and the track locked.
    EXPECT_FALSE(claimerOfTracks.TryClaim(instance));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[BattlePassRewardClaimer] Battle Pass Module not found"));
    EXPECT_FALSE(instance->IsClaimed());
    EXPECT_FALSE(pass->IsTrackUnlocked(premium.get()));
}

} // namespace BattlePassClaimTests
