#pragma once

#include "gameplay/battle/ABattleEntity.h"

namespace Engine
{
class Collider2D;
} // namespace Engine

namespace Cogfront
{

class BeamVisualController;

/// An area that hurts the other side inside it: once, or every `m_TickInterval` seconds while it lasts, for
/// `m_EffectLifetime` seconds. Each hit lands the frame after the late update that decided it.
class DamageAreaEffect : public ABattleEntity
{
public:
    bool DamagesBase() const override { return false; }

    const Engine::Ptr<Engine::Collider2D>& DamageAreaCollider() const { return m_DamageAreaCollider; }
    /// The object's own collider unless set.
    Engine::Ptr<Engine::Collider2D> m_DamageAreaCollider;
    float m_DamagePerTick = 0.0f;
    bool m_IsDamageOverTime = false;
    float m_TickInterval = 1.0f;
    float m_EffectLifetime = 1.0f;

    float DamagePerSecond() const { return m_DamagePerTick * PowerFactor() / m_TickInterval; }

    /// The base's, then the area's object goes.
    void Terminate() override;

    /// Reads "_DamagePerTick", "_IsDamageOverTime", "_TickInterval" and "_EffectLifetime".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Called when the area starts; nothing in the base.
    virtual void CreateEffect() {}
    /// One hit of everything of the other side inside the area.
    virtual void DealDamage();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    float _timeSinceStart = 0.0f;
    float _timeSinceLastDamage = 0.0f;
    bool _shouldDealDamage = false;
};

/// A damage area drawn as a lightning beam from the area down to the middle height of the battlefield.
class LightningAreaEffect : public DamageAreaEffect
{
public:
    Engine::Ptr<BeamVisualController> m_BeamVisualController;

protected:
    void CreateEffect() override;
};

/// A damage area that also pushes the enemies it hits away in the direction its side advances.
class WaterBombAreaEffect : public DamageAreaEffect
{
public:
    float m_KnockbackForce = 0.0f;

    /// Also reads "_KnockbackForce".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void DealDamage() override;
};

} // namespace Cogfront
