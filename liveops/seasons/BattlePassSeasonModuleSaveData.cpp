/*
 * Changes and queries the saved progress of one pass. Methods that alter a member finish with
 * MarkDirty, which schedules the save. Reads and writes of track data share one lookup,
 * FindTrackData, so both reach the same entry. On fresh data InitializeTrackData comes first: it
 * sets the tier count that AddUnlockedTrack later gives to new entries.
 */
#include "liveops/seasons/BattlePassSeasonModuleSaveData.h"

#include <utility>

#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/BattlePassSeasonTemplate.h"

namespace Vesk::Seasonality
{

void BattlePassSeasonModuleSaveData::MarkDirty() { SetDirty(Saving::Dirty::DirtyFlag::OnEndOfFrame); }

// Stores the new total as given, without adding to the old one or limiting it; the caller does the
// sum.
void BattlePassSeasonModuleSaveData::SetProgressPoints(int32_t points)
{
    _progressPoints = points;
    MarkDirty();
}

void BattlePassSeasonModuleSaveData::SetBonusBankClaimedCount(int32_t count)
{
    _bonusBankClaimedCount = count;
    MarkDirty();
}

void BattlePassSeasonModuleSaveData::SetHasSeen(bool seen)
{
    _hasSeen = seen;
    MarkDirty();
}

void BattlePassSeasonModuleSaveData::InitializeTrackData(
    const std::vector<Engine::Ptr<BattlePassTrackDefinition>>& tracks,
    const BattlePassSeasonTemplate& battlePassTemplate)
{
    // Set before the loop because new entries take their tier count from it.
    _maxTier = battlePassTemplate.TotalTrackTiers();
    for (const auto& track : tracks)
    {
        if (!track)
            continue;
        // The OR only ever adds an unlock: a bought track stays unlocked although its definition
        // is not unlocked by default.
        if (BattlePassTrackData* data = MutableTrackData(track.get()))
            data->IsUnlocked = data->IsUnlocked || track->UnlockedByDefault();
        else
            _trackData.emplace(track, BattlePassTrackData(_maxTier, track->UnlockedByDefault()));
    }
    MarkDirty();
}

const BattlePassTrackData* BattlePassSeasonModuleSaveData::FindTrackData(const BattlePassTrackDefinition* track) const
{
    if (track == nullptr)
        return nullptr;
    // The keys are owning pointers and the caller has a raw one, so this scans and compares
    // addresses; two definitions with equal contents remain different tracks.
    for (const auto& [key, data] : _trackData)
        if (key.get() == track)
            return &data;
    return nullptr;
}

BattlePassTrackData* BattlePassSeasonModuleSaveData::MutableTrackData(const BattlePassTrackDefinition* track)
{
    // Casting const away is valid because this method is itself non-const, so the entry belongs to
    // a mutable map.
    return const_cast<BattlePassTrackData*>(std::as_const(*this).FindTrackData(track));
}

bool BattlePassSeasonModuleSaveData::IsTrackUnlocked(const BattlePassTrackDefinition* track) const
{
    const BattlePassTrackData* data = FindTrackData(track);
    return data != nullptr && data->IsUnlocked;
}

void BattlePassSeasonModuleSaveData::AddUnlockedTrack(const Engine::Ptr<BattlePassTrackDefinition>& track)
{
    if (!track)
        return;
    if (BattlePassTrackData* data = MutableTrackData(track.get()))
        data->IsUnlocked = true;
    else
        _trackData.emplace(track, BattlePassTrackData(_maxTier, true));
    MarkDirty();
}

bool BattlePassSeasonModuleSaveData::IsTierClaimable(int32_t tier, const BattlePassTrackDefinition* track) const
{
    const BattlePassTrackData* data = FindTrackData(track);
    // Does not test whether the player has reached the tier; a tier beyond the stored claim list
    // counts as unclaimed.
    return data != nullptr && data->IsUnlocked && tier >= 0 && !data->IsTierClaimed(tier);
}

void BattlePassSeasonModuleSaveData::SetTierRewardState(int32_t tier, bool claimed,
                                                        const BattlePassTrackDefinition* track)
{
    // A track without data gets no entry here, so the claim is not recorded and nothing is marked
    // for saving.
    if (BattlePassTrackData* data = MutableTrackData(track))
    {
        data->SetTierClaimed(tier, claimed);
        MarkDirty();
    }
}

void BattlePassSeasonModuleSaveData::DescribeJson(Serialization::JsonDescription<BattlePassSeasonModuleSaveData>& json)
{
    json.Base<ASeasonModuleSaveData>();
    json.Member("_progressPoints", &BattlePassSeasonModuleSaveData::_progressPoints);
    json.Member("_trackData", &BattlePassSeasonModuleSaveData::_trackData).Replace();
    json.Member("_bonusBankClaimedCount", &BattlePassSeasonModuleSaveData::_bonusBankClaimedCount);
    json.Member("_hasSeen", &BattlePassSeasonModuleSaveData::_hasSeen);
    json.Member("_maxTier", &BattlePassSeasonModuleSaveData::_maxTier);
}

} // namespace Vesk::Seasonality
