#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class UnitID;

/// One group of a wave: `Count` enemies of `UnitId`, the first at `Range.x` seconds after the wave starts spawning,
/// the rest spread evenly until `Range.y`.
class EnemyDispersion final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<UnitID>& UnitId() const { return m_UnitId; }
    Engine::Vector2 Range() const { return m_Range; }
    int32_t Count() const { return m_Count; }
    void Set(Engine::Ptr<UnitID> unitId, Engine::Vector2 range, int32_t count);

    /// Reads "_UnitId" ({"$ref"}), "_Range" (y not below x, x not negative) and "_Count" (not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<UnitID> m_UnitId;
    Engine::Vector2 m_Range;
    int32_t m_Count = 0;
};

/// One wave of a mission: its groups and the run coins the whole wave pays.
class WavePreset final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    float Duration() const { return m_Duration; }
    int32_t RunCurrencyAmountReward() const { return m_RunCurrencyAmountReward; }
    void SetRunCurrencyAmountReward(int32_t amount) { m_RunCurrencyAmountReward = amount; }
    bool ShowMarkerInProgressBar() const { return m_ShowMarkerInProgressBar; }
    void SetShowMarkerInProgressBar(bool show) { m_ShowMarkerInProgressBar = show; }
    const std::vector<Engine::Ptr<EnemyDispersion>>& Enemies() const { return m_Enemies; }
    void SetEnemies(std::vector<Engine::Ptr<EnemyDispersion>> enemies);
    /// The sum of the groups' counts, computed once.
    int32_t TotalEnemiesCount() const;

    /// Reads "_Duration", "_RunCurrencyAmountReward" (not negative), "_ShowMarkerInProgressBar" and "_Enemies".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_Duration = 1.0f;
    int32_t m_RunCurrencyAmountReward = 0;
    bool m_ShowMarkerInProgressBar = false;
    std::vector<Engine::Ptr<EnemyDispersion>> m_Enemies;
    mutable std::optional<int32_t> _enemyCount;
};

/// A mission's waves in play order.
class LevelFlowDefinition final : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    const std::vector<Engine::Ptr<WavePreset>>& WavePresets() const { return m_WavePresets; }
    void SetWavePresets(std::vector<Engine::Ptr<WavePreset>> presets) { m_WavePresets = std::move(presets); }
    int32_t WaveCount() const { return static_cast<int32_t>(m_WavePresets.size()); }
    /// The wave at `waveIndex`; none (logged) outside the flow.
    Engine::Ptr<WavePreset> GetWavePreset(int32_t waveIndex) const;
    /// The indices of the waves marked on the progress bar, ascending.
    std::vector<int32_t> GetWaveMarkers() const;

    /// Reads "_WavePresets" (inline; an empty entry is reported and left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<Engine::Ptr<WavePreset>> m_WavePresets;
};

} // namespace Cogfront
