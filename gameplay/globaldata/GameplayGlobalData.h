#pragma once

#include <cstdint>

#include "data/globaldata/AGlobalDataObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class GearShopGlobalConfig;
class PlayerUnitsConfig;
class PowerScalingConfig;

/// The level's one configuration asset of global data: the team numbers, the physics layers of the unit kinds, the
/// timing of the source gear and the power-scaling configuration.
class GameplayGlobalData : public Vesk::Data::AGlobalDataObject<GameplayGlobalData>
{
public:
    /// The `Team` of the player's battle entities.
    static constexpr int32_t PLAYER_TEAM = 0;
    /// The `Team` of the enemies' battle entities.
    static constexpr int32_t ENEMY_TEAM = 1;

    /// The layer of a unit of `team` (0 or 1), ranged or melee; any other team throws ArgumentOutOfRangeException
    /// naming "team".
    int32_t GetTeamLayer(int32_t team, bool ranged) const;

    int32_t PlayerMeleeUnitLayer() const { return m_PlayerMeleeUnitLayer; }
    int32_t PlayerRangedUnitLayer() const { return m_PlayerRangedUnitLayer; }
    int32_t EnemyMeleeUnitLayer() const { return m_EnemyMeleeUnitLayer; }
    int32_t EnemyRangedUnitLayer() const { return m_EnemyRangedUnitLayer; }
    /// The layer of a unit or barrel before its behaviour is enabled.
    int32_t GhostUnitLayer() const { return m_GhostUnitLayer; }
    int32_t IgnoreBeltLayer() const { return m_IgnoreBeltLayer; }
    /// Seconds of one quarter turn of the source gear.
    float SourceRotationDuration() const { return m_SourceRotationDuration; }
    /// Seconds the source gear adds per hit.
    float SourceRotationDurationIncreasePerHit() const { return m_SourceDurationIncreasePerHit; }
    /// The reference speed of a gear's fill: 1 / (rotation duration + increase per hit).
    float BaseSourceStepsPerSecond() const;
    /// The mission scaling; null when not authored.
    const Engine::Ptr<Cogfront::PowerScalingConfig>& PowerScalingConfig() const { return m_PowerScalingConfig; }
    void SetPowerScalingConfig(Engine::Ptr<Cogfront::PowerScalingConfig> config)
    {
        m_PowerScalingConfig = std::move(config);
    }

    /// The player's units and their upgrade records; null when not authored.
    const Engine::Ptr<Cogfront::PlayerUnitsConfig>& PlayerUnitsConfig() const { return m_PlayerUnitsConfig; }
    void SetPlayerUnitsConfig(Engine::Ptr<Cogfront::PlayerUnitsConfig> config)
    {
        m_PlayerUnitsConfig = std::move(config);
    }

    /// The in-level gear shop's settings; null when not authored.
    const Engine::Ptr<Cogfront::GearShopGlobalConfig>& GearShopGlobalConfig() const { return m_GearShopGlobalConfig; }
    void SetGearShopGlobalConfig(Engine::Ptr<Cogfront::GearShopGlobalConfig> config)
    {
        m_GearShopGlobalConfig = std::move(config);
    }

    /// Reads the layers (0 to 31), the two durations (0 or more, not both 0), "_PowerScalingConfig",
    /// "_PlayerUnitsConfig" and "_GearShopGlobalConfig".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_PlayerMeleeUnitLayer = 0;
    int32_t m_PlayerRangedUnitLayer = 0;
    int32_t m_EnemyMeleeUnitLayer = 0;
    int32_t m_EnemyRangedUnitLayer = 0;
    int32_t m_GhostUnitLayer = 0;
    int32_t m_IgnoreBeltLayer = 0;
    float m_SourceRotationDuration = 1.0f;
    float m_SourceDurationIncreasePerHit = 0.4f;
    Engine::Ptr<Cogfront::PowerScalingConfig> m_PowerScalingConfig;
    Engine::Ptr<Cogfront::PlayerUnitsConfig> m_PlayerUnitsConfig;
    Engine::Ptr<Cogfront::GearShopGlobalConfig> m_GearShopGlobalConfig;
};

} // namespace Cogfront
