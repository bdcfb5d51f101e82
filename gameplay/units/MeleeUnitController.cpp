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
namespace
{

// Squared 2D distance from the unit's body to the target's aim point.
float MeleeReachSqr(const MovementController& movement, const ITargetable& target)
{
    const Engine::Vector3 aim = target.AimPoint()->position();
    return (Engine::Vector2(aim.x, aim.y) - movement.CurrentPosition()).sqrMagnitude();
}

} // namespace

void MeleeUnitController::Initialize(const Engine::Ptr<MeleeUnitDefinition>& definition)
{
    TypedUnitController::Initialize(definition);
    if (_postDeathCts)
        _postDeathCts->Dispose();
    _postDeathCts.emplace();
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
    if (MeleeReachSqr(*movement, *target) > range * range)
        return CompletedStep();
    movement->IsStatic = true;
    return Attack(_postDeathCts ? _postDeathCts->Token() : Engine::CancellationToken());
}

Engine::Task<> MeleeUnitController::Attack(Engine::CancellationToken token)
{
    // One wait polled every frame, not a wait a frame: the cooldown costs one allocation, not one per frame.
    if (!AttackReady())
        co_await Engine::Tasks::WaitUntil([this] { return AttackReady(); }, token);
    if (IsStunned())
        co_return;
    if (!IsDead() && Engine::IsAlive(Animator()))
    {
        Engine::Task<> animation = StartAttackAnimation();
        try
        {
            while (!animation.IsCompleted() && !AttackEventFired())
                co_await Engine::Tasks::NextFrame(token);
        }
        catch (...)
        {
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
    if (IsDead())
    {
        PerformAttack();
        co_return;
    }
    if (TargetWithinReach())
    {
        PerformAttack();
        LastAttackTime = Engine::Time::time();
    }
}

bool MeleeUnitController::TargetWithinReach() const
{
    const Engine::Ptr<ITargetable> target = _currentTarget.lock();
    if (!target || !target->Exists() || target->IsDead() || !Engine::IsAlive(MovementController()))
        return false;
    const float reach = Definition()->AttackRange + AUnitDefinition::RANGE_HEURISTIC;
    return MeleeReachSqr(*MovementController(), *target) <= reach * reach;
}

void MeleeUnitController::PerformAttack()
{
    if (const Engine::Ptr<ITargetable> target = _currentTarget.lock())
        ApplyDamageToTarget(*target);
}

void MeleeUnitController::ApplyDamageToTarget(ITargetable& target)
{
    AttackInfo attack(this, Damage().CurrentValue());
    for (const Engine::Ptr<AHitModifier>& modifier : Definition()->HitModifiers)
        if (modifier)
            modifier->ModifyHit(target, attack);
    target.TakeDamage(attack.Damage);
}

void MeleeUnitController::OnDeath(std::string_view deathAnimation)
{
    AUnitController::OnDeath(deathAnimation);
    const float speed = AttackSpeed().CurrentValue();
    const float grace = speed > 0.0f ? std::min(ATTACK_GRACE_PERCENTAGE / speed, MAX_ATTACK_GRACE) : MAX_ATTACK_GRACE;
    CancelAttackAfterGrace(grace).Forget();
}

void MeleeUnitController::OnDestroy()
{
    AUnitController::OnDestroy();
    if (_postDeathCts)
    {
        _postDeathCts->Cancel();
        _postDeathCts->Dispose();
        _postDeathCts.reset();
    }
}

Engine::Task<> MeleeUnitController::CancelAttackAfterGrace(float seconds)
{
    const Engine::Weak<MeleeUnitController> self = SharedAs<MeleeUnitController>();
    co_await Engine::Tasks::Delay(seconds);
    if (const auto unit = self.lock(); unit && unit->_postDeathCts)
        unit->_postDeathCts->Cancel();
}

void AOEUnitController::PerformPreAttack()
{
    // Only units can be targeted, so the area damage reaches exactly the enemy units in the zone.
    if (Engine::IsAlive(m_AttackZone))
        BattleEntityAreaDetector::DealAOEDamage(this, *m_AttackZone, Damage().CurrentValue(), Team(),
                                                &Definition()->HitModifiers);
}

} // namespace Cogfront
