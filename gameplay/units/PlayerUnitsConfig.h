#pragma once

#include <cstdint>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class AFunction;
class AUnitDefinition;

/// The price of each level of a unit: a function of the level.
class UnitPricingPreset : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    const Engine::Ptr<AFunction>& Pricing() const { return m_Pricing; }
    void SetPricing(Engine::Ptr<AFunction> pricing) { m_Pricing = std::move(pricing); }
    /// Reads "_Pricing" (inline).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AFunction> m_Pricing;
};

/// One unit the player can own: its price curve, the level it is unlocked at and whether a new save has it.
struct PlayerUnitRecord
{
    Engine::Ptr<AUnitDefinition> UnitDefinition;
    Engine::Ptr<Cogfront::UnitPricingPreset> UnitPricingPreset;
    int32_t StartLevel = 1;
    bool IsUnlockedByDefault = false;
    bool OverrideUnlockCost = false;
    int32_t UnlockCostOverride = 0;
};

/// The player's units, in the order their save entries are made.
class PlayerUnitsConfig : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    const std::vector<PlayerUnitRecord>& Records() const { return m_Records; }
    void SetRecords(std::vector<PlayerUnitRecord> records) { m_Records = std::move(records); }
    /// The first record of `unitDefinition`; null, with the error "Pricing entry not found for unit definition: "
    /// and its name, when there is none.
    const PlayerUnitRecord* GetRecord(const AUnitDefinition* unitDefinition) const;
    /// Reads "_Records": [{"_UnitDefinition": {"$ref"}, "_UnitPricingPreset": {"$ref"}, "_StartLevel" (1 or more),
    /// "_IsUnlockedByDefault", "_OverrideUnlockCost", "_UnlockCostOverride"}].
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<PlayerUnitRecord> m_Records;
};

} // namespace Cogfront
