#pragma once

#include <vector>

#include "gameplay/gears/ABaseGearDefinition.h"

namespace Cogfront
{

class AGearAction;
class AGearSpeedModifier;

/// The motor of the machine.
class SourceGearDefinition final : public ABaseGearDefinition
{
public:
    bool IsUnlocked() const override { return true; }
};

/// A gear that fills up over its steps and fires its actions.
class ActionGearDefinition final : public ABaseGearDefinition
{
public:
    /// "_BaseDurationToSpawn": seconds to fill at the base step rate (5).
    float BaseDurationToSpawn() const { return m_BaseDurationToSpawn; }
    void SetBaseDurationToSpawn(float seconds) { m_BaseDurationToSpawn = seconds; }
    /// "_CooldownAfterTrigger": seconds the gear rests after firing (0).
    float CooldownAfterTrigger() const { return m_CooldownAfterTrigger; }
    void SetCooldownAfterTrigger(float seconds) { m_CooldownAfterTrigger = seconds; }
    /// "_Actions", in firing order.
    const std::vector<Engine::Ptr<AGearAction>>& Actions() const { return m_Actions; }
    void SetActions(std::vector<Engine::Ptr<AGearAction>> actions) { m_Actions = std::move(actions); }

    bool IsUnlocked() const override { return true; }
    /// Reads the base fields, the two durations (0 or more) and "_Actions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_BaseDurationToSpawn = 5.0f;
    float m_CooldownAfterTrigger = 0.0f;
    std::vector<Engine::Ptr<AGearAction>> m_Actions;
};

/// A gear that changes the speed of the gears connected to it.
class ModifierGearDefinition final : public ABaseGearDefinition
{
public:
    /// "_Modifier".
    const Engine::Ptr<AGearSpeedModifier>& Modifier() const { return m_Modifier; }
    void SetModifier(Engine::Ptr<AGearSpeedModifier> modifier) { m_Modifier = std::move(modifier); }
    /// "_UseMultiplierTemplate": built from the multiplier template instead of the plain one.
    bool UseMultiplierTemplate() const { return m_UseMultiplierTemplate; }
    void SetUseMultiplierTemplate(bool value) { m_UseMultiplierTemplate = value; }

    bool IsUnlocked() const override { return true; }
    /// Reads the base fields, "_Modifier" and "_UseMultiplierTemplate".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AGearSpeedModifier> m_Modifier;
    bool m_UseMultiplierTemplate = false;
};

} // namespace Cogfront
