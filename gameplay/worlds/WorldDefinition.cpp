/*
 * Loads a world with its missions, unit records and shop chance ranges, and answers two lookups
 * that can fall back to shared defaults. A unit role resolves through the world's records and then
 * the role's own default. A shop wave resolves through either the world's range list or the global
 * shop configuration, as the override flag decides. The range lookup depends on ascending indices,
 * so both the list reader and the setter sort.
 */
#include "gameplay/worlds/WorldDefinition.h"

#include <algorithm>

#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/shop/GearChanceTablePreset.h"
#include "gameplay/shop/GearShopGlobalConfig.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldSaveData.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetBundle.h"

namespace Cogfront
{

Engine::Ptr<WorldSaveData> WorldDefinition::CreateNewSaveData() const { return Engine::MakeObject<WorldSaveData>(); }

void WorldDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    SavedDefinition::ReadFields(fields, context);
    Vesk::VisualPresets::VisualPresetBundle::ReadBundle(fields, "_Visual", m_Visual, context);
    // Must be read before the ranges: the setter below writes the flag back from its argument, so
    // a later read would hand it the old value.
    context.Read(fields, "_OverrideDropChances", m_OverrideDropChances);
    // Each list is gathered in a local and moved into its member only when the read reports a
    // list, so a definition without the key keeps what it held.
    std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges;
    if (ShopChanceTableWaveRangeElement::ReadList(fields, "_TowerChanceTableWaveRange", context, ranges))
        SetTowerChanceTableWaveRange(std::move(ranges), m_OverrideDropChances);
    std::vector<Engine::Ptr<WorldUnitRecord>> units;
    if (context.ReadArray(fields, "_UnitPresets", [&units, &context](const Engine::Json& element, int) {
            // Null counts as no object too, so every record that reaches the list was built from
            // an object.
            if (!element.is_object())
            {
                context.NonFatalError("_UnitPresets", "has an element that is no record: it is left out");
                return;
            }
            auto record = Engine::MakeObject<WorldUnitRecord>();
            context.ReadFieldsOf(*record, element);
            units.push_back(std::move(record));
        }))
        m_UnitPresets = std::move(units);
    std::vector<Engine::Ptr<MissionConfig>> missions;
    const bool read = context.ReadArray(fields, "_Missions", [&missions, &context](const Engine::Json& element, int) {
        // Leaving out an empty entry moves the later missions down: authored as A, null, B, the
        // world has two missions and B is played at index 1. Mission indices therefore follow the
        // loaded list, not the authored positions.
        if (element.is_null())
        {
            context.NonFatalError("", "is empty: no mission to play");
            return;
        }
        auto mission = Engine::MakeObject<MissionConfig>();
        context.ReadFieldsOf(*mission, element);
        missions.push_back(std::move(mission));
    });
    if (read)
        m_Missions = std::move(missions);
}

void WorldDefinition::SetTowerChanceTableWaveRange(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>> ranges,
                                                   bool overrideDropChances)
{
    // `ForWave` takes the first index that is large enough, so an unsorted list would give wrong
    // presets. Ranges from `ReadList` arrive sorted already, and the stable sort leaves them as
    // they are.
    ShopChanceTableWaveRangeElement::SortByIndex(ranges);
    m_TowerChanceTableWaveRange = std::move(ranges);
    m_OverrideDropChances = overrideDropChances;
}

Engine::Ptr<AUnitDefinition> WorldDefinition::GetUnitFor(const Engine::Ptr<UnitID>& unitId) const
{
    for (const auto& record : m_UnitPresets)
        if (record != nullptr && record->UnitId == unitId)
        {
            // The first record for the role settles the search. If it has no unit, the loop stops
            // and the role's default is used, even when a later record for the same role names
            // one.
            if (record->UnitDefinition != nullptr)
                return record->UnitDefinition;
            break;
        }
    return unitId != nullptr ? unitId->DefaultUnit() : nullptr;
}

Engine::Ptr<GearChanceTablePreset> WorldDefinition::GetShopChanceTableForWave(int32_t waveIndex) const
{
    // The flag alone chooses the source. A world that overrides with an empty range list gets null
    // here and does not fall back to the global table.
    if (!m_OverrideDropChances)
    {
        const auto globalData = GameplayGlobalData::Instance();
        return globalData != nullptr && globalData->GearShopGlobalConfig() != nullptr
                   ? globalData->GearShopGlobalConfig()->GetShopChanceTableForWave(waveIndex)
                   : nullptr;
    }
    return ShopChanceTableWaveRangeElement::ForWave(m_TowerChanceTableWaveRange, waveIndex);
}

Engine::Ptr<GearChanceTablePreset>
ShopChanceTableWaveRangeElement::ForWave(const std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges,
                                         int32_t waveIndex)
{
    // An index is the last wave its element covers. With indices 3 and 7, waves up to 3 use the
    // first preset, waves 4 to 7 the second, and wave 8 onwards stays on the second through the
    // fallback below.
    for (const auto& range : ranges)
        if (range->Index() >= waveIndex)
            return range->ChancePreset();
    return ranges.empty() ? nullptr : ranges.back()->ChancePreset();
}

void ShopChanceTableWaveRangeElement::SortByIndex(std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges)
{
    // Stability matters for duplicates: of two elements with the same index, the one authored
    // first is the one `ForWave` can return, unless the list ends there and a later wave takes the
    // last.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
}

bool ShopChanceTableWaveRangeElement::ReadList(const Engine::Json& fields, const char* key,
                                               Engine::AssetLoadContext& context,
                                               std::vector<Engine::Ptr<ShopChanceTableWaveRangeElement>>& ranges)
{
    // Cleared before reading, so the caller's earlier contents are gone even when the result is
    // false; the result must be checked before the list is used.
    ranges.clear();
    const bool read = context.ReadArray(fields, key, [&ranges, &context, key](const Engine::Json& element, int) {
        if (element.is_null())
        {
            context.NonFatalError(key, "has an empty element: it is left out");
            return;
        }
        auto range = Engine::MakeObject<ShopChanceTableWaveRangeElement>();
        context.ReadFieldsOf(*range, element);
        ranges.push_back(std::move(range));
    });
    SortByIndex(ranges);
    return read;
}

void WorldUnitRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Records replaced in code go: their references are cleared on unload only while they live.
    context.ReadGuarded([weak = Engine::Weak<WorldUnitRecord>(SharedAs<WorldUnitRecord>())] { return !weak.expired(); },
                        [&] {
                            context.ReadReference(fields, "_UnitId", UnitId);
                            context.ReadReference(fields, "_UnitDefinition", UnitDefinition);
                        });
}

void ShopChanceTableWaveRangeElement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARangeIndexListElement::ReadFields(fields, context);
    // The guard holds the element weakly, so it can tell whether the element still exists without
    // keeping it alive.
    context.ReadGuarded([weak = Engine::Weak<ShopChanceTableWaveRangeElement>(
                             SharedAs<ShopChanceTableWaveRangeElement>())] { return !weak.expired(); },
                        [&] { context.ReadReference(fields, "_ChancePreset", m_ChancePreset); });
}

void WorldDefinition::ValidateAuthoring(Engine::ValidationResult& result) const
{
    // Also catches a list whose entries were all null, since those are dropped while reading.
    if (m_Missions.empty())
        result.AddError("the world has no missions, so it has no mission to play; give it at least one in '_Missions'");
}

} // namespace Cogfront
