#pragma once

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Rigidbody2D;
class Transform;
} // namespace Engine

namespace Cogfront
{

/// Pushes a unit's body every physics step while enabled: towards its target, else along its default direction,
/// with the horizontal velocity damped (the vertical one too once the unit stands on the battlefield, its gravity
/// off). A static unit stands still.
class MovementController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<Engine::Rigidbody2D>& Rigidbody() const { return m_Rigidbody; }
    void SetRigidbody(Engine::Ptr<Engine::Rigidbody2D> body) { m_Rigidbody = std::move(body); }
    Engine::Vector2 Damping() const { return m_Damping; }
    void SetDamping(Engine::Vector2 damping) { m_Damping = damping; }

    const Engine::Ptr<Engine::Transform>& Target() const { return _target; }
    /// Clearing a target that was set also stops the body.
    void SetTarget(const Engine::Ptr<Engine::Transform>& target);
    bool HasTarget() const;
    /// The target's world x and y; zero without target.
    Engine::Vector2 TargetPosition() const;
    /// The body's position.
    Engine::Vector2 CurrentPosition() const;
    float DistanceToTarget() const;
    float DistanceToTargetSqr() const;

    Engine::Vector2 DefaultMovementDirection;
    float MoveSpeed = 0.0f;
    bool IsStatic = false;

    /// Velocity zero.
    void ResetVelocity();
    /// One physics step of `stepDuration` seconds (the frame loop calls it while the controller is enabled).
    void PhysicsStep(float stepDuration);

    /// Reads "_Damping"; the body is the object's own unless set.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveHook();

    Engine::Ptr<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Vector2 m_Damping;
    Engine::Ptr<Engine::Transform> _target;
    Engine::PhaseHookHandle _hook;
};

} // namespace Cogfront
