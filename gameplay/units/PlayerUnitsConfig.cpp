/*
 * Loads unit records and pricing presets from JSON and looks up a record by its unit definition.
 * Records are filled directly inside the list because their references are resolved after reading,
 * and `GetRecord` hands out pointers into that same list, so such a pointer must not be kept
 * across another read.
 */
#include "gameplay/units/PlayerUnitsConfig.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/utils/functions/AFunction.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void UnitPricingPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Pricing", m_Pricing);
}

// Matches by address and returns the first hit. Callers must handle null, which comes back after
// an error is logged.
const PlayerUnitRecord* PlayerUnitsConfig::GetRecord(const AUnitDefinition* unitDefinition) const
{
    for (const PlayerUnitRecord& record : m_Records)
        if (record.UnitDefinition.get() == unitDefinition)
            return &record;
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<PlayerUnitsConfig>() + "Pricing entry not found for unit definition: " +
                     (unitDefinition != nullptr ? unitDefinition->Name() : std::string("null")));
    return nullptr;
}

void PlayerUnitsConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    // Read in place: the references resolve later into these records (a failed load releases them there), so the
    // list is reserved up front and never grows past it.
    if (const auto found = fields.find("_Records"); found != fields.end() && found->is_array())
    {
        // Emptying first keeps a repeated read from appending to the old records and outgrowing
        // the reserved space.
        m_Records.clear();
        m_Records.reserve(found->size());
    }
    context.ReadArray(fields, "_Records", [this, &context](const Engine::Json& element, int) {
        PlayerUnitRecord& record = m_Records.emplace_back();
        context.ReadReference(element, "_UnitDefinition", record.UnitDefinition);
        context.ReadReference(element, "_UnitPricingPreset", record.UnitPricingPreset);
        // Read into a local so that a rejected value never reaches the record: a start level of 0
        // reports an error and the record keeps its default. Accepting 0 would leave a unit marked
        // as unlocked by default locked.
        int32_t startLevel = record.StartLevel;
        if (context.Read(element, "_StartLevel", startLevel))
        {
            if (startLevel < 1)
                context.Error("_StartLevel", "must be 1 or more: level 0 is locked");
            else
                record.StartLevel = startLevel;
        }
        context.Read(element, "_IsUnlockedByDefault", record.IsUnlockedByDefault);
        context.Read(element, "_OverrideUnlockCost", record.OverrideUnlockCost);
        context.ReadNonNegative(element, "_UnlockCostOverride", record.UnlockCostOverride);
    });
}

} // namespace Cogfront
