/*
 * Reads the battle pass entries from an asset and looks them up by module identifier.
 */
#include "liveops/seasons/BattlePassGlobalData.h"
#include "platform/json/Json.h"

namespace Vesk::Seasonality
{

// Gives an empty list when there is no translator instance, so callers need no check of their own.
std::vector<Engine::Ptr<BattlePassTrackDefinition>> PassData::GetAllTrackDefinitions()
{
    const auto translator = BattlePassTrackDefinitionTranslator::Instance();
    return translator ? translator->Definitions() : std::vector<Engine::Ptr<BattlePassTrackDefinition>>{};
}

// Compares identifiers by address, not by name, so `id` must be the same object the entry refers
// to. The result points into m_PassData and is valid only until SetPassData or ReadFields changes
// the list.
const PassData* BattlePassGlobalData::TryGetPassData(const SeasonModuleID* id) const
{
    if (id == nullptr)
        return nullptr;
    for (const PassData& entry : m_PassData)
        if (entry.SeasonModuleID.get() == id)
            return &entry;
    return nullptr;
}

// Keeps the order of the entries, with repeated or null identifiers included.
std::vector<Engine::Ptr<SeasonModuleID>> BattlePassGlobalData::SeasonModuleIDs() const
{
    std::vector<Engine::Ptr<SeasonModuleID>> ids;
    ids.reserve(m_PassData.size());
    for (const PassData& entry : m_PassData)
        ids.push_back(entry.SeasonModuleID);
    return ids;
}

void BattlePassGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    // Read in place, into a list sized first: the database empties a reference there when its asset fails later.
    if (const auto passData = fields.find("_PassData"); passData != fields.end() && passData->is_array())
    {
        // Without a "_PassData" array the present list is kept.
        m_PassData.clear();
        m_PassData.reserve(passData->size());
    }
    context.ReadArray(fields, "_PassData", [this, &context](const Engine::Json& element, int) {
        // The references handed to the context below are members of this entry. The reserve above
        // covers every element, so adding later entries does not move earlier ones.
        PassData& entry = m_PassData.emplace_back();
        context.ReadReference(element, "_SeasonModuleID", entry.SeasonModuleID);
        context.ReadReference(element, "_NewSeasonNotification", entry.NewSeasonNotification);
        context.ReadReference(element, "_NewRewardNotificationHolder", entry.NewRewardNotificationHolder);
        context.ReadReferenceList(element, "_TrackDefinitions", entry.TrackDefinitions,
                                  Engine::AssetLoadContext::EmptyEntries::Drop);
    });
}

} // namespace Vesk::Seasonality
