/*
 * Holds a mission's waves as data: a flow owns wave presets, and a preset owns its enemy groups.
 * Each level's ReadFields creates its children, has the load context fill them from their JSON
 * element, and collects them in a local list that replaces the member only when the array read
 * succeeds. Code can build the same tree through the setters. EnemyWaveController takes its
 * schedules from the groups, and WaveRewardHandler splits a preset's reward by its total enemy
 * count.
 */
#include "gameplay/waves/LevelFlowDefinition.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/units/UnitDefinitions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

// Stores the values unchecked, unlike ReadFields, so the caller must keep the range in order and
// the count at zero or more. A range that ends before it starts gives a negative interval, which
// the spawn loop treats as no wait.
void EnemyDispersion::Set(Engine::Ptr<UnitID> unitId, Engine::Vector2 range, int32_t count)
{
    m_UnitId = std::move(unitId);
    m_Range = range;
    m_Count = count;
}

void EnemyDispersion::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // A flow replaced in code drops its groups: the reference is cleared on unload only while the group lives.
    context.ReadGuarded([weak = Engine::Weak<EnemyDispersion>(SharedAs<EnemyDispersion>())] { return !weak.expired(); },
                        [&] { context.ReadReference(fields, "_UnitId", m_UnitId); });
    // A rejected range is reported and the earlier value stays. Equal ends are valid: 2 to 2
    // spawns the whole group together at 2 seconds.
    if (Engine::Vector2 range; context.Read(fields, "_Range", range))
    {
        // A group that starts before its wave or ends before it starts has no schedule.
        if (range.x < 0.0f || range.y < range.x)
            context.NonFatalError("_Range", "must start at 0 or later and end no earlier than it starts");
        else
            m_Range = range;
    }
    context.ReadNonNegative(fields, "_Count", m_Count);
}

void WavePreset::SetEnemies(std::vector<Engine::Ptr<EnemyDispersion>> enemies)
{
    m_Enemies = std::move(enemies);
    // The cached total belongs to the old list; keeping it would split the wave's reward over the
    // wrong number of kills.
    _enemyCount.reset();
}

int32_t WavePreset::TotalEnemiesCount() const
{
    // An empty optional means not yet counted, which keeps a true total of 0 apart from it. Only
    // SetEnemies clears the cache, so calling Set on a group after the first count does not change
    // the total.
    if (!_enemyCount)
    {
        int32_t count = 0;
        for (const auto& group : m_Enemies)
            if (group != nullptr)
                count += group->Count();
        _enemyCount = count;
    }
    return *_enemyCount;
}

void WavePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Duration", m_Duration);
    context.ReadNonNegative(fields, "_RunCurrencyAmountReward", m_RunCurrencyAmountReward);
    context.Read(fields, "_ShowMarkerInProgressBar", m_ShowMarkerInProgressBar);
    std::vector<Engine::Ptr<EnemyDispersion>> enemies;
    if (context.ReadArray(fields, "_Enemies", [&enemies, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                context.NonFatalError("_Enemies", "has an empty group");
                return;
            }
            // The group needs an owner before its fields are read, because its ReadFields takes a
            // shared pointer to itself.
            auto group = Engine::MakeObject<EnemyDispersion>();
            context.ReadFieldsOf(*group, element);
            enemies.push_back(std::move(group));
        }))
        SetEnemies(std::move(enemies));
}

Engine::Ptr<WavePreset> LevelFlowDefinition::GetWavePreset(int32_t waveIndex) const
{
    // Valid indices run from 0 to WaveCount() - 1: with two waves, both -1 and 2 are logged and
    // give null, which callers must expect.
    if (waveIndex < 0 || waveIndex >= WaveCount())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelFlowDefinition>() + "Wave index " + std::to_string(waveIndex) +
                         " is out of range.");
        return nullptr;
    }
    return m_WavePresets[static_cast<size_t>(waveIndex)];
}

std::vector<int32_t> LevelFlowDefinition::GetWaveMarkers() const
{
    std::vector<int32_t> markers;
    for (int32_t index = 0; index < WaveCount(); ++index)
        if (m_WavePresets[static_cast<size_t>(index)]->ShowMarkerInProgressBar())
            markers.push_back(index);
    return markers;
}

void LevelFlowDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Leaving out an empty entry moves the later waves forward: from a wave, a null and another
    // wave, the last gets index 1. Indices passed to GetWavePreset and returned by GetWaveMarkers
    // count the kept waves, not the entries of the asset.
    std::vector<Engine::Ptr<WavePreset>> presets;
    if (context.ReadArray(fields, "_WavePresets", [&presets, &context](const Engine::Json& element, int) {
            if (element.is_null())
            {
                context.NonFatalError("_WavePresets", "has an empty wave: it is left out");
                return;
            }
            auto preset = Engine::MakeObject<WavePreset>();
            context.ReadFieldsOf(*preset, element);
            presets.push_back(std::move(preset));
        }))
        m_WavePresets = std::move(presets);
}

} // namespace Cogfront
