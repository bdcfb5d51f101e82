/*
 * Turns earned points into battle pass tiers and pays out the rewards of the tiers reached. Points
 * signalled by the listeners enter OnAddProgressPoints, which gates and multiplies them;
 * AddProgressPoints then saves the total, recalculates _currentTier and, in Auto mode, claims at
 * once. The save data holds the points, unlocked tracks, claimed tiers and paid bank count, while
 * _currentTier is derived from the saved total, so the two must change together. Claims go to the
 * global reward claimer first and are recorded once it accepts. Initialize has to run before
 * points can arrive or _currentTier can be relied on, and Terminate detaches the point signals
 * again.
 */
#include "liveops/seasons/BattlePassSeasonModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/BattlePassGlobalData.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;
using Core::GlobalManager::AGame;
using Rewards::MultiRewardInstance;
using Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies;

namespace
{

// The multiplied points, rounded up: the product is taken in double with a margin for the float multiplier's own
// error (1.2f x 25 is 30.0000012, which is 30), and a total beyond 32 bits saturates.
int64_t MultipliedBattlePassPoints(float multiplier, int32_t points)
{
    // Fractions round up: a multiplier of 1.5 on 3 points gives 4.5, which becomes 5.
    const double product = static_cast<double>(multiplier) * static_cast<double>(points);
    // The fixed minimum serves products below 1, where the relative part would shrink to nothing.
    // With 0 points the value passed to ceil is -0.000001, which still gives 0. For 30 the
    // relative part is 0.00003, well above the 0.0000012 that the float multiplier adds.
    const double margin = std::max(1e-6, std::abs(product) * 1e-6);
    return static_cast<int64_t>(std::ceil(product - margin));
}

std::string BattlePassClaimModeName(BattlePassClaimMode mode) { return ToString(mode); }

} // namespace

// The texts leave the module as the ClaimType of the reward claimed event, so renaming one changes
// what receivers of that event see.
std::string ToString(BattlePassClaimMode mode)
{
    switch (mode)
    {
    case BattlePassClaimMode::Single:
        return "Single";
    case BattlePassClaimMode::UpToTier:
        return "UpToTier";
    case BattlePassClaimMode::UpToTierAllTracks:
        return "UpToTierAllTracks";
    case BattlePassClaimMode::All:
        return "All";
    case BattlePassClaimMode::UponOpen:
        return "UponOpen";
    case BattlePassClaimMode::Auto:
        return "Auto";
    }
    // Reached when the value matches none of the enumerators above, for instance a number cast to
    // the enum.
    return "Unknown";
}

BattlePassSeasonModule::BattlePassSeasonModule() = default;

BattlePassSeasonModule::~BattlePassSeasonModule() = default;

// Before Initialize there is no controller, so a call made that early changes nothing.
void BattlePassSeasonModule::SetPointListenersActive(bool active)
{
    if (_pointController)
        _pointController->SetIsActive(active);
}

// Fetches the save data on first use and keeps the pointer. A null result is not remembered as
// final: the next call tries again, which is why callers test the result each time.
Engine::Ptr<BattlePassSeasonModuleSaveData> BattlePassSeasonModule::SaveData()
{
    if (!_saveData)
        _saveData = GetOrCreateSaveData<BattlePassSeasonModuleSaveData>();
    return _saveData;
}

// A count, not an index: with 10 track tiers the last one is tier 9. The bonus bank formulas add 1
// for this reason. Without a template the count is 1.
int32_t BattlePassSeasonModule::MaxTrackTier() const { return m_Template ? m_Template->TotalTrackTiers() : 1; }

int32_t BattlePassSeasonModule::CumulativeProgressPoints()
{
    const auto data = SaveData();
    return data ? data->ProgressPoints() : 0;
}

// Points gained inside the current tier: the saved total minus the threshold of _currentTier. With
// thresholds 0, 100 and 250, a total of 130 is tier 1 with 30 points of progress. This holds only
// while _currentTier matches the saved total.
int32_t BattlePassSeasonModule::ProgressPoints()
{
    return static_cast<int32_t>(CumulativeProgressPoints() - GetCumulativeRequiredPoints(_currentTier));
}

