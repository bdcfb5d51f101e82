/*
 * Picks targets ahead of the unit, closes in and attacks, first with projectiles and, once a
 * limited supply of shots is spent, with melee strikes. Behaviour steers to a target and, when it
 * is in reach, hands over to Attack; both kinds of attack play WindUp, check the target again and
 * then deal the hit. The flag _isRangedAttacking sets range, layer, target weighting and
 * cancellation; Shoot turns it off and Initialize turns it back on. Both attacks share
 * LastAttackTime, so the first melee strike still counts its wait from the last shot.
 */
#include "gameplay/units/RangedUnitController.h"

#include <limits>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/units/UnitAnimationController.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

bool RangedUnitController::MeleeAttackReady() const
{
    // The gap between strikes is the inverse of the speed: at 2 strikes a second and a last attack
    // at 10.0, the next is ready at 10.5. A speed of 0 makes the gap infinite.
    return Engine::Time::time() >= LastAttackTime + 1.0f / _meleeAttackSpeed;
}

void RangedUnitController::Initialize(const Engine::Ptr<RangedUnitDefinition>& definition)
{
    TypedUnitController::Initialize(definition);
    // Cleared first, so a unit set up again does not keep its earlier spawner when no live level
    // handler is found.
    _projectileSpawner.reset();
    if (const auto levels = AGame::Service<LevelManager>())
        if (const auto& handler = levels->LevelSceneHandler(); Engine::IsAlive(handler))
            _projectileSpawner = handler->ProjectileSpawnerController();
    RenewPostDeathCancellation();
    _meleeDamage = definition->GetMeleeDamageByLevel(Level());
    _meleeAttackSpeed = definition->MeleeAttackSpeed;
    _isRangedAttacking = true;
    _shotsFired = 0;
}

int32_t RangedUnitController::GetUnitLayer()
{
    const auto globalData = GameplayGlobalData::Instance();
    return Engine::IsAlive(globalData) ? globalData->GetTeamLayer(Team(), _isRangedAttacking) : 0;
}

bool RangedUnitController::GetDistanceMetric(const ITargetable& candidate, float& distance)
{
    distance = std::numeric_limits<float>::infinity();
    const Engine::Vector3 aim = candidate.AimPoint()->position();
    const Engine::Vector3& own = TargetingOrigin();
    const float dx = aim.x - own.x;
    // A candidate behind the unit leaves with an infinite distance: enemies face towards smaller
    // x, the other side towards larger x.
    if (Team() == GameplayGlobalData::ENEMY_TEAM ? dx > 0.0f : dx < 0.0f)
        return true;
    // The weight applies before squaring: offsets of 3 along x and 2 along y with a weight of 2
    // give 9 + 16 = 25 instead of 13. In melee the plain distance counts.
    const float dy = (aim.y - own.y) * (_isRangedAttacking ? FrontalTargetPriority : 1.0f);
    const float dz = aim.z - own.z;
    distance = dx * dx + dy * dy + dz * dz;
    return false;
}

Engine::Task<> RangedUnitController::Behaviour(Engine::CancellationToken token)
{
    Engine::Ptr<ITargetable> target;
    if (!SteerTowardsTarget(_currentTarget, target))
        return CompletedStep();
    const Engine::Ptr<Cogfront::MovementController>& movement = MovementController();
    const float range = _isRangedAttacking ? Definition()->AttackRange : Definition()->MeleeAttackRange;
    if (ReachSqr(*movement, *target) > range * range)
        return CompletedStep();
    movement->IsStatic = true;
    // A melee strike runs on the post-death token when there is one, so a blow begun before death
    // can still land within the grace set in OnDeath.
    return Attack(_isRangedAttacking || !HasPostDeathCancellation() ? token : PostDeathToken());
}

Engine::Task<> RangedUnitController::Attack(Engine::CancellationToken token)
{
    return _isRangedAttacking ? RangedAttack(token) : MeleeAttack(token);
}

