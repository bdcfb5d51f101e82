#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Cogfront
{

class AUnitController;
class AUnitDefinition;
class EnemyDispersion;
class LevelManager;
class WavePreset;

/// Spawns a wave's enemy groups side by side on their schedules, reports every spawn and death, and tells when the
/// wave's last enemy is gone (only once its groups have all spawned).
class EnemyWaveController : public Engine::MonoBehaviour
{
public:
    EnemyWaveController();
    ~EnemyWaveController() override;

    Engine::Signal<Engine::Ptr<AUnitController>>& EnemySpawnedSignal() { return _enemySpawnedSignal; }
    Engine::Signal<Engine::Ptr<AUnitController>>& EnemyDiedSignal() { return _enemyDiedSignal; }
    Engine::Signal<>& AllEnemiesDiedSignal() { return _allEnemiesDiedSignal; }
    /// A wave's groups are still spawning.
    bool IsSpawning() const { return _isSpawning; }

    /// Spawns every group of `wave`; completes once all have spawned all their enemies. Also ends with the
    /// component.
    Engine::Task<> SpawnWave(Engine::Ptr<WavePreset> wave, Engine::CancellationToken token);
    /// Completes once no enemy is left in the level (at once when none is).
    Engine::Task<> WaitForAllEnemiesToDie(Engine::CancellationToken token);
    /// The enemies among the running level's battle entities; 0 without a running mission.
    int32_t GetEnemyCount() const;
    /// Spawns one enemy of `unitDefinition` through the level's unit spawner and follows its death.
    void SpawnEnemy(const Engine::Ptr<AUnitDefinition>& unitDefinition, bool isBoss);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// A new enemy unit of the definition, listed in the level; none when it cannot be made.
    virtual Engine::Ptr<AUnitController> CreateEnemyUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition);

private:
    Engine::Task<> SpawnEnemyGroup(Engine::Ptr<EnemyDispersion> group, Engine::CancellationToken token);
    void OnEnemyDied(const Engine::Ptr<AUnitController>& unit);
    Engine::Ptr<AUnitDefinition> UnitDefinitionFor(const EnemyDispersion& group) const;

    Engine::Signal<Engine::Ptr<AUnitController>> _enemySpawnedSignal;
    Engine::Signal<Engine::Ptr<AUnitController>> _enemyDiedSignal;
    Engine::Signal<> _allEnemiesDiedSignal;
    bool _isSpawning = false;
    Engine::Weak<LevelManager> _levelManager;
    Engine::CancellationTokenSource _destroyed;
};

} // namespace Cogfront
