#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

struct GearSpeedInfo;

/// A speed change authored inside a modifier gear definition; it changes the speed of the gear's group.
class AGearSpeedModifier : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Changes `speed` in place.
    virtual void ModifySpeed(GearSpeedInfo& speed) const = 0;
    /// The text shown on the modifier gear.
    virtual std::string GetFormattedValue() const = 0;
};

/// Adds a percentage bonus ("_PercentageBonus", percent).
class BasePercentageGearSpeedModifier final : public AGearSpeedModifier
{
public:
    float PercentageBonus() const { return m_PercentageBonus; }
    void SetPercentageBonus(float value) { m_PercentageBonus = value; }

    void ModifySpeed(GearSpeedInfo& speed) const override;
    /// The bonus with its sign and up to two decimals: "+50%", "-2.5%", "+0%".
    std::string GetFormattedValue() const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_PercentageBonus = 0.0f;
};

/// Multiplies the speed multiplier ("_SpeedMultiplier").
class MultiplyGearSpeedModifier final : public AGearSpeedModifier
{
public:
    float SpeedMultiplier() const { return m_SpeedMultiplier; }
    void SetSpeedMultiplier(float value) { m_SpeedMultiplier = value; }

    void ModifySpeed(GearSpeedInfo& speed) const override;
    /// "x" and the multiplier in the general number format: "x2", "x1.5".
    std::string GetFormattedValue() const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_SpeedMultiplier = 1.0f;
};

} // namespace Cogfront
