#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"
#include "meta/monetization/AdPlacementsUseData.h"

namespace Cogfront::Entities::Monetization
{

/// The saved use of the advert placements, by placement id, and the games-played count at which the removal of
/// adverts was last offered. Every change marks it dirty for the end of the frame.
class MonetizationSO final
    : public Vesk::DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    using PlacementsData = std::map<std::string, AdPlacementsUseData>;

    /// Always true: a missing record is made (all zeros) and the object marked dirty.
    bool TryGetAdPlacementData(const std::string& placementId, AdPlacementsUseData*& useData);
    void StartCooldown(const std::string& placementId, int32_t cooldownInSeconds, int32_t cooldownStartRuns,
                       int32_t cooldownRuns);
    bool IsCooldownActive(const std::string& placementId);
    void IncrementPlacementUse(const std::string& placementId, int32_t maxUseStreak, int32_t cooldownInSeconds,
                               int32_t cooldownStartRuns, int32_t cooldownRuns);
    bool IsMaxStreakPlacementUseReached(const std::string& placementId);
    void ResetUseStreak(const std::string& placementId, int32_t maxUseStreak);
    /// Every streak to 0 and every recorded limit to -1.
    void ResetAllUseStreak();
    int32_t LastRemoveAdsOfferedRunCount() const { return _lastRemoveAdsOfferedRunCount; }
    void SetLastRemoveAdsOfferedRunCount(int32_t count);
    const PlacementsData& AdPlacementsData() const { return _adPlacementsData; }

    static void DescribeJson(Vesk::Serialization::JsonDescription<MonetizationSO>& json);

private:
    AdPlacementsUseData& Record(const std::string& placementId);

    PlacementsData _adPlacementsData;
    int32_t _lastRemoveAdsOfferedRunCount = 0;
};

/// The persistent variable of the placement use; a fresh save holds an empty record set.
class MonetizationDataVariable final
    : public Vesk::DataStructures::Variables::PersistentVariables::APersistentVariableDirty<MonetizationSO>
{
protected:
    Engine::Ptr<MonetizationSO> GetDefaultValue() override { return Engine::MakeObject<MonetizationSO>(); }
};

} // namespace Cogfront::Entities::Monetization