int32_t BattlePassSeasonModule::RequiredPoints() const
{
    if (!m_Template)
        return 0;
    // The last track tier has no further track tier to reach, so from there on the bank
    // requirement applies. With 3 track tiers, tiers 0 and 1 use their own requirement, and tier 2
    // and above use the bank's.
    if (_currentTier < m_Template->TotalTrackTiers() - 1)
        return m_Template->GetRequiredTierPoints(_currentTier);
    return m_Template->BonusBankRequiredTierPoints();
}

int32_t BattlePassSeasonModule::BonusBankRequiredPoints() const
{
    return m_Template ? m_Template->BonusBankRequiredTierPoints() : 0;
}

int32_t BattlePassSeasonModule::BonusBankTiers() const { return m_Template ? m_Template->BonusBankTierCount() : 0; }

int32_t BattlePassSeasonModule::BonusBankClaimedCount()
{
    const auto data = SaveData();
    return data ? data->BonusBankClaimedCount() : 0;
}

bool BattlePassSeasonModule::IsBattlePassUnlocked() const
{
    // A pass without an unlock requirement counts as unlocked.
    return !m_UnlockRequirement || m_UnlockRequirement->Evaluate();
}

bool BattlePassSeasonModule::HasSeen()
{
    const auto data = SaveData();
    return data && data->HasSeen();
}

void BattlePassSeasonModule::SetHasSeen(bool seen)
{
    if (const auto data = SaveData())
        data->SetHasSeen(seen);
    // Follows the write because the refresh reads HasSeen back to choose between 0 and 1.
    RefreshSeasonNotification();
}

// Total points needed to stand at a tier, in 64 bits because the bank part grows without a bound
// here. Negative tiers and a missing template give 0.
int64_t BattlePassSeasonModule::GetCumulativeRequiredPoints(int32_t tier) const
{
    if (!m_Template)
        return 0;
    const auto& cumulative = m_Template->CumulativeRequiredTrackTierPoints();
    if (tier < 0)
        return 0;
    if (tier < m_Template->TotalTrackTiers())
        return cumulative[static_cast<size_t>(tier)];
    // Past the track each tier costs the same bank amount on top of the last track threshold. With
    // 3 track tiers at 0, 100 and 250 and a bank requirement of 50, tier 3 is 250 + 50 x (3 - 3 +
    // 1) = 300 and tier 4 is 350. The threshold list must not be empty, since back() is undefined
    // on an empty one.
    return cumulative.back() + static_cast<int64_t>(m_Template->BonusBankRequiredTierPoints()) *
                                   (static_cast<int64_t>(tier) - m_Template->TotalTrackTiers() + 1);
}

bool BattlePassSeasonModule::IsTrackUnlocked(const BattlePassTrackDefinition* track)
{
    const auto data = SaveData();
    return data && data->IsTrackUnlocked(track);
}

// Returns false for a null track, missing save data or a track that is unlocked already, so a
// repeated unlock neither notifies listeners nor starts another automatic claim.
bool BattlePassSeasonModule::TryUnlockTrack(const TrackPtr& track)
{
    const auto data = SaveData();
    if (!data || !track || data->IsTrackUnlocked(track.get()))
        return false;
    // Saved before the dispatch and the claim, so that listeners and the claim code already find
    // the track unlocked.
    data->AddUnlockedTrack(track);
    _trackUnlocked.Dispatch(track);
    // The new track may have reached tiers waiting on it. The -1 is a placeholder that passes the
    // tier check in TryClaimReward; Auto claims up to _currentTier instead.
    if (m_DefaultClaimMode == BattlePassClaimMode::Auto)
        TryClaimReward(BattlePassClaimMode::Auto, -1, nullptr);
    return true;
}

// Tracks unlocked by default are left out, so a pass on which nothing else was unlocked gives
// false.
bool BattlePassSeasonModule::IsAnyTrackPurchased()
{
    const auto data = SaveData();
    if (!data)
        return false;
    for (const auto& [track, trackData] : data->TrackData())
        if (track && !track->UnlockedByDefault() && trackData.IsUnlocked)
            return true;
    return false;
}

