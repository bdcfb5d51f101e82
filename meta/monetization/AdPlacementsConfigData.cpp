/*
 * Turns the "_Entries" array of an asset into a list of placement rules and answers lookups by a
 * linear scan of it. Find hands out pointers into that list, so a pointer must not be kept across
 * another ReadFields, which clears and refills it.
 */
#include "meta/monetization/AdPlacementsConfigData.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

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
    // Read in place, into a list sized first: releasing the asset resets the conditions there.
    if (const auto entries = fields.find("_Entries"); entries != fields.end() && entries->is_array())
    {
        // Reached only for an array, so a missing or mistyped "_Entries" leaves the earlier list
        // standing.
        m_Entries.clear();
        m_Entries.reserve(entries->size());
    }
    context.ReadArray(fields, "_Entries", [this, &context](const Engine::Json& element, int) {
        AdPlacementsConfigDataEntry& entry = m_Entries.emplace_back();
        // The entry is already in the list when its id is checked; ids "a", "" and "b" end as the
        // two entries a and b.
        if (!context.Read(element, "_PlacementID", entry.m_PlacementID) || entry.m_PlacementID.empty())
        {
            // This ends the life of `entry`, so the return below must come before the remaining
            // reads.
            m_Entries.pop_back();
            context.Error("_PlacementID", "an entry needs its placement id; left out");
            return;
        }
        context.ReadPolymorphic(element, "_UnlockCondition", entry.m_UnlockCondition);
        context.ReadPolymorphic(element, "_ShowCondition", entry.m_ShowCondition);
        context.Read(element, "_ChanceToShow", entry.m_ChanceToShow);
        context.Read(element, "_MaxUseStreak", entry.m_MaxUseStreak);
        context.Read(element, "_UsageCooldownInSeconds", entry.m_UsageCooldownInSeconds);
        context.Read(element, "_UsageCooldownInMatches", entry.m_UsageCooldownInMatches);
    });
}

} // namespace Cogfront::Entities::Monetization
