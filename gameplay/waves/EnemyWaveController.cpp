/*
 * Runs the fighting side of a wave. SpawnWave starts one SpawnEnemyGroup task per group and waits
 * for them all; each group waits out its schedule and sends its enemies through SpawnEnemy, which
 * makes the unit, hooks its death and announces it. Deaths come back through OnEnemyDied, which
 * raises the all-dead signal when the level holds no more enemies and _isSpawning is off. To wait
 * for a whole wave, await SpawnWave first and WaitForAllEnemiesToDie after it, because the second
 * looks at the enemies present and not at groups still to come.
 */
#include "gameplay/waves/EnemyWaveController.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/utils/camera/CameraShakeController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

EnemyWaveController::EnemyWaveController() = default;
EnemyWaveController::~EnemyWaveController() = default;

void EnemyWaveController::Awake()
{
    if (Engine::Ptr<LevelManager> levels; AGame::TryGetService(levels))
        _levelManager = levels;
}

// Cancels the token that SpawnWave links into its groups, so pending delays end with the component
// and do not spawn into a level it has left.
void EnemyWaveController::OnDestroy() { _destroyed.Cancel(); }

Engine::Task<> EnemyWaveController::SpawnWave(Engine::Ptr<WavePreset> wave, Engine::CancellationToken token)
{
    // Held by the coroutine frame so that the members used after the co_await still exist, even if
    // every outside owner lets go during the wait.
    const Engine::Ptr<EnemyWaveController> self = SharedAs<EnemyWaveController>();
    _isSpawning = true;
    // Either the caller's token or the component's destruction stops the groups, so they need to
    // watch just this one.
    Engine::CancellationTokenSource linked =
        Engine::CancellationTokenSource::CreateLinkedTokenSource(token, _destroyed.Token());
    std::vector<Engine::Task<>> groups;
    if (wave != nullptr)
        for (const auto& group : wave->Enemies())
            if (group != nullptr)
                groups.push_back(SpawnEnemyGroup(group, linked.Token()));
    // Ends with the slowest group. Until then _isSpawning holds back the all-dead signal, so
    // killing the early enemies cannot end the wave while later ones are still due.
    co_await Engine::Tasks::WhenAll(std::move(groups));
    linked.Dispose();
    _isSpawning = false;
}

Engine::Task<> EnemyWaveController::SpawnEnemyGroup(Engine::Ptr<EnemyDispersion> group, Engine::CancellationToken token)
{
    const Engine::Ptr<EnemyWaveController> self = SharedAs<EnemyWaveController>();
    const Engine::Vector2 range = group->Range();
    // A wait of no time would still take a frame: enemies due at once spawn in this one.
    if (range.x > 0.0f)
        co_await Engine::Tasks::Delay(range.x, false, token);
    // Read after the first delay, so a group of zero enemies still keeps the wave spawning until
    // its start time.
    const int32_t count = group->Count();
    // Divides by the count, not by the gaps between enemies, so the last enemy comes one interval
    // before the range ends: a range of 0 to 8 with 2 enemies gives 4 seconds and spawns at 0 and
    // 4. The count check avoids a division by zero.
    const float interval = count > 0 ? (range.y - range.x) / static_cast<float>(count) : 0.0f;
    for (int32_t i = 0; i < count; ++i)
    {
        // With an interval of zero the loop never waits, so this check is what lets a cancellation
        // stop it between two spawns.
        token.ThrowIfCancellationRequested();
        SpawnEnemy(UnitDefinitionFor(*group), false);
        // No wait follows the last enemy: the group is done at its last spawn, not at the end of
        // its range.
        if (i + 1 < count && interval > 0.0f)
            co_await Engine::Tasks::Delay(interval, false, token);
    }
}

Engine::Ptr<AUnitDefinition> EnemyWaveController::UnitDefinitionFor(const EnemyDispersion& group) const
{
    const auto levels = _levelManager.lock();
    const auto level = levels != nullptr ? levels->CurrentLevelInstance() : nullptr;
    const auto world = level != nullptr ? level->World() : nullptr;
    // A world with a definition has the final word on which unit fills the role, even if it
    // answers with none. The role's default unit serves only when there is no such world.
    if (world != nullptr && world->Definition() != nullptr)
        return world->Definition()->GetUnitFor(group.UnitId());
    return group.UnitId() != nullptr ? group.UnitId()->DefaultUnit() : nullptr;
}

