/*
 * Runs one wave from spawn to result. OnEnter starts BattleRoutine, which spawns the wave, waits
 * for its enemies to die and passes on to EndWave, while OnExit cancels it and clears the field.
 * The death signals arrive beside that routine: enemy deaths move the counter text, and the
 * player's death ends the wave as lost without waiting for it. Either way the result is stored on
 * the level before the exit is requested, so the next state can read it.
 */
#include "gameplay/levelstates/BattleLevelState.h"

#include <limits>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/playerbase/PlayerController.h"
#include "gameplay/root/DeveloperSettings.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/waves/EnemyWaveController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/waves/WaveRewardHandler.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

// The delegates are bound once and kept as members, so RegisterEvents and UnregisterEvents hand
// the signals the same objects.
BattleLevelState::BattleLevelState()
    : _enemyDied(Engine::Delegate<void(Engine::Ptr<AUnitController>)>::Bind(this, &BattleLevelState::OnEnemyDied)),
      _playerDied(Engine::Delegate<void()>::Bind(this, &BattleLevelState::OnPlayerDied)),
      _killEnemy(Engine::Delegate<void()>::Bind(this, &BattleLevelState::KillFirstEnemy)),
      _spawnAlly(Engine::Delegate<void()>::Bind(this, &BattleLevelState::SpawnAlly))
{
}

BattleLevelState::~BattleLevelState() = default;

// Only stores the references. The listeners are added in RegisterEvents, so buttons passed in
// after it has run do nothing until it runs again.
void BattleLevelState::SetDeveloperButtons(Engine::Ptr<Engine::Button> spawnAlly, Engine::Ptr<Engine::Button> killEnemy,
                                           Engine::Ptr<AUnitDefinition> allyUnit)
{
    m_TempSpawnAllyButton = std::move(spawnAlly);
    m_TempKillEnemyButton = std::move(killEnemy);
    m_TempAllySpawnUnit = std::move(allyUnit);
}

void BattleLevelState::InitializeState()
{
    // A handler left from an earlier run is unhooked before it is replaced; otherwise its
    // listeners would be left without an owner here to remove them.
    if (_waveRewardHandler != nullptr)
        _waveRewardHandler->UnregisterEvents();
    // Without a live wave controller the handler stays null, which RegisterEvents and
    // UnregisterEvents both check for.
    _waveRewardHandler =
        Engine::IsAlive(m_EnemyWaveController) ? Engine::MakeObject<WaveRewardHandler>(m_EnemyWaveController) : nullptr;
}

void BattleLevelState::RegisterEvents()
{
    if (Engine::IsAlive(m_EnemyWaveController))
        m_EnemyWaveController->EnemyDiedSignal().AddListener(_enemyDied);
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler) && Engine::IsAlive(handler->LevelController()) &&
        Engine::IsAlive(handler->LevelController()->PlayerController()))
        handler->LevelController()->PlayerController()->OnDied().AddListener(_playerDied);
    // The wave is read at this moment, so rewards are paid for the wave that is current when the
    // events are registered.
    if (_waveRewardHandler != nullptr && LevelInstance() != nullptr)
        _waveRewardHandler->RegisterEventsForWave(LevelInstance()->GetCurrentWave());
    // Everything below this return is for developers only; listeners that every player needs
    // belong above it.
    if (!DeveloperSettings::DeveloperToolsEnabled())
        return;
    if (Engine::IsAlive(m_TempSpawnAllyButton))
        m_TempSpawnAllyButton->onClick().AddListener(_spawnAlly);
    if (Engine::IsAlive(m_TempKillEnemyButton))
        m_TempKillEnemyButton->onClick().AddListener(_killEnemy);
}

void BattleLevelState::UnregisterEvents()
{
    if (Engine::IsAlive(m_EnemyWaveController))
        m_EnemyWaveController->EnemyDiedSignal().RemoveListener(_enemyDied);
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler) && Engine::IsAlive(handler->LevelController()) &&
        Engine::IsAlive(handler->LevelController()->PlayerController()))
        handler->LevelController()->PlayerController()->OnDied().RemoveListener(_playerDied);
    if (_waveRewardHandler != nullptr)
        _waveRewardHandler->UnregisterEvents();
    // The developer buttons are unhooked without asking whether the tools are on, so switching
    // them off during a battle leaves no listener behind.
    if (Engine::IsAlive(m_TempSpawnAllyButton))
        m_TempSpawnAllyButton->onClick().RemoveListener(_spawnAlly);
    if (Engine::IsAlive(m_TempKillEnemyButton))
        m_TempKillEnemyButton->onClick().RemoveListener(_killEnemy);
}

void BattleLevelState::OnEnter()
{
    ALevelState::OnEnter();
    // Reset before the routine starts, because its first RefreshText already subtracts this count
    // from the new total.
    _enemiesKilled = 0;
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler) && Engine::IsAlive(handler->GridController()))
        handler->GridController()->EnableGearBehaviours(false);
    // The routine runs on its own: OnEnter returns while the wave is still being fought.
    BattleRoutine(RenewCancellation()).Forget();
}

void BattleLevelState::OnExit()
{
    ALevelState::OnExit();
    // The routine is cancelled before the field is cleared, so that despawning the enemies is not
    // taken for a won wave.
    CancelRoutines();
    if (const auto& level = LevelInstance(); level != nullptr)
    {
        // Each despawn takes the entity off the level's lists: walk a copy from the last.
        const std::vector<Engine::Ptr<IBattleEntity>> entities = level->BattleEntities();
        // Exists skips entities that have already gone, for instance through the despawn of an
        // earlier one in this walk.
        for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity)
            if (*entity != nullptr && (*entity)->Exists())
                (*entity)->Despawn();
    }
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler) && Engine::IsAlive(handler->GridController()))
        handler->GridController()->DisableGearBehaviours(false);
}

