/*
 * Fires a volley in two stages: the trigger picks the targets up front, then a coroutine spawns a
 * projectile at each in turn, with a pause between shots. The target list moves into the routine,
 * while the count, pause, template and parameters are read from the action as it runs. A trigger
 * that finds no target is refused and starts nothing. Once the routine has started the trigger
 * counts as done, even if targets vanish or the gear is destroyed before the last shot.
 */
#include "gameplay/gearactions/SpawnProjectileGearAction.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/projectiles/AProjectile.h"
#include "gameplay/projectiles/IProjectileParams.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/targeting/ITargetResolver.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

SpawnProjectileGearAction::SpawnProjectileGearAction() = default;
SpawnProjectileGearAction::~SpawnProjectileGearAction() = default;

std::vector<Engine::Ptr<ITargetable>> SpawnProjectileGearAction::GetTargets()
{
    std::vector<Engine::Ptr<ITargetable>> targets;
    const auto level = GearActionSupport::RunningLevel();
    if (m_TargetResolver == nullptr || level == nullptr)
        return targets;
    const bool duplicates = AllowDuplicateTargets;
    // Captures the list by reference, so each round sees the picks of the rounds before. With
    // three shots, two enemies and duplicates off, the third round finds nobody left and the list
    // holds at most two.
    const ITargetResolver::TargetFilter filter = [&targets, duplicates](const ITargetable& candidate) {
        if (candidate.Team() != GameplayGlobalData::ENEMY_TEAM)
            return false;
        return duplicates || std::none_of(targets.begin(), targets.end(),
                                          [&candidate](const auto& listed) { return listed.get() == &candidate; });
    };
    // A round without a match adds nothing, so the list can be shorter than the count and holds no
    // null entries.
    for (int32_t shot = 0; shot < ProjectileCount; ++shot)
        if (auto target = m_TargetResolver->GetTargetByFilter(*level->BattleTargets(), filter))
            targets.push_back(std::move(target));
    return targets;
}

bool SpawnProjectileGearAction::TryTrigger(ABaseGearController<>& controller)
{
    std::vector<Engine::Ptr<ITargetable>> targets = GetTargets();
    if (targets.empty())
        return false;
    // The routine takes the transform weakly, so waiting between shots does not keep it alive.
    FireAll(std::move(targets), controller.transform(), _gearDestroyed.TokenFor(controller)).Forget();
    return true;
}

Engine::Task<> SpawnProjectileGearAction::FireAll(std::vector<Engine::Ptr<ITargetable>> targets,
                                                  Engine::Weak<Engine::Transform> gear, Engine::CancellationToken token)
{
    // The routine may outlive the trigger; it ends with the gear.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    for (size_t index = 0; index < targets.size() && static_cast<int32_t>(index) < ProjectileCount; ++index)
    {
        // Refers into the list the coroutine owns as a by-value parameter, so it stays valid
        // across the wait.
        const Engine::Ptr<ITargetable>& target = targets[index];
        // A target gone before its turn is skipped without the wait.
        if (target == nullptr || !target->Exists())
            continue;
        // Looked up anew for each shot, because the gear, the scene or the spawner may go during a
        // pause.
        const auto at = gear.lock();
        const auto scene = GearActionSupport::RunningLevelScene();
        const auto spawner = scene != nullptr ? scene->ProjectileSpawnerController() : nullptr;
        if (!Engine::IsAlive(at) || token.IsCancellationRequested())
            co_return;
        if (Engine::IsAlive(spawner) && m_ProjectileParams != nullptr)
        {
            // Each shot gets its own parameters: setting the target on the action's object would
            // change it for every shot and for copies of the action that share it.
            Engine::Ptr<IProjectileParams> parameters = m_ProjectileParams->GetCopy();
            parameters->SetTarget(target);
            // The power factor is read per shot, so a modifier that arrives in mid-volley changes
            // only the shots still to come.
            spawner->SpawnProjectile(m_ProjectileTemplate, at->position(), GameplayGlobalData::PLAYER_TEAM, parameters,
                                     PowerFactor().CurrentValue());
        }
        else
            VDEBUG_LOG_ERROR(LogHeader::For<SpawnProjectileGearAction>() +
                             (m_ProjectileParams == nullptr ? "No projectile parameters: nothing fired"
                                                            : "No projectile spawner in the level: nothing fired"));
        // No pause follows the last possible shot: with a count of 3, the waits come after indexes
        // 0 and 1 but not 2.
        if (static_cast<int32_t>(index) < ProjectileCount - 1)
        {
            // A cancelled wait leaves the routine by exception. Nothing is caught here, as there
            // is nothing to undo: projectiles already fired stay.
            Engine::Task<> spread = Engine::Tasks::Delay(ProjectileTimeSpread, false, token);
            co_await spread;
        }
    }
}

Engine::Ptr<AGearAction> SpawnProjectileGearAction::GetCopy() const
{
    auto copy = Engine::MakeObject<SpawnProjectileGearAction>();
    copy->ProjectileCount = ProjectileCount;
    copy->AllowDuplicateTargets = AllowDuplicateTargets;
    copy->ProjectileTimeSpread = ProjectileTimeSpread;
    copy->m_ProjectileTemplate = m_ProjectileTemplate;
    // The resolver and the parameters are shared with the copy, not duplicated; firing only copies
    // the parameters and leaves the shared object unchanged.
    copy->m_TargetResolver = m_TargetResolver;
    copy->m_ProjectileParams = m_ProjectileParams;
    return copy;
}

void SpawnProjectileGearAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // A count of 0 makes the target list empty, so the trigger is refused.
    context.ReadNonNegative(fields, "_ProjectileCount", ProjectileCount);
    context.Read(fields, "_AllowDuplicateTargets", AllowDuplicateTargets);
    context.ReadNonNegative(fields, "_ProjectileTimeSpread", ProjectileTimeSpread);
    context.ReadReference(fields, "_ProjectileTemplate", m_ProjectileTemplate);
    context.ReadPolymorphic(fields, "_TargetResolver", m_TargetResolver);
    context.ReadPolymorphic(fields, "_ProjectileParams", m_ProjectileParams);
}

} // namespace Cogfront
