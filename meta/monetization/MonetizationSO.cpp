/*
 * Holds one use record per placement id in an ordered map and passes each question or change on to
 * that record. Lookups by id go through Record, so a first mention of an id, even in a query, adds
 * a zeroed entry. The methods that change a record mark the whole object dirty afterwards, and the
 * save follows at the end of the frame. DescribeJson names what is written.
 */
#include "meta/monetization/MonetizationSO.h"

#include "data/serialization/JsonDescription.h"

namespace Cogfront::Entities::Monetization
{

// The pointer needs no null check because TryGetAdPlacementData sets it on both paths. The
// reference stays good while other ids are added, since std::map does not move its nodes.
AdPlacementsUseData& MonetizationSO::Record(const std::string& placementId)
{
    AdPlacementsUseData* useData = nullptr;
    TryGetAdPlacementData(placementId, useData);
    return *useData;
}

bool MonetizationSO::TryGetAdPlacementData(const std::string& placementId, AdPlacementsUseData*& useData)
{
    auto found = _adPlacementsData.find(placementId);
    if (found == _adPlacementsData.end())
    {
        // Asking IsCooldownActive about an unseen id therefore leaves one new entry and a dirty
        // object.
        found = _adPlacementsData.emplace(placementId, AdPlacementsUseData()).first;
        SetDirty(DirtyFlag::OnEndOfFrame);
    }
    useData = &found->second;
    return true;
}

void MonetizationSO::StartCooldown(const std::string& placementId, int32_t cooldownInSeconds, int32_t cooldownStartRuns,
                                   int32_t cooldownRuns)
{
    Record(placementId).StartCooldown(cooldownInSeconds, cooldownStartRuns, cooldownRuns);
    // Marked like every other change, so a quit before the next save keeps the cooldown.
    SetDirty(DirtyFlag::OnEndOfFrame);
}

bool MonetizationSO::IsCooldownActive(const std::string& placementId) { return Record(placementId).IsCooldownActive(); }

void MonetizationSO::IncrementPlacementUse(const std::string& placementId, int32_t maxUseStreak,
                                           int32_t cooldownInSeconds, int32_t cooldownStartRuns, int32_t cooldownRuns)
{
    AdPlacementsUseData& record = Record(placementId);
    record.IncrementPlacementUse(maxUseStreak);
    record.StartCooldown(cooldownInSeconds, cooldownStartRuns, cooldownRuns);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

bool MonetizationSO::IsMaxStreakPlacementUseReached(const std::string& placementId)
{
    return Record(placementId).IsMaxStreakPlacementUseReached();
}

void MonetizationSO::ResetUseStreak(const std::string& placementId, int32_t maxUseStreak)
{
    Record(placementId).ResetUseStreak(maxUseStreak);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void MonetizationSO::ResetAllUseStreak()
{
    // A limit of -1 blocks nothing until a later use or reset records a new one. Cooldowns are not
    // touched here.
    for (auto& [placementId, record] : _adPlacementsData)
        record.ResetUseStreak(-1);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void MonetizationSO::SetLastRemoveAdsOfferedRunCount(int32_t count)
{
    _lastRemoveAdsOfferedRunCount = count;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void MonetizationSO::DescribeJson(Vesk::Serialization::JsonDescription<MonetizationSO>& json)
{
    // The member strings are keys in the saved JSON, so renaming one cuts it off from values
    // already saved.
    json.Base<APersistentVariableSaveObjectDirty>();
    json.Member("_adPlacementsData", &MonetizationSO::_adPlacementsData).Replace();
    json.Member("_lastRemoveAdsOfferedRunCount", &MonetizationSO::_lastRemoveAdsOfferedRunCount);
}

} // namespace Cogfront::Entities::Monetization