// Compares by Index, not by position in m_Tracks; on equal indexes the earlier record wins. Gives
// null when no track is unlocked, in which case GetBonusBankReward falls back to empty rewards.
BattlePassSeasonModule::TrackPtr BattlePassSeasonModule::GetHighestUnlockedTrack()
{
    TrackPtr highest;
    for (const auto& record : m_Tracks)
    {
        if (!record || !record->TrackDefinition() || !IsTrackUnlocked(record->TrackDefinition().get()))
            continue;
        if (!highest || record->TrackDefinition()->Index() > highest->Index())
            highest = record->TrackDefinition();
    }
    return highest;
}

const BattlePassTrackData* BattlePassSeasonModule::TryGetTrackData(const BattlePassTrackDefinition* track)
{
    const auto data = SaveData();
    return data ? data->FindTrackData(track) : nullptr;
}

Engine::Ptr<CurrencySystem::ICurrencyAmount<>> BattlePassSeasonModule::GetCurrentTierSkipCost() const
{
    return m_Template ? m_Template->GetTierSkipCost(_currentTier) : nullptr;
}

std::string BattlePassSeasonModule::SeasonName() const
{
    const auto season = ParentSeason();
    return season && season->ID() ? season->ID()->ID() : std::string();
}

// Skips by granting points, not by setting the tier, so the level-up dispatch, automatic claim and
// notifications run as they do for earned points. It calls AddProgressPoints directly, which
// leaves out the multiplier and the checks of OnAddProgressPoints.
bool BattlePassSeasonModule::TrySkipTier()
{
    if (!m_Template || _currentTier >= m_Template->TotalTiers() - 1)
        return false;
    // Triggered before the points are added, because AddProgressPoints moves _currentTier and
    // TierOld would then be read too late.
    if (const auto& events = AGame::GlobalEventAggregator())
    {
        BattlePassTierSkippedEvent skipped;
        skipped.SeasonName = SeasonName();
        skipped.BpType = UniqueID();
        skipped.TierOld = _currentTier;
        skipped.TierNew = _currentTier + 1;
        events->Trigger(skipped);
    }
    // Grants the full requirement of the tier, not the remainder, so progress already made carries
    // over. With 30 of 100 points gained, the skip adds 100 and the 30 stay on top of the next
    // threshold.
    AddProgressPoints(m_Template->GetRequiredTierPoints(_currentTier));
    return true;
}

// Entry point for the point signals. Points that arrive while the pass is locked or its listeners
// are inactive are dropped, not stored for later.
void BattlePassSeasonModule::OnAddProgressPoints(int32_t points)
{
    if (!IsBattlePassUnlocked() || !PointListenersActive())
        return;
    if (points < 0)
    {
        VDEBUG_LOG_WARNING(LogHeader::For<BattlePassSeasonModule>() + "Ignored " + std::to_string(points) +
                           " earned points of battle pass '" + UniqueID() + "': points are never taken away");
        return;
    }
    const int64_t multiplied = MultipliedBattlePassPoints(_pointsMultiplierVariable.CurrentValue(), points);
    // Clamped before narrowing, since a large multiplier can exceed 32 bits and a negative one
    // would otherwise take points away.
    const int64_t clamped = std::clamp<int64_t>(multiplied, 0, std::numeric_limits<int32_t>::max());
    AddProgressPoints(static_cast<int32_t>(clamped));
}

