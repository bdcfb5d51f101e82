#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/battle/BattleInterfaces.h"

#include "gameplay/level/RunResultType.h"
#include "gameplay/projectiles/ProjectileFwd.h"
#include "platform/object/Object.h"
#include "utils/fields/ToggleableField.h"

namespace Vesk::Modifiers
{
class IModifierProvider;
} // namespace Vesk::Modifiers

namespace Cogfront
{

class LevelFlowDefinition;
class MissionConfig;
class WavePreset;
class WorldInstance;

/// One run of one mission: made by its world, owned by the level manager while the mission runs and handed to the
/// level's parts.
class LevelInstance : public Engine::Object
{
public:
    /// A run of mission `missionIndex` of `world`, scaled for `missionRank` by the gameplay global data's power
    /// scaling, with a fresh run identifier.
    LevelInstance(Engine::Ptr<WorldInstance> world, int32_t missionIndex, int32_t missionRank);

    const Engine::Ptr<WorldInstance>& World() const { return _World; }
    int32_t MissionIndex() const { return _MissionIndex; }
    /// The wave now being built for or fought (from 0).
    int32_t WaveIndex() const { return _WaveIndex; }
    /// The run identifier reported with the level events.
    const std::string& ID() const { return _id; }
    /// The mission's authored configuration; none when the world has no such mission.
    Engine::Ptr<MissionConfig> Mission() const;
    /// The mission's own starting run coins, when switched on (off without a mission).
    const Vesk::Utils::ToggleableField<int32_t>& StartingCoinsOverride() const;
    /// The mission's waves; none without a mission or an authored flow.
    Engine::Ptr<LevelFlowDefinition> LevelFlow() const;
    /// The flow's wave count (0 without a flow).
    int32_t WaveCount() const;
    /// True once every wave of the flow has been won.
    bool IsLastWaveOver() const { return _WaveIndex >= WaveCount(); }
    /// The wave at the wave index; none (logged) past the last one or without a flow.
    Engine::Ptr<WavePreset> GetCurrentWave() const;

    /// The mission's power-scaling modifiers; none without a power-scaling configuration.
    const Engine::Ptr<Vesk::Modifiers::IModifierProvider>& LevelScaling() const { return _levelScaling; }
    void SetLevelScaling(Engine::Ptr<Vesk::Modifiers::IModifierProvider> scaling)
    {
        _levelScaling = std::move(scaling);
    }

    /// Every battle entity of the run, in the order added.
    const std::vector<Engine::Ptr<IBattleEntity>>& BattleEntities() const { return _battleEntities; }
    /// The entities that can be targeted; the units the level spawns choose from this very list.
    const std::shared_ptr<BattleTargetList>& BattleTargets() const { return _battleTargets; }
    /// Lists the entity (and, when it can be targeted, the target) until it is terminated.
    void AddBattleEntity(const Engine::Ptr<IBattleEntity>& entity);
    void RemoveBattleEntity(const IBattleEntity* entity);

    /// The projectiles in flight, in the order fired.
    std::vector<Engine::Ptr<AProjectile<>>>& Projectiles() { return _projectiles; }
    const std::vector<Engine::Ptr<AProjectile<>>>& Projectiles() const { return _projectiles; }

    RunResultType Result() const { return _result; }
    /// Records that the player gave up.
    void SetSurrendered() { _result = RunResultType::Surrender; }
    /// A lost (or given up) wave becomes the run's result and keeps its index; a won one advances the wave index
    /// and, after the last wave, completes the mission in its world (and the world, when it was the last).
    void SetWaveResult(RunResultType waveResult);

    /// Base64 of the MD5 digest of "<userID>_<trackingStart>_<now>" in UTF-8.
    static std::string MakeRunID(const std::string& userID, int64_t trackingStartTimestamp, int64_t currentTimestamp);

private:
    Engine::Ptr<WorldInstance> _World;
    int32_t _MissionIndex = 0;
    int32_t _WaveIndex = 0;
    std::string _id;
    Engine::Ptr<Vesk::Modifiers::IModifierProvider> _levelScaling;
    RunResultType _result = RunResultType::Undefined;
    std::vector<Engine::Ptr<IBattleEntity>> _battleEntities;
    std::shared_ptr<BattleTargetList> _battleTargets = std::make_shared<BattleTargetList>();
    std::vector<Engine::Ptr<AProjectile<>>> _projectiles;
};

} // namespace Cogfront
