/*
 * Implements the hit modifiers, which act on the target of a hit: one hands an effect to the
 * target's effects controller, the other overwrites the velocity of its rigidbody. Neither changes
 * the damage of the hit. Both read their settings from asset fields.
 */
#include "gameplay/battle/Attacks.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/units/AUnitController.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

Engine::Vector2 NormalizedOrZero(Engine::Vector2 direction)
{
    const float length = direction.magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8). The early zero avoids dividing by a length near
    // 0.
    return length < MIN_DIRECTION_LENGTH ? Engine::Vector2() : direction / length;
}

void ApplyEffectModifier::ModifyHit(IDamageable& target, AttackInfo&)
{
    const Engine::Ptr<EffectsController> effects = target.EffectsController();
    if (!Engine::IsAlive(effects))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ApplyEffectModifier>() + "Missing effects controller");
        return;
    }
    // The authored data serves many hits, so the target gets its own copy; without data it gets
    // null.
    effects->ApplyEffect(m_Effect, m_EffectData ? m_EffectData->GetCopy() : nullptr);
}

void ApplyEffectModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Effect", m_Effect);
    context.ReadPolymorphic(fields, "_EffectData", m_EffectData);
}

void ApplyKnockbackModifier::ModifyHit(IDamageable& target, AttackInfo& attackInfo)
{
    auto* unit = dynamic_cast<AUnitController*>(&target);
    auto* source = dynamic_cast<Engine::Component*>(attackInfo.Source);
    // Targets that are not units, and hits whose source is null or not a component, get no push.
    if (unit == nullptr || source == nullptr)
        return;
    Engine::Vector2 direction = Direction;
    if (!OverrideDirection)
    {
        const Engine::Vector3 offset = unit->transform()->position() - source->transform()->position();
        const float length = offset.magnitude();
        // The length includes z, so an offset of (3, 0, 4) gives (0.6, 0), which is normalized
        // again below to (1, 0). Equal positions give zero, and the target is then stopped rather
        // than pushed.
        direction = length > 0.0f ? Engine::Vector2(offset.x / length, offset.y / length) : Engine::Vector2();
    }
    const Engine::Ptr<Cogfront::MovementController>& movement = unit->MovementController();
    if (Engine::IsAlive(movement) && Engine::IsAlive(movement->Rigidbody()))
        movement->Rigidbody()->SetVelocity(NormalizedOrZero(direction) * KnockbackForce);
}

void ApplyKnockbackModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_KnockbackForce", KnockbackForce);
    context.Read(fields, "_OverrideDirection", OverrideDirection);
    context.Read(fields, "_Direction", Direction);
}

} // namespace Cogfront
