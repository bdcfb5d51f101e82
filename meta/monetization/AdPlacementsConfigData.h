#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront::Entities::Monetization
{

/// The rules of one advert placement.
class AdPlacementsConfigDataEntry
{
public:
    std::string m_PlacementID;
    /// Missing: unlocked.
    Engine::Ptr<Vesk::Conditions::ICondition> m_UnlockCondition;
    /// Missing: may show.
    Engine::Ptr<Vesk::Conditions::ICondition> m_ShowCondition;
    /// Below 0: always.
    float m_ChanceToShow = -1.0f;
    /// Below 1: no limit.
    int32_t m_MaxUseStreak = 0;
    int32_t m_UsageCooldownInSeconds = 0;
    int32_t m_UsageCooldownInMatches = 0;
};

/// The per-placement rules; entries are found by exact placement id, the first match winning.
class AdPlacementsConfigData : public Engine::ScriptableObject
{
public:
    std::vector<AdPlacementsConfigDataEntry> m_Entries;

    /// The first entry of the id, or null.
    const AdPlacementsConfigDataEntry* Find(const std::string& placementID) const;

    /// Reads "_Entries"; an entry without a placement id is reported and left out.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront::Entities::Monetization
