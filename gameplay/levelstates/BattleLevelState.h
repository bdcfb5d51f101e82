#pragma once

#include <cstdint>

#include "gameplay/levelstates/ALevelState.h"
#include "platform/signals/Delegate.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Cogfront
{

class AUnitController;
class AUnitDefinition;
class EnemyWaveController;
class WaveRewardHandler;

/// One wave: the gear machine runs, the wave spawns and pays its coins on each kill; once every enemy is gone the
/// wave is won and the flow goes back to building (or on to the after-level state after the last wave). The base
/// dying loses the run at once.
class BattleLevelState final : public ALevelState
{
public:
    BattleLevelState();
    ~BattleLevelState() override;

    LevelStateType StateType() const override { return LevelStateType::Battle; }
    /// "_EnemyWaveController".
    const Engine::Ptr<Cogfront::EnemyWaveController>& EnemyWaveController() const { return m_EnemyWaveController; }
    void SetEnemyWaveController(Engine::Ptr<Cogfront::EnemyWaveController> waves)
    {
        m_EnemyWaveController = std::move(waves);
    }
    /// "_RemainingEnemiesText".
    void SetRemainingEnemiesText(Engine::Ptr<Engine::Text> text) { m_RemainingEnemiesText = std::move(text); }
    /// "_TempSpawnAllyButton", "_TempKillEnemyButton" and the unit the first spawns: developer tools, live only
    /// while the developer tools are on.
    void SetDeveloperButtons(Engine::Ptr<Engine::Button> spawnAlly, Engine::Ptr<Engine::Button> killEnemy,
                             Engine::Ptr<AUnitDefinition> allyUnit);

    int32_t RemainingEnemies() const { return _totalEnemies - _enemiesKilled; }

    void OnEnter() override;
    void OnExit() override;
    /// Developer action: ends the wave as won at once (nothing without the developer tools).
    void SkipWaveByCheat();
    /// Every unit of `team` celebrates.
    void SetUnitsVictoryState(int32_t team);

protected:
    /// Makes the wave reward handler.
    void InitializeState() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    Engine::Task<> BattleRoutine(Engine::CancellationToken token);
    Engine::Task<> EndWave(Engine::CancellationToken token);
    void OnEnemyDied(Engine::Ptr<AUnitController> unit);
    void OnPlayerDied();
    void KillFirstEnemy();
    void SpawnAlly();
    void RefreshText();

    Engine::Ptr<Engine::Button> m_TempSpawnAllyButton;
    Engine::Ptr<Engine::Button> m_TempKillEnemyButton;
    Engine::Ptr<AUnitDefinition> m_TempAllySpawnUnit;
    Engine::Ptr<Cogfront::EnemyWaveController> m_EnemyWaveController;
    Engine::Ptr<Engine::Text> m_RemainingEnemiesText;
    int32_t _enemiesKilled = 0;
    int32_t _totalEnemies = 0;
    Engine::Ptr<WaveRewardHandler> _waveRewardHandler;
    Engine::Delegate<void(Engine::Ptr<AUnitController>)> _enemyDied;
    Engine::Delegate<void()> _playerDied;
    Engine::Delegate<void()> _killEnemy;
    Engine::Delegate<void()> _spawnAlly;
};

} // namespace Cogfront