// Applies points exactly as given and brings everything that depends on the total up to date.
// Without save data or a template it does nothing.
void BattlePassSeasonModule::AddProgressPoints(int32_t points)
{
    const auto data = SaveData();
    if (!data || !m_Template)
        return;
    // Summed in 64 bits so that overflow can be detected: 2147483600 + 100 gives 2147483700, which
    // is then held at 2147483647.
    int64_t total = static_cast<int64_t>(data->ProgressPoints()) + points;
    if (total > std::numeric_limits<int32_t>::max() || total < 0)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<BattlePassSeasonModule>() + "Battle pass '" + UniqueID() + "' total of " +
                         std::to_string(total) + " points is out of range: it stays at the limit");
        total = std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max());
    }
    data->SetProgressPoints(static_cast<int32_t>(total));
    const int32_t previousTier = _currentTier;
    // Has to be set before the dispatch and the automatic claim below, because TryClaimReward
    // refuses tiers above _currentTier and claims up to it.
    _currentTier = m_Template->CalculateTier(total);
    if (_currentTier > previousTier)
    {
        // Dispatched once per call, even when the points cross several tiers: a jump from 2 to 5
        // sends (5, 2), so listeners must handle the range between them.
        _tierLevelUp.Dispatch(_currentTier, previousTier);
        if (m_DefaultClaimMode == BattlePassClaimMode::Auto)
            TryClaimReward(BattlePassClaimMode::Auto, -1, nullptr);
    }
    RefreshRewardNotification();
    // Sent last, when tier, claims and reward notification are already updated. Listeners get the
    // total after clamping and the points as they were passed in.
    _progressPointsChanged.Dispatch(static_cast<int32_t>(total), points);
}

// Matches by address, so an equal but separate definition object is not found. The returned
// pointer belongs to m_Tracks and must not be kept once that list is cleared or replaced.
const BattlePassTrackRecord* BattlePassSeasonModule::FindRecord(const BattlePassTrackDefinition* track) const
{
    if (track == nullptr)
        return nullptr;
    for (const auto& record : m_Tracks)
        if (record && record->TrackDefinition().get() == track)
            return record.get();
    return nullptr;
}

// A missing claimer service counts as a failed grant, which leaves the tier unclaimed for another
// try.
bool BattlePassSeasonModule::TryGrant(const RewardPtr& reward,
                                      const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData) const
{
    Engine::Ptr<Rewards::Interface::IGlobalRewardClaimer> claimer;
    return AGame::TryGetService(claimer) && claimer->TryClaim(reward, metaData, true);
}

// Common entry for the claim modes. Tiers above the current one and locked tracks are refused
// before anything is granted. A null track passes this check: the modes that span tracks need
// none, and Single rejects it later.
bool BattlePassSeasonModule::TryClaimReward(BattlePassClaimMode mode, int32_t tier, const TrackPtr& track)
{
    if (tier > _currentTier || (track && !IsTrackUnlocked(track.get())))
        return false;
    const auto metaData = m_Template ? m_Template->ClaimMetaData() : nullptr;
    TrackList claimedTracks;
    // Matters for Single, whose helper does not touch the list. The other modes clear it and fill
    // in the tracks they select.
    if (track)
        claimedTracks.push_back(track);
    MultiRewardPtr received = Engine::MakeObject<MultiRewardInstance>();
    bool claimed = false;
    switch (mode)
    {
    case BattlePassClaimMode::Single:
        claimed = TryClaimSingle(tier, track, received, metaData);
        break;
    case BattlePassClaimMode::UpToTier:
        claimed = TryClaimRewardsUpToTier(tier, track, received, claimedTracks, metaData);
        break;
    case BattlePassClaimMode::UpToTierAllTracks:
        claimed = TryClaimRewardsUpToTier(tier, nullptr, received, claimedTracks, metaData);
        break;
    case BattlePassClaimMode::All:
    case BattlePassClaimMode::UponOpen:
    case BattlePassClaimMode::Auto:
        // The tier argument is ignored here: these modes cover the tracks up to the tier reached
        // so far, which lets callers pass -1.
        claimed = TryClaimRewardsUpToTier(_currentTier, nullptr, received, claimedTracks, metaData);
        break;
    }
    // Passes on the arguments as received, so an automatic claim reaches listeners with tier -1
    // and a null track.
    if (claimed)
        _tierRewardClaimed.Dispatch(tier, track);
    if (const auto& events = AGame::GlobalEventAggregator())
    {
        BattlePassRewardClaimedEvent event;
        event.SeasonName = SeasonName();
        event.BpType = UniqueID();
        event.BpTrack = claimedTracks;
        event.Tier = tier;
        event.Reward = received ? received : Engine::MakeObject<MultiRewardInstance>();
        event.ClaimType = BattlePassClaimModeName(mode);
        events->Trigger(event);
    }
    // Comes after the helpers have recorded the claimed tiers, since the refresh counts what is
    // still unclaimed.
    RefreshRewardNotification();
    return claimed;
}

