/*
 * Flies a shot along a quadratic curve whose progress depends on elapsed time alone, then resolves
 * the landing once. `Initialize` fixes the start, the aim and the first facing before the base
 * takes the first step. Each `Behaviour` call places the shot for the current `_t` and only then
 * advances `_t`, so the landing shows up one step after the clock reaches `TimeToReach`.
 * `TryHitTarget` is the part that differs by kind: the base deals damage, while `EffectProjectile`
 * leaves an object behind.
 */
#include "gameplay/projectiles/ArtileryProjectile.h"

#include <exception>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

namespace
{

// The rotation that turns the right axis onto `direction`.
Engine::Quaternion FacingAlong(Engine::Vector3 direction)
{
    return Engine::Quaternion::FromToRotation(Engine::Vector3::right(), direction);
}

} // namespace

// A quadratic Bezier in x and y. The control point's x is midway, so x advances evenly: from 0 to
// 6 at `s` = 0.25 it is 1.125 + 0.375 = 1.5. The control point's y is `apexHeight` above the
// start, and the curve reaches only half of that between equal heights: an apex of 2 gives 1 at
// `s` = 0.5. z is a plain interpolation.
Engine::Vector3 ArtileryProjectile::ArcPoint(Engine::Vector3 start, Engine::Vector3 target, float apexHeight, float s)
{
    const float u = 1.0f - s;
    const float x = u * u * start.x + 2.0f * s * u * ((start.x + target.x) / 2.0f) + s * s * target.x;
    const float y = u * u * start.y + 2.0f * s * u * (start.y + apexHeight) + s * s * target.y;
    const float z = start.z + (target.z - start.z) * Engine::Mathf::Clamp01(s);
    return Engine::Vector3(x, y, z);
}

float ArtileryProjectile::FlightFraction(float time) const
{
    // A flight of no time lands at once.
    return TimeToReach > 0.0f ? time / TimeToReach : 1.0f;
}

// Runs from the typed `Initialize` before the first step, and reads the start from the transform,
// so the object must already stand at its spawn point. Without a live aim point the shot aims at
// its own start.
void ArtileryProjectile::Initialize(const Engine::Ptr<GuidedProjectile>& parameters)
{
    AProjectile<GuidedProjectile>::Initialize(parameters);
    _startPosition = transform()->position();
    const Engine::Ptr<ITargetable>& target = parameters->Target();
    _currentTargetPosition =
        target != nullptr && Engine::IsAlive(target->AimPoint()) ? target->AimPoint()->position() : _startPosition;
    _t = 0.0f;
    // The facing comes from the point 0.01 s into the flight. If that point equals the start there
    // is no direction, and the rotation is left as it was.
    const Engine::Vector3 ahead =
        ArcPoint(_startPosition, _currentTargetPosition, ApexHeight, FlightFraction(0.01f)) - _startPosition;
    if (ahead.sqrMagnitude() > 0.0f)
        transform()->SetRotation(FacingAlong(ahead));
}

Engine::Task<> ArtileryProjectile::Behaviour(Engine::CancellationToken token)
{
    static_cast<void>(token);
    const Engine::Ptr<ITargetable>& target = Parameters()->Target();
    // Once the target no longer exists, the last aim point read stays in force and the shot flies
    // on to it.
    if (IsHoming && target != nullptr && target->Exists())
        _currentTargetPosition = target->AimPoint()->position();
    const Engine::Ptr<Engine::Transform>& own = transform();
    const Engine::Vector3 point = ArcPoint(_startPosition, _currentTargetPosition, ApexHeight, FlightFraction(_t));
    const float frame = Engine::Time::deltaTime();
    // At `_t` = 0 the shot is still at its start, where `Initialize` has already set the facing.
    if (_t > 0.0f)
    {
        const Engine::Vector3 heading = point - own->position();
        // Turns part of the way towards the heading: a frame of 1/64 s covers 50/64, about 0.78,
        // of the remaining angle, and one of 0.02 s covers all of it.
        if (heading.sqrMagnitude() > 0.0f)
            own->SetRotation(Engine::Quaternion::Slerp(own->rotation(), FacingAlong(heading), frame * 50.0f));
    }
    own->SetPosition(point);
    // The clamp below makes `_t` end at exactly `TimeToReach`, so the fraction is 1 and the shot
    // stands on the target position when the hit is tested.
    if (_t >= TimeToReach)
    {
        // A hit that throws still ends the shot: a projectile that never ended would fly on for ever.
        try
        {
            TryHitTarget();
        }
        catch (...)
        {
            VDEBUG_LOG_ERROR(LogHeader::For<ArtileryProjectile>() +
                             "The hit failed: " + Engine::DescribeException(std::current_exception()));
        }
        Terminate();
    }
    _t = Engine::Mathf::Clamp(_t + frame, 0.0f, TimeToReach);
    return CompletedStep();
}

// Needs the shot to be at its landing point already. Squared lengths are compared: an aim point
// 0.6 away gives 0.36, above 0.25, and is a miss.
void ArtileryProjectile::TryHitTarget()
{
    const Engine::Ptr<ITargetable>& target = Parameters()->Target();
    if (target == nullptr || !target->Exists())
        return;
    if ((target->AimPoint()->position() - transform()->position()).sqrMagnitude() > SANITY_DISTANCE * SANITY_DISTANCE)
        return;
    // The power factor goes in before the modifiers run, so they see and may change the scaled
    // damage; `TakeDamage` therefore reads `attack.Damage` only after the loop.
    AttackInfo attack(this, Parameters()->BaseDamage() * PowerFactor());
    for (const Engine::Ptr<AHitModifier>& modifier : Parameters()->HitModifiers())
        if (modifier != nullptr)
            modifier->ModifyHit(*target, attack);
    target->TakeDamage(attack.Damage);
}

void ArtileryProjectile::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AProjectile<GuidedProjectile>::ReadFields(fields, context);
    // Read into a local first, so a value of 0 or less is reported and the earlier flight time
    // stays.
    float timeToReach = TimeToReach;
    if (context.Read(fields, "_TimeToReach", timeToReach))
    {
        if (timeToReach > 0.0f)
            TimeToReach = timeToReach;
        else
            context.Error("_TimeToReach", "must be above 0");
    }
    context.Read(fields, "_ApexHeight", ApexHeight);
    context.Read(fields, "_IsHoming", IsHoming);
}

// Replaces the base's hit entirely: neither the target's existence nor its distance matters, and
// the base damage and modifiers are not used.
void EffectProjectile::TryHitTarget()
{
    if (m_EffectTemplate == nullptr)
        return;
    const Engine::Ptr<Engine::GameObject> effect = Engine::Instantiate(m_EffectTemplate);
    if (effect == nullptr)
        return;
    effect->transform()->SetPositionAndRotation(transform()->position(), Engine::Quaternion::identity());
    // The effect fights for the projectile's side: left on the player's team, an enemy's area would hurt its own.
    if (const auto entity = effect->GetComponent<IBattleEntity>())
        entity->Initialize(Team(), PowerFactor());
    else if (const auto power = effect->GetComponent<IPowerEntity>())
        power->SetPowerFactor(PowerFactor());
}

void EffectProjectile::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ArtileryProjectile::ReadFields(fields, context);
    context.ReadReference(fields, "_EffectTemplate", m_EffectTemplate);
}

} // namespace Cogfront
