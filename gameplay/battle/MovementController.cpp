/*
 * Steers a unit's body by adding velocity towards a target or along a default direction, then
 * damping it. Enabling the component hooks `PhysicsStep` into the fixed update phase, and
 * disabling or destroying it takes the hook out again.
 */
#include "gameplay/battle/MovementController.h"

#include "core/extensions/MathExtensions.h"
#include "gameplay/battle/Attacks.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

void MovementController::SetTarget(const Engine::Ptr<Engine::Transform>& target)
{
    // Read before the assignment. A target that was already destroyed counts as none, so clearing
    // it then does not stop the body.
    const bool had = HasTarget();
    _target = target;
    if (had && !HasTarget())
        ResetVelocity();
}

bool MovementController::HasTarget() const { return Engine::IsAlive(_target); }

Engine::Vector2 MovementController::TargetPosition() const
{
    // Without a target the distances below are measured to the world origin, so callers need to
    // check `HasTarget` first.
    if (!HasTarget())
        return {};
    const Engine::Vector3 position = _target->position();
    return {position.x, position.y};
}

Engine::Vector2 MovementController::CurrentPosition() const
{
    if (Engine::IsAlive(m_Rigidbody))
        return m_Rigidbody->position();
    const Engine::Vector3 position = transform()->position();
    return {position.x, position.y};
}

float MovementController::DistanceToTarget() const { return (TargetPosition() - CurrentPosition()).magnitude(); }

float MovementController::DistanceToTargetSqr() const { return (TargetPosition() - CurrentPosition()).sqrMagnitude(); }

void MovementController::ResetVelocity()
{
    if (Engine::IsAlive(m_Rigidbody))
        m_Rigidbody->SetVelocity({});
}

void MovementController::PhysicsStep(float stepDuration)
{
    if (!Engine::IsAlive(m_Rigidbody))
        return;
    if (IsStatic)
    {
        // Repeated every step, so velocity given by a push or a knockback does not outlast the
        // next step.
        m_Rigidbody->SetVelocity({});
        return;
    }
    const Engine::Vector2 direction =
        NormalizedOrZero(HasTarget() ? TargetPosition() - m_Rigidbody->position() : DefaultMovementDirection);
    // The speed is added once per step, not scaled by its duration, and damping sets the limit.
    // With speed 1, damping 5 and steps of 0.02 s, a body at rest reaches 0.9, then 1.71, and
    // settles towards 9. Damping times duration must stay below 1, or the velocity drops to zero
    // or flips sign.
    Engine::Vector2 velocity = m_Rigidbody->velocity() + direction * MoveSpeed;
    velocity.x *= 1.0f - m_Damping.x * stepDuration;
    // Falling in, the body keeps its gravity; only once it stands on the battlefield is its height damped.
    if (Vesk::Core::ExtensionMethods::MathExtensions::Approximately(m_Rigidbody->gravityScale(), 0.0f))
        velocity.y *= 1.0f - m_Damping.y * stepDuration;
    m_Rigidbody->SetVelocity(velocity);
}

void MovementController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Damping", m_Damping);
}

void MovementController::Awake()
{
    if (!m_Rigidbody)
        m_Rigidbody = GetComponent<Engine::Rigidbody2D>();
}

void MovementController::OnEnable()
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // A non-zero id means the hook is already in place; a second one would apply every step twice.
    if (runtime == nullptr || _hook.id != 0)
        return;
    MovementController* self = this;
    // The hook holds a bare pointer to this component, which is why both disabling and destruction
    // remove it.
    _hook = runtime->AddPhaseHook(Engine::FramePhase::FixedUpdate,
                                  [self] { self->PhysicsStep(Engine::Time::fixedDeltaTime()); });
}

void MovementController::OnDisable()
{
    RemoveHook();
    ResetVelocity();
}

void MovementController::OnDestroy() { RemoveHook(); }

void MovementController::RemoveHook()
{
    if (_hook.id == 0)
        return;
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RemovePhaseHook(_hook);
    // Cleared even when no runtime is left, so that a later enable can hook again.
    _hook = {};
}

} // namespace Cogfront