bool BattlePassSeasonModule::TryClaimSingle(int32_t tier, const TrackPtr& track, MultiRewardPtr& receivedReward,
                                            const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData)
{
    receivedReward = Engine::MakeObject<MultiRewardInstance>();
    const auto data = SaveData();
    if (tier < 0 || !track || !data || !data->IsTierClaimable(tier, track.get()))
        return false;
    const RewardPtr reward = GetTierReward(tier, track.get());
    if (!reward || !TryGrant(reward, metaData))
        return false;
    // Recorded only after the grant succeeded. Marking the tier first would lose its reward if the
    // claimer refused.
    data->SetTierRewardState(tier, true, track.get());
    receivedReward->AddReward(reward);
    return true;
}

// Grants the unclaimed rewards of tiers 0 to tier as one bundle. Both output parameters are reset
// first, so nothing from an earlier call survives, and receivedReward stays empty when the claim
// fails.
bool BattlePassSeasonModule::TryClaimRewardsUpToTier(int32_t tier, const TrackPtr& track,
                                                     MultiRewardPtr& receivedReward, TrackList& claimedTracks,
                                                     const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData)
{
    receivedReward = Engine::MakeObject<MultiRewardInstance>();
    claimedTracks.clear();
    const auto data = SaveData();
    if (tier < 0 || !data)
        return false;
    if (track && data->IsTierClaimable(tier, track.get()))
        claimedTracks.push_back(track);
    else
        for (const auto& record : m_Tracks)
            if (record && record->TrackDefinition() && data->IsTierClaimable(tier, record->TrackDefinition().get()))
                claimedTracks.push_back(record->TrackDefinition());
    auto collected = Engine::MakeObject<MultiRewardInstance>();
    // Passing false leaves out tiers claimed earlier. With tiers 0 and 1 already claimed, a claim
    // up to tier 3 collects only tiers 2 and 3.
    for (const auto& selected : claimedTracks)
        collected->AddReward(GetTierRewardsUpToTier(tier, selected.get(), false));
    // Flattened across all selected tracks, so the claimer is called once and its answer decides
    // for every tier in the bundle.
    const RewardPtr flattened = FlattenAndSimplifyCurrencies(collected);
    Engine::Ptr<Rewards::Interface::IGlobalRewardClaimer> claimer;
    if (!AGame::TryGetService(claimer))
        return false;
    if (!claimer->TryClaim(flattened, metaData, true))
        return false;
    receivedReward->AddReward(flattened);
    // Runs only after the claimer accepted the bundle. The tiers marked here need to match those
    // collected above, because a tier that was paid but not marked would be collected again by the
    // next claim.
    for (const auto& selected : claimedTracks)
        for (int32_t claimedTier = 0; claimedTier <= tier; ++claimedTier)
            if (data->IsTierClaimable(claimedTier, selected.get()))
                data->SetTierRewardState(claimedTier, true, selected.get());
    return true;
}

bool BattlePassSeasonModule::TryClaimAllRewards(MultiRewardPtr& receivedReward, TrackList& claimedTracks,
                                                const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData)
{
    return TryClaimRewardsUpToTier(_currentTier, nullptr, receivedReward, claimedTracks, metaData);
}

// Generates the reward anew on each call and sets its claimed flag from the save data. Null means
// that the track has no record; a tier out of range, without a generator or with a failed
// generation gives an empty reward instead.
BattlePassSeasonModule::RewardPtr BattlePassSeasonModule::GetTierReward(int32_t tier,
                                                                        const BattlePassTrackDefinition* track)
{
    const BattlePassTrackRecord* record = FindRecord(track);
    if (record == nullptr)
        return nullptr;
    RewardPtr reward;
    if (tier >= 0 && static_cast<size_t>(tier) < record->RewardTiers().size() && record->RewardTiers()[tier])
    {
        const auto provider = m_Template ? m_Template->RewardGeneratorContextProvider() : nullptr;
        const auto context = provider ? provider->GetContext() : nullptr;
        if (!record->RewardTiers()[tier]->TryGenerateReward(reward, true, context))
            reward = nullptr;
    }
    if (!reward)
        reward = Engine::MakeObject<Rewards::EmptyRewardInstance>();
    const auto data = SaveData();
    const BattlePassTrackData* trackData = data ? data->FindTrackData(track) : nullptr;
    reward->SetIsClaimed(trackData != nullptr && trackData->IsTierClaimed(tier));
    return reward;
}