void EnemyWaveController::SpawnEnemy(const Engine::Ptr<AUnitDefinition>& unitDefinition, bool isBoss)
{
    static_cast<void>(isBoss);
    if (unitDefinition == nullptr)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<EnemyWaveController>() + "A wave group has no unit to spawn");
        return;
    }
    const Engine::Ptr<AUnitController> unit = CreateEnemyUnit(unitDefinition);
    if (unit == nullptr)
        return;
    // Both captures are weak: the callback sits in the unit's own signal, where a strong unit
    // pointer would make the unit keep itself alive, and a strong controller pointer would tie the
    // controller's life to its enemies.
    const Engine::Weak<EnemyWaveController> weakSelf = SharedAs<EnemyWaveController>();
    const Engine::Weak<AUnitController> weakUnit = unit;
    unit->Died().AddOnce(Engine::Signal<>::Callback([weakSelf, weakUnit] {
        if (const auto self = weakSelf.lock(); self != nullptr)
            self->OnEnemyDied(weakUnit.lock());
    }));
    // Sent after the death hook is in place, so a listener that kills the unit at once still gets
    // its death reported.
    _enemySpawnedSignal.Dispatch(unit);
}

Engine::Ptr<AUnitController> EnemyWaveController::CreateEnemyUnit(const Engine::Ptr<AUnitDefinition>& unitDefinition)
{
    // A gap anywhere on the way from level manager to spawner ends in the same logged error and a
    // null unit, which SpawnEnemy drops without announcing it.
    const auto levels = _levelManager.lock();
    const auto handler = levels != nullptr ? levels->LevelSceneHandler() : nullptr;
    const auto spawner = Engine::IsAlive(handler) ? handler->UnitSpawnerController() : nullptr;
    if (!Engine::IsAlive(spawner))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<EnemyWaveController>() + "No unit spawner in the level: no enemy is spawned");
        return nullptr;
    }
    return spawner->SpawnEnemyUnit(unitDefinition);
}

void EnemyWaveController::OnEnemyDied(const Engine::Ptr<AUnitController>& unit)
{
    // Goes out before the all-dead signal, so listeners such as the reward payout handle the last
    // kill before anyone hears that the wave is over.
    _enemyDiedSignal.Dispatch(unit);
    if (Engine::Ptr<CameraShakeController> shake; AGame::TryGetService(shake))
        shake->Shake(0.05f);
    // The dead unit must already be off the level's entity list here, or the count would not reach
    // zero on the last death.
    if (!_isSpawning && GetEnemyCount() == 0)
        _allEnemiesDiedSignal.Dispatch();
}

int32_t EnemyWaveController::GetEnemyCount() const
{
    const auto levels = _levelManager.lock();
    const auto level = levels != nullptr ? levels->CurrentLevelInstance() : nullptr;
    if (level == nullptr)
        return 0;
    const auto& entities = level->BattleEntities();
    return static_cast<int32_t>(std::count_if(entities.begin(), entities.end(), [](const auto& entity) {
        return entity != nullptr && entity->Team() == GameplayGlobalData::ENEMY_TEAM;
    }));
}

Engine::Task<> EnemyWaveController::WaitForAllEnemiesToDie(Engine::CancellationToken token)
{
    // Returns before hooking anything up: with no enemy left there may be no further death to
    // raise the signal.
    if (GetEnemyCount() == 0)
        co_return;
    const Engine::Ptr<EnemyWaveController> self = SharedAs<EnemyWaveController>();
    Engine::TaskCompletionSource<void> allDied;
    // Kept in a named variable because RemoveOnce below needs the same callback. The lambdas hold
    // copies of the completion source, which stand for the one task awaited here.
    const Engine::Signal<>::Callback done([allDied]() mutable { allDied.TrySetResult(); });
    _allEnemiesDiedSignal.AddOnce(done);
    Engine::CancellationTokenRegistration cancelled = token.Register([allDied]() mutable { allDied.TrySetCanceled(); });
    // Holds a cancellation or other error until the registration and the listener are removed, so
    // both ways out clean up before the caller sees the exception.
    std::exception_ptr failure;
    try
    {
        co_await allDied.Task();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    cancelled.Dispose();
    _allEnemiesDiedSignal.RemoveOnce(done);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Cogfront
