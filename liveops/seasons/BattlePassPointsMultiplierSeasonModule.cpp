/*
 * Puts a multiplier on the points of each listed battle pass when the module's window opens and
 * takes it off when the window closes.
 */
#include "liveops/seasons/BattlePassPointsMultiplierSeasonModule.h"

#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/BattlePassSeasonModule.h"

namespace Vesk::Seasonality
{

void BattlePassPointsMultiplierSeasonModule::OnStateChanged(bool isActive)
{
    // Removal finds the modifier by this key, so the ID must be the same when the window closes as
    // when it opened. A module without an ID uses the fixed UNDEFINED_ID.
    const std::string key = ID() ? ID()->SaveID() : std::string(UNDEFINED_ID);
    for (const auto& id : m_BattlePassModuleIDs)
    {
        Engine::Ptr<BattlePassSeasonModule> pass;
        // Empty identifiers and passes that the parent season does not have are skipped; the rest
        // of the list is still handled.
        if (!id || !TryGetModule<BattlePassSeasonModule>(id.get(), pass))
            continue;
        if (isActive)
            pass->PointsMultiplierVariable().SetModifier(key, static_cast<float>(m_PointsMultiplier),
                                                         Modifiers::FloatModifierType::Multiplier);
        else
            pass->PointsMultiplierVariable().RemoveModifier(key);
    }
    // Called last, so the modifiers have already changed when the base class handles the new
    // state.
    TimedSeasonModule::OnStateChanged(isActive);
}

void BattlePassPointsMultiplierSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TimedSeasonModule::ReadFields(fields, context);
    context.Read(fields, "_PointsMultiplier", m_PointsMultiplier);
    context.ReadReferenceList(fields, "_BattlePassModuleIDs", m_BattlePassModuleIDs,
                              Engine::AssetLoadContext::EmptyEntries::Drop);
}

void BattlePassPointsMultiplierSeasonModule::DescribeJson(
    Serialization::JsonDescription<BattlePassPointsMultiplierSeasonModule>& json)
{
    json.Base<TimedSeasonModule>();
    json.Member("_PointsMultiplier", &BattlePassPointsMultiplierSeasonModule::m_PointsMultiplier);
    json.Member("_BattlePassModuleIDs", &BattlePassPointsMultiplierSeasonModule::m_BattlePassModuleIDs).Replace();
}

} // namespace Vesk::Seasonality