// The range includes tier itself, and a negative tier gives an empty bundle. Without saved track
// data no tier counts as claimed, so nothing is filtered out.
BattlePassSeasonModule::MultiRewardPtr
BattlePassSeasonModule::GetTierRewardsUpToTier(int32_t tier, const BattlePassTrackDefinition* track,
                                               bool includeClaimed)
{
    auto rewards = Engine::MakeObject<MultiRewardInstance>();
    const auto data = SaveData();
    const BattlePassTrackData* trackData = data ? data->FindTrackData(track) : nullptr;
    for (int32_t current = 0; current <= tier; ++current)
    {
        if (!includeClaimed && trackData != nullptr && trackData->IsTierClaimed(current))
            continue;
        if (const RewardPtr reward = GetTierReward(current, track))
            rewards->AddReward(reward);
    }
    return rewards;
}

// The order of the checks decides the result: a locked track reports NotPurchased even for tiers
// not reached yet, and Locked is reported only on an unlocked track.
BattlePassTierState BattlePassSeasonModule::GetRewardState(int32_t tier, const BattlePassTrackDefinition* track)
{
    if (!IsTrackUnlocked(track))
        return BattlePassTierState::NotPurchased;
    if (tier > _currentTier)
        return BattlePassTierState::Locked;
    const BattlePassTrackData* trackData = TryGetTrackData(track);
    return trackData != nullptr && trackData->IsTierClaimed(tier) ? BattlePassTierState::Claimed
                                                                  : BattlePassTierState::Unclaimed;
}

bool BattlePassSeasonModule::HasUnclaimedRewards() { return GetNumberOfUnclaimedRewards() > 0; }

// Sums over the tracks up to the current tier; a track with no saved data adds nothing.
int32_t BattlePassSeasonModule::GetNumberOfUnclaimedRewards()
{
    int32_t unclaimed = 0;
    for (const auto& record : m_Tracks)
        if (record)
            if (const BattlePassTrackData* trackData = TryGetTrackData(record->TrackDefinition().get()))
                unclaimed += trackData->GetNumberOfUnclaimedTiers(_currentTier);
    return unclaimed;
}

bool BattlePassSeasonModule::IsBonusBankClaimable()
{
    // Number of bank tiers reached. With 10 track tiers, tier 9 gives 0 and tier 11 gives 2, so
    // with one bank tier paid there is still one to claim. Before the end of the track the value
    // is negative and nothing is claimable.
    const int32_t reached = _currentTier - MaxTrackTier() + 1;
    return BonusBankClaimedCount() < reached;
}

// Bundles the bank tiers that are reached but not yet paid. The reward comes from the highest
// unlocked track alone, even when lower tracks are unlocked too.
BattlePassSeasonModule::MultiRewardPtr BattlePassSeasonModule::GetBonusBankReward()
{
    auto rewards = Engine::MakeObject<MultiRewardInstance>();
    // With 10 track tiers, current tier 12 and one bank tier paid, 12 - 10 + 1 - 1 leaves 2 to
    // pay.
    const int32_t count = _currentTier - MaxTrackTier() + 1 - BonusBankClaimedCount();
    if (count <= 0)
        return rewards;
    RewardPtr bonus;
    const TrackPtr highest = GetHighestUnlockedTrack();
    if (const BattlePassTrackRecord* record = FindRecord(highest.get()); record && record->BonusBankReward())
    {
        const auto provider = m_Template ? m_Template->RewardGeneratorContextProvider() : nullptr;
        if (!record->BonusBankReward()->TryGenerateReward(bonus, true, provider ? provider->GetContext() : nullptr))
            bonus = nullptr;
    }
    if (!bonus)
        bonus = Engine::MakeObject<Rewards::EmptyRewardInstance>();
    // One copy per bank tier: a shared instance would be marked claimed by its first grant.
    for (int32_t paid = 0; paid < count; ++paid)
        rewards->AddReward(bonus->GetCopy(true));
    return rewards;
}

