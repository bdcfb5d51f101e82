#include "meta/monetization/AdPlacementsConfigData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Monetization
{

const AdPlacementsConfigDataEntry* AdPlacementsConfigData::Find(const std::string& placementID) const
{
    for (const auto& entry : m_Entries)
        if (entry.m_PlacementID == placementID)
            return &entry;
    return nullptr;
}

void AdPlacementsConfigData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::vector<AdPlacementsConfigDataEntry> entries;
    const bool read = context.ReadArray(fields, "_Entries", [&entries, &context](const Engine::Json& element, int) {
        AdPlacementsConfigDataEntry entry;
        if (!context.Read(element, "_PlacementID", entry.m_PlacementID) || entry.m_PlacementID.empty())
        {
            context.Error("_PlacementID", "an entry needs its placement id; left out");
            return;
        }
        context.ReadPolymorphic(element, "_UnlockCondition", entry.m_UnlockCondition);
        context.ReadPolymorphic(element, "_ShowCondition", entry.m_ShowCondition);
        context.Read(element, "_ChanceToShow", entry.m_ChanceToShow);
        context.Read(element, "_MaxUseStreak", entry.m_MaxUseStreak);
        context.Read(element, "_UsageCooldownInSeconds", entry.m_UsageCooldownInSeconds);
        context.Read(element, "_UsageCooldownInMatches", entry.m_UsageCooldownInMatches);
        entries.push_back(std::move(entry));
    });
    if (read)
        m_Entries = std::move(entries);
}

} // namespace Cogfront::Entities::Monetization
