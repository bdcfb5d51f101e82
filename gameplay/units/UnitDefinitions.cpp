/*
 * Loads unit kinds from asset fields and works out their level-dependent stats and their power.
 * Each ReadFields calls its base first and then reads its own fields, reporting values outside the
 * checked ranges to the load context. Health, damage and melee damage go through ScaledUnitStat,
 * which passes the base value to the stat's own scaling preset, so each can grow along a different
 * curve. Attack speeds, movement speed and ranges are used as authored, whatever the level.
 */
#include "gameplay/units/UnitDefinitions.h"

#include "gameplay/battle/Attacks.h"
#include "gameplay/utils/functions/AFunction.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Cogfront
{
namespace
{

float ScaledUnitStat(const Engine::Ptr<UnitStatScalingPreset>& scaling, int32_t level, float baseValue)
{
    // A stat without a preset stays at its base value on every level.
    return scaling ? scaling->GetValueForLevel(level, baseValue) : baseValue;
}

} // namespace

float UnitStatScalingPreset::GetValueForLevel(int32_t level, float baseValue) const
{
    // The function gives a factor, not the stat: if it yields 1.5 at level 3, a base of 10 becomes
    // 15.
    return m_ScalingFunction ? m_ScalingFunction->Evaluate(static_cast<float>(level)) * baseValue : baseValue;
}

void UnitStatScalingPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_ScalingFunction", m_ScalingFunction);
}

float AUnitDefinition::GetHealthByLevel(int32_t level) const
{
    return ScaledUnitStat(HealthLevelScaling, level, BaseHealth);
}

float AUnitDefinition::GetDamageByLevel(int32_t level) const
{
    return ScaledUnitStat(DamageLevelScaling, level, BaseDamage);
}

float AUnitDefinition::CalculateUnitPower() const
{
    // Health and damage per second are each taken relative to the default unit and multiplied: 20
    // health, 5 damage and 2 attacks a second give (20 / 10) * (10 / 10) = 2 at a multiplier of 1.
    // An attack speed or base damage of 0 makes the power 0.
    return PowerMultiplier * (BaseHealth / DEFAULT_UNIT_HP) * (BaseDamage * AttackSpeed / DEFAULT_UNIT_DPS);
}

void AUnitDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    m_AnalyticsID.Read(fields, "_AnalyticsID", context);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
    context.ReadReference(fields, "_ControllerTemplate", m_ControllerTemplate);
    context.ReadNonNegative(fields, "_BaseHealth", BaseHealth);
    context.ReadReference(fields, "_HealthLevelScaling", HealthLevelScaling);
    context.ReadNonNegative(fields, "_BaseDamage", BaseDamage);
    context.ReadReference(fields, "_DamageLevelScaling", DamageLevelScaling);
    // Read into a copy, so a value above 3 is reported and leaves the present multiplier in place;
    // 3 itself is accepted.
    float multiplier = PowerMultiplier;
    if (context.ReadNonNegative(fields, "_PowerMultiplier", multiplier))
    {
        if (multiplier > 3.0f)
            context.Error("_PowerMultiplier", "must be from 0 to 3");
        else
            PowerMultiplier = multiplier;
    }
    context.ReadNonNegative(fields, "_AttackSpeed", AttackSpeed);
    context.ReadNonNegative(fields, "_MovementSpeed", MovementSpeed);
    context.ReadNonNegative(fields, "_AttackRange", AttackRange);
    context.ReadPolymorphicList(fields, "_HitModifiers", HitModifiers);
    // Read as a plain number and cast only once it is known to be 0 or 1, so the enum does not
    // take on a value without a name.
    int32_t damageType = static_cast<int32_t>(ProjectileDamageType);
    if (context.Read(fields, "_ProjectileDamageType", damageType))
    {
        if (damageType == 0 || damageType == 1)
            ProjectileDamageType = static_cast<AttackDamageType>(damageType);
        else
            context.Error("_ProjectileDamageType", "must be 0 (Distributed) or 1 (PerAttack)");
    }
}

float RangedUnitDefinition::GetMeleeDamageByLevel(int32_t level) const
{
    // Melee damage has its own base and curve, so raising the shot damage leaves the fallback
    // strikes as they are.
    return ScaledUnitStat(MeleeDamageLevelScaling, level, BaseMeleeDamage);
}

void RangedUnitDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUnitDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_Projectile", Projectile);
    context.Read(fields, "_LimitAmmoForPlayer", LimitAmmoForPlayer);
    context.Read(fields, "_LimitAmmoForEnemy", LimitAmmoForEnemy);
    // The count matters only for a team whose ammo limit is switched on; otherwise the unit keeps
    // shooting.
    context.ReadNonNegative(fields, "_MaxShots", MaxShots);
    context.ReadNonNegative(fields, "_BaseMeleeDamage", BaseMeleeDamage);
    context.ReadReference(fields, "_MeleeDamageLevelScaling", MeleeDamageLevelScaling);
    context.ReadNonNegative(fields, "_MeleeAttackSpeed", MeleeAttackSpeed);
    context.ReadNonNegative(fields, "_MeleeAttackRange", MeleeAttackRange);
}

void UnitID::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_DefaultUnit", m_DefaultUnit);
}

} // namespace Cogfront