bool BattlePassSeasonModule::TryClaimBonusBankReward(const Engine::Ptr<Rewards::Interface::IClaimMetaData>& metaData)
{
    Engine::Ptr<Rewards::Interface::IGlobalRewardClaimer> claimer;
    if (!IsBonusBankClaimable() || !AGame::TryGetService(claimer))
        return false;
    const MultiRewardPtr reward = GetBonusBankReward();
    if (!claimer->TryClaim(FlattenAndSimplifyCurrencies(reward), metaData, true))
        return false;
    // Stores the number of bank tiers reached rather than adding to the old count. This settles
    // all tiers in the bundle at once, and happens only after the grant, so a refused claim can be
    // repeated.
    if (const auto data = SaveData())
        data->SetBonusBankClaimedCount(_currentTier - MaxTrackTier() + 1);
    if (const auto& events = AGame::GlobalEventAggregator())
    {
        BattlePassBonusBankClaimedEvent event;
        event.SeasonName = SeasonName();
        event.BpType = UniqueID();
        event.Reward = reward;
        events->Trigger(event);
    }
    return true;
}

// Null when the global data is not available or has no entry for this pass; the notification
// refreshes then do nothing.
const PassData* BattlePassSeasonModule::FindPassData() const
{
    const auto globalData = BattlePassGlobalData::Instance();
    return globalData ? globalData->TryGetPassData(ID().get()) : nullptr;
}

void BattlePassSeasonModule::RefreshRewardNotification()
{
    // The count works as a flag: seven unclaimed tiers show 1, the same as one.
    if (const PassData* passData = FindPassData(); passData && passData->NewRewardNotificationHolder)
        passData->NewRewardNotificationHolder->SetOwnNotificationsCount(HasUnclaimedRewards() ? 1 : 0);
}

void BattlePassSeasonModule::RefreshSeasonNotification()
{
    if (const PassData* passData = FindPassData(); passData && passData->NewSeasonNotification)
        passData->NewSeasonNotification->SetOwnNotificationsCount(HasSeen() ? 0 : 1);
}

// The callback has to be built the same way as in DetachPointSignals, which removes it through a
// newly built one: same object, same method, both weak.
void BattlePassSeasonModule::AttachPointSignals()
{
    for (const auto& signal : _pointListeners)
        if (signal)
            signal->AddListener(ABattlePassPointsListener::PointSignal::Callback::Bind(
                                    this, &BattlePassSeasonModule::OnAddProgressPoints)
                                    .ToWeak());
}

void BattlePassSeasonModule::DetachPointSignals()
{
    for (const auto& signal : _pointListeners)
        if (signal)
            signal->RemoveListener(ABattlePassPointsListener::PointSignal::Callback::Bind(
                                       this, &BattlePassSeasonModule::OnAddProgressPoints)
                                       .ToWeak());
    // Leaves the list empty for the next RegisterListeners call in Initialize.
    _pointListeners.clear();
}

