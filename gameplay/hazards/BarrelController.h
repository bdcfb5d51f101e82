#pragma once

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/hazards/FixedStepHook.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Collider2D;
class Rigidbody2D;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationField;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// A barrel that rolls towards the other side, speeding up to its limit, and explodes a while after the first
/// enemy unit touches it; it slows down in that while. It cannot be targeted and costs no life.
class BarrelController : public ABattleEntity
{
public:
    bool DamagesBase() const override { return false; }
    bool Triggered() const { return _triggered; }

    float m_Damage = 0.0f;
    /// Added to the speed each physics step.
    float m_Acceleration = 0.0f;
    float m_MaxSpeed = 0.0f;
    /// Fraction of the horizontal speed lost per second once triggered.
    float m_PostTriggerDamping = 0.0f;
    /// The object's own unless set.
    Engine::Ptr<Engine::Rigidbody2D> m_Rigidbody;
    float m_ExplosionDelay = 0.0f;
    Engine::Ptr<Engine::Collider2D> m_ExplosionArea;
    /// Played when triggered; may be missing.
    Engine::Ptr<Vesk::Tweens::TweenAnimationField> m_TriggerAnimation;

    /// The base's, then on the ghost layer until its behaviour is enabled.
    void Initialize(int32_t team, float powerFactor) override;
    /// The base's, then on the layer of the player's melee units.
    void EnableBehaviour() override;
    void DisableBehaviour() override;
    /// The base's, then the barrel's object goes.
    void Terminate() override;
    /// One physics step.
    void PhysicsStep(float stepDuration);

    /// Reads "_Damage", "_Acceleration", "_MaxSpeed", "_PostTriggerDamping" and "_ExplosionDelay"; the parts are set
    /// by the owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(const Engine::Ptr<Engine::Collider2D>& other) override;

private:
    Engine::Task<> Explode(Engine::CancellationToken token);
    void SetLayer(int32_t layer);

    FixedStepHook _physicsStep;
    Engine::CancellationTokenSource _destroyCancellation;
    bool _triggered = false;
};

} // namespace Cogfront
