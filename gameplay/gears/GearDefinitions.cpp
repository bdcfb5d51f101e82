/*
 * Loads the action and modifier gear definitions from JSON, each reading the shared base fields
 * first and then its own through the load context.
 */
#include "gameplay/gears/GearDefinitions.h"

#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/AGearSpeedModifier.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

void ActionGearDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseGearDefinition::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_BaseDurationToSpawn", m_BaseDurationToSpawn);
    // A value of 0 means no rest at all, as ActionGearController enters its cooldown only for
    // values above 0.
    context.ReadNonNegative(fields, "_CooldownAfterTrigger", m_CooldownAfterTrigger);
    context.ReadPolymorphicList(fields, "_Actions", m_Actions);
}

void ModifierGearDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseGearDefinition::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Modifier", m_Modifier);
    context.Read(fields, "_UseMultiplierTemplate", m_UseMultiplierTemplate);
}

} // namespace Cogfront
