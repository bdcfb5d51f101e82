#pragma once

#include <memory>
#include <vector>

#include "data/definitiontranslation/SavedDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ValidationResult.h"
#include "platform/object/Object.h"
#include "utils/rangeindexlist/ARangeIndexListElement.h"

namespace Vesk::VisualPresets
{
class VisualPresetBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

class AUnitDefinition;
class GearChanceTablePreset;
class MissionConfig;
class UnitID;
class WorldSaveData;

/// The gear shop's chance table for the waves up to `Index` (after the previous element's).
class ShopChanceTableWaveRangeElement final : public Vesk::Utils::RangeIndexList::ARangeIndexListElement
{
public:
    const Engine::Ptr<GearChanceTablePreset>& ChancePreset() const { return m_ChancePreset; }
    void SetChancePreset(Engine::Ptr<GearChanceTablePreset> preset) { m_ChancePreset = std::move(preset); }
    /// The chance preset of the first element whose index is at least `waveIndex`, else of the last; none for an
    /// empty list.
    static Engine::Ptr<GearChanceTablePreset>
    ForWave(const std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges, int32_t waveIndex);

    /// Sorts `ranges` by index, keeping the authored order of equal indices.
    static void SortByIndex(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges);
    /// Reads the inline list `key` into `ranges` (sorted by index; an empty element is reported and left out); false
    /// when there is no such list.
    static bool ReadList(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
                         std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges);

    /// Reads "_Index" and "_ChancePreset" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<GearChanceTablePreset> m_ChancePreset;
};

/// Which unit fills a unit role inside one world.
class WorldUnitRecord final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    WorldUnitRecord() = default;
    WorldUnitRecord(Engine::Ptr<UnitID> unitId, Engine::Ptr<AUnitDefinition> unitDefinition)
        : UnitId(std::move(unitId)), UnitDefinition(std::move(unitDefinition))
    {
    }

    Engine::Ptr<UnitID> UnitId;
    Engine::Ptr<AUnitDefinition> UnitDefinition;

    /// Reads "_UnitId" and "_UnitDefinition" ({"$ref"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// One world of the campaign: its look and its ordered missions. Several world indices may share one looping
/// definition; their progress stays apart.
class WorldDefinition : public Vesk::Saving::DefinitionTranslation::SavedDefinition, public Engine::IAuthoringValidation
{
public:
    /// The world's look, applied by the world views; null when not authored.
    const std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle>& Visual() const { return m_Visual; }
    /// Whether the world's own wave table picks the gear shop's chances.
    bool OverrideDropChances() const { return m_OverrideDropChances; }
    /// The missions, in play order.
    const std::vector<Engine::Ptr<MissionConfig>>& Missions() const { return m_Missions; }
    /// How many missions the world has.
    int32_t MissionCount() const { return static_cast<int32_t>(m_Missions.size()); }
    /// Replaces the missions (definitions made in code).
    void SetMissions(std::vector<Engine::Ptr<MissionConfig>> missions) { m_Missions = std::move(missions); }

    /// "_TowerChanceTableWaveRange": the shop's chance tables by wave when the world overrides them.
    const std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& TowerChanceTableWaveRange() const
    {
        return m_TowerChanceTableWaveRange;
    }
    void SetTowerChanceTableWaveRange(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges,
                                      bool overrideDropChances);
    /// "_UnitPresets": the world's own units for unit roles.
    const std::vector<Engine::Ptr<WorldUnitRecord>>& UnitPresets() const { return m_UnitPresets; }
    void SetUnitPresets(std::vector<Engine::Ptr<WorldUnitRecord>> presets) { m_UnitPresets = std::move(presets); }
    /// The definition of the first record for `unitId`, else the role's default unit; none without either.
    Engine::Ptr<AUnitDefinition> GetUnitFor(const Engine::Ptr<UnitID>& unitId) const;
    /// The shop's chance table of wave `waveIndex`: the world's own when it overrides the drop chances, else the
    /// global gear-shop configuration's (none without one).
    Engine::Ptr<GearChanceTablePreset> GetShopChanceTableForWave(int32_t waveIndex) const;

    /// A new progress record of this world: no mission completed, none lost.
    Engine::Ptr<WorldSaveData> CreateNewSaveData() const;

    /// Reads "_UniqueID", "_Visual", "_OverrideDropChances", "_TowerChanceTableWaveRange" (inline, sorted by index),
    /// "_UnitPresets" ({"_UnitId", "_UnitDefinition"} references) and "_Missions" (an empty entry is reported and
    /// left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// A world without missions has nothing to play: an error.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

private:
    std::shared_ptr<Vesk::VisualPresets::VisualPresetBundle> m_Visual;
    bool m_OverrideDropChances = false;
    std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> m_TowerChanceTableWaveRange;
    std::vector<Engine::Ptr<WorldUnitRecord>> m_UnitPresets;
    std::vector<Engine::Ptr<MissionConfig>> m_Missions;
};

} // namespace Cogfront
