#pragma once

#include "gameplay/battle/Effects.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class IDamageable;

/// One hit: who dealt it and the damage it carries.
struct AttackInfo
{
    AttackInfo(Engine::Object* source, float damage) : Source(source), Damage(damage) {}

    /// The dealer: a unit, a projectile or another battle entity.
    Engine::Object* const Source;
    float Damage;
};

/// Acts on a hit before its damage is applied. Authored inline ({"$type": ...}).
class AHitModifier : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    virtual void ModifyHit(IDamageable& target, AttackInfo& attackInfo) = 0;
    void ReadFields(const Engine::Json&, Engine::AssetLoadContext&) override {}
};

/// Applies an effect (a copy of its parameters for every hit) to the target's effects.
class ApplyEffectModifier final : public AHitModifier
{
public:
    const Engine::Ptr<AEffectTypeDefinition>& Effect() const { return m_Effect; }
    void SetEffect(Engine::Ptr<AEffectTypeDefinition> effect) { m_Effect = std::move(effect); }
    const Engine::Ptr<AEffectData>& EffectData() const { return m_EffectData; }
    void SetEffectData(Engine::Ptr<AEffectData> data) { m_EffectData = std::move(data); }

    /// Logs "Missing effects controller" for a target that has none.
    void ModifyHit(IDamageable& target, AttackInfo& attackInfo) override;
    /// Reads "_Effect" ({"$ref"}) and "_EffectData" (inline).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AEffectTypeDefinition> m_Effect;
    Engine::Ptr<AEffectData> m_EffectData;
};

/// Replaces a unit target's velocity with a push away from the dealer (or along an authored direction).
class ApplyKnockbackModifier final : public AHitModifier
{
public:
    float KnockbackForce = 10.0f;
    bool OverrideDirection = false;
    Engine::Vector2 Direction{1.0f, 0.0f};

    void ModifyHit(IDamageable& target, AttackInfo& attackInfo) override;
    /// Reads "_KnockbackForce", "_OverrideDirection" and "_Direction".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Below this length a direction counts as none.
inline constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

/// `direction` of length 1, or zero when it is shorter than MIN_DIRECTION_LENGTH.
Engine::Vector2 NormalizedOrZero(Engine::Vector2 direction);

} // namespace Cogfront
