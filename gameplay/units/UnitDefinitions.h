#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "integrations/api/AnalyticsID.h"
#include "integrations/api/IAnalyticsIdentifiable.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class AFunction;
class AHitModifier;

/// How a ranged unit's damage is spread over its shots (authored; the battle does not read it).
enum class AttackDamageType : int32_t
{
    Distributed = 0,
    PerAttack = 1,
};

/// How a stat grows with the unit's level: a function of the level that multiplies the base value.
class UnitStatScalingPreset : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    const Engine::Ptr<AFunction>& ScalingFunction() const { return m_ScalingFunction; }
    void SetScalingFunction(Engine::Ptr<AFunction> function) { m_ScalingFunction = std::move(function); }
    /// The function at `level` times `baseValue`; without a function the base value itself.
    float GetValueForLevel(int32_t level, float baseValue) const;
    /// Reads "_ScalingFunction" (inline).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AFunction> m_ScalingFunction;
};

/// A unit kind: base stats, their growth by level, speeds, range, the hit modifiers of every hit and the template
/// the spawner copies.
class AUnitDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition,
                        public Vesk::Analytics::UniqueID::IAnalyticsIdentifiable
{
public:
    /// The tolerance of attack ranges after a wind-up.
    static constexpr float RANGE_HEURISTIC = 0.5f;
    static constexpr float DEFAULT_UNIT_HP = 10.0f;
    static constexpr float DEFAULT_UNIT_DPS = 10.0f;

    const std::string& AnalyticsID() const override { return m_AnalyticsID.ID(); }
    void SetAnalyticsID(std::string analyticsID) override { m_AnalyticsID.SetID(std::move(analyticsID)); }
    /// The asset's name.
    std::string AnalyticsName() const override { return Name(); }

    const std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>& Visual() const { return m_Visual; }
    /// The template of the unit's scene object.
    const Engine::Ptr<Engine::Prefab>& ControllerTemplate() const { return m_ControllerTemplate; }
    void SetControllerTemplate(Engine::Ptr<Engine::Prefab> prefab) { m_ControllerTemplate = std::move(prefab); }

    float BaseHealth = 10.0f;
    Engine::Ptr<UnitStatScalingPreset> HealthLevelScaling;
    float BaseDamage = 5.0f;
    Engine::Ptr<UnitStatScalingPreset> DamageLevelScaling;
    float PowerMultiplier = 1.0f;
    /// Attacks per second.
    float AttackSpeed = 0.0f;
    float MovementSpeed = 0.0f;
    /// World units.
    float AttackRange = 0.0f;
    std::vector<Engine::Ptr<AHitModifier>> HitModifiers;
    AttackDamageType ProjectileDamageType = AttackDamageType::Distributed;

    float AttackRangeSqr() const { return AttackRange * AttackRange; }
    float GetHealthByLevel(int32_t level) const;
    float GetDamageByLevel(int32_t level) const;
    /// Strength against a unit of 10 health and 10 damage per second, from the base values.
    float UnitPower() const { return CalculateUnitPower(); }
    float CalculateUnitPower() const;

    /// Reads "_AnalyticsID" ({"_ID": text}), "_Visual", "_ControllerTemplate", the stats and their scalings,
    /// "_HitModifiers" (inline) and "_ProjectileDamageType"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Vesk::Analytics::UniqueID::AnalyticsID m_AnalyticsID;
    std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle> m_Visual;
    Engine::Ptr<Engine::Prefab> m_ControllerTemplate;
};

/// A unit that fights in melee (or over an area); also what an unknown saved unit kind reads as.
class MeleeUnitDefinition final : public AUnitDefinition
{
};

/// A unit that shoots, with an optional shot limit per team and a melee fallback.
class RangedUnitDefinition final : public AUnitDefinition
{
public:
    /// The projectile template.
    Engine::Ptr<Engine::Prefab> Projectile;
    bool LimitAmmoForPlayer = false;
    bool LimitAmmoForEnemy = false;
    int32_t MaxShots = 0;
    float BaseMeleeDamage = 5.0f;
    Engine::Ptr<UnitStatScalingPreset> MeleeDamageLevelScaling;
    float MeleeAttackSpeed = 0.0f;
    float MeleeAttackRange = 0.0f;

    bool LimitAmmo() const { return LimitAmmoForPlayer || LimitAmmoForEnemy; }
    float MeleeAttackRangeSqr() const { return MeleeAttackRange * MeleeAttackRange; }
    float GetMeleeDamageByLevel(int32_t level) const;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// A role in a world's enemy line-up, filled by the world's own definition or by `DefaultUnit`.
class UnitID final : public Vesk::Saving::DefinitionTranslation::SavedDefinition
{
public:
    const Engine::Ptr<AUnitDefinition>& DefaultUnit() const { return m_DefaultUnit; }
    void SetDefaultUnit(Engine::Ptr<AUnitDefinition> unit) { m_DefaultUnit = std::move(unit); }
    /// Reads "_DefaultUnit" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AUnitDefinition> m_DefaultUnit;
};

/// Every unit kind, translated to and from saved identifiers; unknown ones read as invalid melee kinds.
class UnitDefinitionsTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<AUnitDefinition, MeleeUnitDefinition,
                                                                         UnitDefinitionsTranslator>
{
public:
    using DefinitionType = AUnitDefinition;
};

/// Every unit role, translated to and from saved identifiers.
class UnitIDTranslator final
    : public Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<UnitID, UnitIDTranslator>
{
public:
    using DefinitionType = UnitID;
};

} // namespace Cogfront