// Prepares the module from its template and save data. The order matters: old signals are detached
// before their list is refilled, and the tier and track data are set before the notifications that
// read them.
void BattlePassSeasonModule::Initialize()
{
    _pointsMultiplierVariable.Refresh();
    DetachPointSignals();
    _pointController.emplace(m_Template ? m_Template->PointsListeners()
                                        : std::vector<Engine::Ptr<ABattlePassPointsListener>>{});
    // Fills _pointListeners with the signals that AttachPointSignals then subscribes to, so the
    // two calls cannot be swapped.
    _pointController->RegisterListeners(_pointListeners);
    AttachPointSignals();
    const auto self = SharedAs<BattlePassSeasonModule>();
    for (const auto& record : m_Tracks)
        if (record)
            record->Initialize(self);
    const auto data = SaveData();
    if (!m_Template || !data)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<BattlePassSeasonModule>() + "Battle pass '" + UniqueID() +
                         (m_Template ? "' has no saved data" : "' has no template") + ": it takes no points");
        return;
    }
    if (data->ProgressPoints() < 0)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<BattlePassSeasonModule>() + "Battle pass '" + UniqueID() +
                         "' has a negative saved total of " + std::to_string(data->ProgressPoints()) +
                         " points: it counts as 0");
        // Written back to the save data, so the repaired total is also what later additions start
        // from.
        data->SetProgressPoints(0);
    }
    // Set directly, without the level-up dispatch: tiers restored from the save data are not
    // announced as newly reached.
    _currentTier = m_Template->CalculateTier(data->ProgressPoints());
    std::vector<TrackPtr> tracks;
    for (const auto& record : m_Tracks)
        if (record)
            tracks.push_back(record->TrackDefinition());
    // Has to come before RefreshRewardNotification, which counts unclaimed tiers from this track
    // data.
    data->InitializeTrackData(tracks, *m_Template);
    // The reward notification is refreshed only while the season is in progress; the one for an
    // unseen season is refreshed in any state.
    if (const auto season = ParentSeason(); season && season->CurrentState() == SeasonState::InProgress)
        RefreshRewardNotification();
    RefreshSeasonNotification();
}

void BattlePassSeasonModule::Terminate()
{
    DetachPointSignals();
    if (_pointController)
        _pointController->UnregisterListeners();
}

// Uses a temporary controller built from the template, so dependencies can be collected before
// Initialize has created _pointController.
void BattlePassSeasonModule::PopulateDependencies(DependencySet& dependencies)
{
    if (!m_Template)
        return;
    BattlePassPointController(m_Template->PointsListeners()).PopulateDependencies(dependencies);
}

// Takes over the references that DescribeJson does not cover. A module of another type is ignored
// and leaves this one unchanged.
void BattlePassSeasonModule::ShareReferencesOf(const ASeasonModule& moduleTemplate)
{
    const auto* pass = dynamic_cast<const BattlePassSeasonModule*>(&moduleTemplate);
    if (pass == nullptr)
        return;
    m_Template = pass->m_Template;
    m_VisualBundle = pass->m_VisualBundle;
    m_UnlockRequirement = pass->m_UnlockRequirement;
    m_Tracks.clear();
    // Records are copied while the other references are shared, because Initialize hands each
    // record its owning module; a shared record would be initialized for several modules. Null
    // entries are kept, so positions match the template's.
    for (const auto& record : pass->m_Tracks)
        m_Tracks.push_back(record ? std::make_shared<BattlePassTrackRecord>(*record) : nullptr);
}

void BattlePassSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    UniqueSeasonModule::ReadFields(fields, context);
    context.ReadReference(fields, "_Template", m_Template);
    // Read into a local list and moved over only when ReadArray succeeds, so otherwise the tracks
    // held before stay in place.
    std::vector<Engine::Ptr<BattlePassTrackRecord>> tracks;
    if (context.ReadArray(fields, "_Tracks", [&tracks, &context](const Engine::Json& element, int) {
            auto record = std::make_shared<BattlePassTrackRecord>();
            record->ReadFields(element, context);
            tracks.push_back(std::move(record));
        }))
        m_Tracks = std::move(tracks);
    context.Read(fields, "_DefaultClaimMode", m_DefaultClaimMode);
    context.ReadReference(fields, "_VisualBundle", m_VisualBundle);
    context.ReadPolymorphic(fields, "_UnlockRequirement", m_UnlockRequirement);
}

// Besides the base members only the claim mode is described. The template, tracks, visual bundle
// and unlock requirement come from ReadFields or ShareReferencesOf, so a new reference member has
// to be added there.
void BattlePassSeasonModule::DescribeJson(Serialization::JsonDescription<BattlePassSeasonModule>& json)
{
    json.Base<UniqueSeasonModule>();
    json.Member("_DefaultClaimMode", &BattlePassSeasonModule::m_DefaultClaimMode);
}

} // namespace Vesk::Seasonality