Engine::Task<> RangedUnitController::WindUp(Engine::CancellationToken token)
{
    Engine::Task<> animation = StartAttackAnimation();
    try
    {
        // Ends at the hit frame, or with the animation if no hit event comes, so the attack goes
        // on either way.
        while (!animation.IsCompleted() && !AttackEventFired())
            co_await Engine::Tasks::NextFrame(token);
    }
    catch (...)
    {
        // A cancelled wait throws, and the attack animation must be ended on that path too.
        EndAttackAnimation();
        throw;
    }
    EndAttackAnimation();
}

Engine::Task<> RangedUnitController::RangedAttack(Engine::CancellationToken token)
{
    if (IsStunned())
        co_return;
    if (!IsDead() && Engine::IsAlive(Animator()))
    {
        Engine::Task<> windUp = WindUp(token);
        co_await windUp;
    }
    // Frames have passed during the wind-up, so the target may have moved off or the unit may have
    // been stunned.
    if (token.IsCancellationRequested() || IsStunned() || !TargetWithin(_currentTarget, Definition()->AttackRange))
        co_return;
    Shoot(_currentTarget.lock());
    LastAttackTime = Engine::Time::time();
    // The cooldown is waited out after the shot, whereas MeleeAttack waits before its strike.
    if (!RangedAttackReady())
        co_await Engine::Tasks::WaitUntil([this] { return RangedAttackReady(); }, token);
}

void RangedUnitController::Shoot(const Engine::Ptr<ITargetable>& target)
{
    const Engine::Ptr<RangedUnitDefinition>& definition = Definition();
    if (const auto spawner = _projectileSpawner.lock(); Engine::IsAlive(spawner))
    {
        const Engine::Ptr<Engine::Transform>& origin =
            Engine::IsAlive(m_ProjectileOrigin) ? m_ProjectileOrigin : transform();
        spawner->SpawnProjectile(
            definition->Projectile, origin->position(), Team(),
            Engine::MakeObject<GuidedProjectile>(target, Damage().CurrentValue(), definition->HitModifiers),
            PowerFactor());
    }
    else
        VDEBUG_LOG_ERROR(LogHeader::For<RangedUnitController>() + "No projectile spawner in the level: the shot of '" +
                         gameObject()->Name() + "' is lost");
    const bool limited =
        Team() == GameplayGlobalData::PLAYER_TEAM ? definition->LimitAmmoForPlayer : definition->LimitAmmoForEnemy;
    if (!limited)
        return;
    ++_shotsFired;
    // With MaxShots at 3 the third shot makes the switch; at 0 the first shot is still fired and
    // is also the last. A shot lost for want of a spawner counts too.
    if (_shotsFired >= definition->MaxShots)
    {
        _isRangedAttacking = false;
        _currentTarget.reset();
    }
}

Engine::Task<> RangedUnitController::MeleeAttack(Engine::CancellationToken token)
{
    if (!MeleeAttackReady())
        co_await Engine::Tasks::WaitUntil([this] { return MeleeAttackReady(); }, token);
    if (IsStunned())
        co_return;
    if (!IsDead() && Engine::IsAlive(Animator()))
    {
        Engine::Task<> windUp = WindUp(token);
        co_await windUp;
    }
    if (token.IsCancellationRequested() || IsStunned() || !TargetWithin(_currentTarget, Definition()->MeleeAttackRange))
        co_return;
    // A dead unit's last strike (within its grace) leaves the attack clock alone.
    ApplyMeleeDamageToTarget(*_currentTarget.lock());
    if (!IsDead())
        LastAttackTime = Engine::Time::time();
}

void RangedUnitController::ApplyMeleeDamageToTarget(ITargetable& target)
{
    ApplyHit(target, _meleeDamage, Definition()->HitModifiers);
}

void RangedUnitController::OnDeath(std::string_view deathAnimation)
{
    AUnitController::OnDeath(deathAnimation);
    if (_isRangedAttacking)
        return;
    // An attack speed of 2 leaves 0.3 / 2 = 0.15 seconds for the strike to land; a speed of 0
    // leaves none.
    const float speed = AttackSpeed().CurrentValue();
    CancelAttackAfterGrace(speed > 0.0f ? ATTACK_GRACE_PERCENTAGE / speed : 0.0f).Forget();
}

void RangedUnitController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TypedUnitController::ReadFields(fields, context);
    context.Read(fields, "_FrontalTargetPriority", FrontalTargetPriority);
}

} // namespace Cogfront
