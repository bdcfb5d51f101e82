#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/ValidationResult.h"
#include "utils/randompicks/WeightedRandomBag.h"

namespace Cogfront
{

class ABaseGearDefinition;
class GearChanceTablePreset;

/// One line of a chance table: a gear, or else a nested table, with its frequency.
class GearChanceRecord : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    GearChanceRecord() = default;
    GearChanceRecord(Engine::Ptr<ABaseGearDefinition> gearDefinition, float frequency)
        : m_GearDefinition(std::move(gearDefinition)), m_Frequency(frequency)
    {
    }

    /// "_GearDefinition" (or none).
    const Engine::Ptr<ABaseGearDefinition>& GearDefinition() const { return m_GearDefinition; }
    /// "_NestedTable": used only without a gear definition.
    const Engine::Ptr<GearChanceTablePreset>& NestedTable() const { return m_NestedTable; }
    void SetNestedTable(Engine::Ptr<GearChanceTablePreset> table) { m_NestedTable = std::move(table); }
    /// "_Frequency".
    float Frequency() const { return m_Frequency; }

    /// Reads "_GearDefinition", "_NestedTable" and "_Frequency".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ABaseGearDefinition> m_GearDefinition;
    Engine::Ptr<GearChanceTablePreset> m_NestedTable;
    float m_Frequency = 1.0f;
};

/// How likely each gear is to be offered in the shop; nested tables spread their own frequency over their gears.
class GearChanceTablePreset : public Vesk::Saving::DefinitionTranslation::SavedDefinition,
                              public Engine::IAuthoringValidation
{
public:
    using Bag = Vesk::Utils::Helpers::Random::WeightedRandomBag<Engine::Ptr<ABaseGearDefinition>>;
    using ScaledEntry = std::pair<Engine::Ptr<ABaseGearDefinition>, float>;

    /// "_AllowDuplicateGears": whether one roll may offer the same entry more than once.
    bool AllowDuplicateGears() const { return m_AllowDuplicateGears; }
    void SetAllowDuplicateGears(bool allow) { m_AllowDuplicateGears = allow; }
    /// "_Definitions".
    const std::vector<Engine::Ptr<GearChanceRecord>>& Definitions() const { return m_Definitions; }
    void SetDefinitions(std::vector<Engine::Ptr<GearChanceRecord>> definitions);

    /// The sum of every record's frequency, computed once.
    float TotalFrequency() const;
    /// The unlocked gears of this table and its nested tables, each weighted by its share of `weightScale`.
    std::vector<ScaledEntry> GetScaledEntries(float weightScale) const;
    /// A new bag of the unlocked gears with their weights.
    Engine::Ptr<Bag> CreateBag() const;

    /// Reads the base fields, "_AllowDuplicateGears" and "_Definitions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// A table that includes itself at any depth, or includes one whose frequencies sum to 0, is an error.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    // `path` holds the tables being expanded, so a table that includes itself is skipped rather than followed.
    void AppendScaledEntries(float weightScale, std::vector<const GearChanceTablePreset*>& path,
                             std::vector<ScaledEntry>& entries) const;
    // False (and logged) for a nested table that cannot be expanded below `path`.
    bool CanExpand(const GearChanceTablePreset& nested, const std::vector<const GearChanceTablePreset*>& path) const;
    // Why `nested` cannot be expanded below `path`; none when it can.
    std::optional<std::string> NestingFault(const GearChanceTablePreset& nested,
                                            const std::vector<const GearChanceTablePreset*>& path) const;
    void CollectNestingFaults(std::vector<const GearChanceTablePreset*>& path, Engine::ValidationResult& result) const;

    bool m_AllowDuplicateGears = true;
    std::vector<Engine::Ptr<GearChanceRecord>> m_Definitions;
    mutable std::optional<float> _totalFrequency;
};

} // namespace Cogfront
