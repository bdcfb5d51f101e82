/*
 * Drives units that walk up to a target and strike it at close range. Each behaviour step steers
 * and ends at once until the target is in range; then the unit stops and `Attack` runs through
 * cooldown, wind-up and strike. The area variant deals its damage in the pre-attack hook instead
 * of the strike itself. Attacks listen to the post-death cancellation, which `OnDeath` triggers
 * after a short grace, so a dying unit can still finish a blow.
 */
#include "gameplay/units/MeleeUnitController.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/units/UnitAnimationController.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{
void MeleeUnitController::Initialize(const Engine::Ptr<MeleeUnitDefinition>& definition)
{
    TypedUnitController::Initialize(definition);
    // A unit initialized again would otherwise keep the token cancelled by its earlier death, and
    // its attacks would end without striking.
    RenewPostDeathCancellation();
}

int32_t MeleeUnitController::GetUnitLayer()
{
    const auto globalData = GameplayGlobalData::Instance();
    return Engine::IsAlive(globalData) ? globalData->GetTeamLayer(Team(), false) : 0;
}

Engine::Task<> MeleeUnitController::Behaviour(Engine::CancellationToken)
{
    Engine::Ptr<ITargetable> target;
    if (!SteerTowardsTarget(_currentTarget, target))
        return CompletedStep();
    const Engine::Ptr<Cogfront::MovementController>& movement = MovementController();
    const float range = Definition()->AttackRange;
    // Compares squares to avoid a root: with range 1.5 the limit is 2.25, so a distance of 1.4
    // (1.96) is in reach.
    if (ReachSqr(*movement, *target) > range * range)
        return CompletedStep();
    movement->IsStatic = true;
    // The behaviour's own token is left unused, so cancelling the behaviour does not by itself cut
    // off a strike already begun.
    return Attack(HasPostDeathCancellation() ? PostDeathToken() : Engine::CancellationToken());
}

Engine::Task<> MeleeUnitController::Attack(Engine::CancellationToken token)
{
    // One wait polled every frame, not a wait a frame: the cooldown costs one allocation, not one per frame.
    if (!AttackReady())
        co_await Engine::Tasks::WaitUntil([this] { return AttackReady(); }, token);
    // The stun may have come during the cooldown wait. Leaving here does not touch
    // `LastAttackTime`, so no new cooldown starts.
    if (IsStunned())
        co_return;
    if (!IsDead() && Engine::IsAlive(Animator()))
    {
        Engine::Task<> animation = StartAttackAnimation();
        try
        {
            // An animation that runs to its end without a hit event still leads to a strike.
            while (!animation.IsCompleted() && !AttackEventFired())
                co_await Engine::Tasks::NextFrame(token);
        }
        catch (...)
        {
            // A cancelled frame wait throws, and the hit frame listener has to be removed on that
            // path too.
            EndAttackAnimation();
            throw;
        }
        EndAttackAnimation();
        // The wind-up lost to another animation (death) strikes nothing.
        if (!AttackEventFired() && animation.IsCanceled())
            throw Engine::OperationCanceledException();
    }
    if (token.IsCancellationRequested() || IsStunned())
        co_return;
    PerformPreAttack();
    // A dying unit's last strike skips the range check and leaves the attack clock alone.
    if (IsDead())
    {
        PerformAttack();
        co_return;
    }
    // The target may have died or moved off during the wind-up; a miss starts no cooldown.
    if (TargetWithin(_currentTarget, Definition()->AttackRange))
    {
        PerformAttack();
        LastAttackTime = Engine::Time::time();
    }
}

void MeleeUnitController::PerformAttack()
{
    if (const Engine::Ptr<ITargetable> target = _currentTarget.lock())
        ApplyDamageToTarget(*target);
}

void MeleeUnitController::ApplyDamageToTarget(ITargetable& target)
{
    ApplyHit(target, Damage().CurrentValue(), Definition()->HitModifiers);
}

void MeleeUnitController::OnDeath(std::string_view deathAnimation)
{
    AUnitController::OnDeath(deathAnimation);
    const float speed = AttackSpeed().CurrentValue();
    // Faster attackers get less grace: speed 5 gives 0.06 s, while speed 2 gives 0.15, capped to
    // 0.1. A speed of zero or below takes the cap and avoids the division.
    const float grace = speed > 0.0f ? std::min(ATTACK_GRACE_PERCENTAGE / speed, MAX_ATTACK_GRACE) : MAX_ATTACK_GRACE;
    CancelAttackAfterGrace(grace).Forget();
}

void AOEUnitController::PerformPreAttack()
{
    // Only units can be targeted, so the area damage reaches exactly the enemy units in the zone.
    if (Engine::IsAlive(m_AttackZone))
        BattleEntityAreaDetector::DealAOEDamage(this, *m_AttackZone, Damage().CurrentValue(), Team(),
                                                &Definition()->HitModifiers);
}

} // namespace Cogfront