Engine::Task<> BattleLevelState::BattleRoutine(Engine::CancellationToken token)
{
    // Holds a reference to this state for as long as the coroutine lives; the code after each wait
    // still uses its members.
    const Engine::Ptr<BattleLevelState> self = SharedAs<BattleLevelState>();
    const auto& level = LevelInstance();
    const Engine::Ptr<WavePreset> wave = level != nullptr ? level->GetCurrentWave() : nullptr;
    // The total is taken from the wave's definition before anything spawns, so the text starts at
    // the full count. No wave counts as 0.
    _totalEnemies = wave != nullptr ? wave->TotalEnemiesCount() : 0;
    RefreshText();
    co_await Engine::Tasks::Delay(0.5, false, token);
    // A local copy keeps the controller alive through both waits even if the member is set to
    // another one meanwhile. With no live controller both waits are skipped and the wave ends as
    // won after the 0.5 second pause.
    const Engine::Ptr<Cogfront::EnemyWaveController> waves = m_EnemyWaveController;
    if (Engine::IsAlive(waves))
    {
        co_await waves->SpawnWave(wave, token);
        co_await waves->WaitForAllEnemiesToDie(token);
    }
    // Leaving the battle cancels the routine, and a cancelled wave must not go on to be recorded
    // as a success.
    if (IsCancelled())
        co_return;
    co_await EndWave(token);
}

Engine::Task<> BattleLevelState::EndWave(Engine::CancellationToken token)
{
    const Engine::Ptr<BattleLevelState> self = SharedAs<BattleLevelState>();
    // Copied rather than referenced, because the level is used again after the wait below.
    const Engine::Ptr<Cogfront::LevelInstance> level = LevelInstance();
    if (level == nullptr)
        co_return;
    level->SetWaveResult(RunResultType::Success);
    SetUnitsVictoryState(GameplayGlobalData::PLAYER_TEAM);
    // Leaves the units 1.5 seconds to celebrate before the state is left and they are despawned.
    co_await Engine::Tasks::Delay(1.5, false, token);
    // After the last wave the flow goes to the after-level state, after any other back to
    // building. Both are timed switches, so the transition view is shown.
    RequestExit(level->IsLastWaveOver() ? LevelStateType::AfterLevel : LevelStateType::Build, false);
}

void BattleLevelState::SkipWaveByCheat()
{
    if (!DeveloperSettings::DeveloperToolsEnabled())
        return;
    // Stops BattleRoutine first, so it cannot reach EndWave as well and ask for a second exit.
    CancelRoutines();
    EndWave({}).Forget();
}

void BattleLevelState::SetUnitsVictoryState(int32_t team)
{
    const auto& level = LevelInstance();
    if (level == nullptr)
        return;
    // Walks a copy, so the loop holds even if a unit's victory state changes the level's list.
    // Entities that are not units are passed over by the cast.
    const std::vector<Engine::Ptr<IBattleEntity>> entities = level->BattleEntities();
    for (const auto& entity : entities)
        if (entity != nullptr && entity->Team() == team)
            if (auto* unit = dynamic_cast<AUnitController*>(entity.get()); unit != nullptr)
                unit->SetVictoryState();
}

void BattleLevelState::OnEnemyDied(Engine::Ptr<AUnitController> unit)
{
    static_cast<void>(unit);
    // Only the number of deaths matters, not which unit died: with 12 enemies in the wave, the
    // third death makes the text show 9.
    ++_enemiesKilled;
    RefreshText();
}

void BattleLevelState::OnPlayerDied()
{
    const auto& level = LevelInstance();
    if (level == nullptr)
        return;
    SetUnitsVictoryState(GameplayGlobalData::ENEMY_TEAM);
    level->SetWaveResult(RunResultType::Failure);
    // An immediate switch leaves this state and enters the next one without a transition, so the
    // failure has to be stored before this call, and nothing that relies on the battle may follow
    // it.
    RequestExit(LevelStateType::AfterLevel, true);
}

void BattleLevelState::RefreshText()
{
    if (Engine::IsAlive(m_RemainingEnemiesText))
        m_RemainingEnemiesText->SetText(std::to_string(RemainingEnemies()));
}

void BattleLevelState::KillFirstEnemy()
{
    const auto& level = LevelInstance();
    if (level == nullptr)
        return;
    for (const auto& target : *level->BattleTargets())
        if (target != nullptr && target->Team() == GameplayGlobalData::ENEMY_TEAM)
        {
            // Infinite damage exceeds any finite health and still goes through the usual damage
            // call. The return right after it also ends the walk before a death can change the
            // list being read.
            target->TakeDamage(std::numeric_limits<float>::infinity());
            return;
        }
}

void BattleLevelState::SpawnAlly()
{
    const auto& handler = LevelSceneHandler();
    if (Engine::IsAlive(handler) && Engine::IsAlive(handler->UnitSpawnerController()) && m_TempAllySpawnUnit != nullptr)
        handler->UnitSpawnerController()->SpawnPlayerUnit(m_TempAllySpawnUnit);
    else
        VDEBUG_LOG_WARNING(LogHeader::For<BattleLevelState>() + "No unit spawner or no ally unit: no ally is spawned");
}

} // namespace Cogfront
