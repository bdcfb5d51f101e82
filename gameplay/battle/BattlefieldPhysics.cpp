/*
 * Moves units sideways while they touch a trigger, derives an object's depth from its height, and
 * picks random spawn positions. The three components share no state; the push acts through the
 * velocity of the unit's movement controller body.
 */
#include "gameplay/battle/BattlefieldPhysics.h"

#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/units/AUnitController.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

void PushPhysics::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_PushForce", PushForce);
}

void PushPhysics::OnTriggerStay2D(const Engine::Ptr<Engine::Collider2D>& other)
{
    Engine::Ptr<AUnitController> unit;
    if (!other || !BattleEntityAreaDetector::TryGetUnitFromCollider(*other, unit))
        return;
    const Engine::Ptr<Cogfront::MovementController>& movement = unit->MovementController();
    if (!Engine::IsAlive(movement) || !Engine::IsAlive(movement->Rigidbody()))
        return;
    const Engine::Vector3 own = transform()->position();
    const Engine::Vector3 theirs = unit->transform()->position();
    // The offset points from the unit to this object, so a positive product pulls. With an offset
    // of (3, 4), a curve value of 1 and a force of 2, the unit gains 2 * 0.6 = 1.2 of horizontal
    // velocity per step; a unit straight above or below gains none.
    const Engine::Vector2 offset(own.x - theirs.x, own.y - theirs.y);
    const float factor = DistanceRemapCurve.Evaluate(offset.magnitude());
    const Engine::Ptr<Engine::Rigidbody2D>& body = movement->Rigidbody();
    body->SetVelocity(body->velocity() + Engine::Vector2(factor * PushForce * NormalizedOrZero(offset).x, 0.0f));
}

void ZPositionUpdater::Awake() { _cachedTransform = transform(); }

void ZPositionUpdater::Update()
{
    if (!_cachedTransform)
        return;
    Engine::Vector3 local = _cachedTransform->localPosition();
    // The height is read in world space but the depth is written in local space, so a parent's own
    // depth adds to it.
    local.z = DepthForHeight(_cachedTransform->position().y);
    _cachedTransform->SetLocalPosition(local);
}

Engine::Vector3 SpawnPoint::GetRandomSpawnPosition() const
{
    Engine::Vector3 position = transform()->position();
    // The default range of 1 gives an offset between -0.5 and 0.5.
    position.y += Engine::Random::Range(-RandomYRange, RandomYRange) / 2.0f;
    return position;
}

void SpawnPoint::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_RandomYRange", RandomYRange);
}

} // namespace Cogfront
