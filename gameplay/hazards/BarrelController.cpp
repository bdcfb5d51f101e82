/*
 * Drives a barrel from its launch to its explosion. Enabling the component hooks PhysicsStep to
 * the fixed step, but the barrel gains speed only while its behaviour is enabled too. The first
 * enemy unit to touch it sets `_triggered`, which swaps acceleration for damping and starts the
 * Explode task. That task waits, deals the area damage and terminates the barrel; destroying the
 * barrel earlier cancels the wait, and with it the explosion.
 */
#include "gameplay/hazards/BarrelController.h"

#include <algorithm>

#include "core/extensions/GameObjectExtensions.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/units/AUnitController.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/FrameWaits.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Cogfront
{

void BarrelController::Initialize(int32_t team, float powerFactor)
{
    ABattleEntity::Initialize(team, powerFactor);
    if (const auto globalData = GameplayGlobalData::Instance(); Engine::IsAlive(globalData))
        SetLayer(globalData->GhostUnitLayer());
}

void BarrelController::EnableBehaviour()
{
    ABattleEntity::EnableBehaviour();
    if (const auto globalData = GameplayGlobalData::Instance(); Engine::IsAlive(globalData))
        SetLayer(globalData->PlayerMeleeUnitLayer());
}

void BarrelController::DisableBehaviour() { ABattleEntity::DisableBehaviour(); }

void BarrelController::Terminate()
{
    ABattleEntity::Terminate();
    Engine::Destroy(gameObject().get());
}

void BarrelController::PhysicsStep(float stepDuration)
{
    if (!Enabled() || !Engine::IsAlive(m_Rigidbody))
        return;
    Engine::Vector2 velocity = m_Rigidbody->velocity();
    // Once triggered, the barrel loses a share of its speed each step: with damping 8 and a step
    // of 0.02 s the factor is 1 - 8 * 0.02 = 0.84, so 4 becomes 3.36. Only x is changed; y goes
    // back to the body as it was read.
    if (_triggered)
        velocity.x *= 1.0f - m_PostTriggerDamping * stepDuration;
    else if (Team() == GameplayGlobalData::PLAYER_TEAM)
        velocity.x = std::min(m_MaxSpeed, velocity.x + m_Acceleration);
    else
        velocity.x = std::min(m_MaxSpeed, velocity.x - m_Acceleration);
    m_Rigidbody->SetVelocity(velocity);
}

void BarrelController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABattleEntity::ReadFields(fields, context);
    context.Read(fields, "_Damage", m_Damage);
    context.Read(fields, "_Acceleration", m_Acceleration);
    context.Read(fields, "_MaxSpeed", m_MaxSpeed);
    context.Read(fields, "_PostTriggerDamping", m_PostTriggerDamping);
    context.ReadNonNegative(fields, "_ExplosionDelay", m_ExplosionDelay);
}

void BarrelController::Awake()
{
    if (!m_Rigidbody)
        m_Rigidbody = GetComponent<Engine::Rigidbody2D>();
}

void BarrelController::OnEnable()
{
    BarrelController* self = this;
    // The callback holds a bare pointer, so the hook must come off before the barrel goes;
    // OnDisable and OnDestroy both remove it.
    _physicsStep.Add([self](float stepDuration) { self->PhysicsStep(stepDuration); });
}

void BarrelController::OnDisable() { _physicsStep.Remove(); }

void BarrelController::OnDestroy()
{
    _physicsStep.Remove();
    _destroyCancellation.Cancel();
    ABattleEntity::OnDestroy();
}

void BarrelController::OnTriggerEnter2D(const Engine::Ptr<Engine::Collider2D>& other)
{
    if (_triggered || !other)
        return;
    Engine::Ptr<AUnitController> unit;
    if (!BattleEntityAreaDetector::TryGetUnitFromCollider(*other, unit) || unit->Team() == Team())
        return;
    // Set before the task starts, so a second enemy touching during the delay returns above and
    // the barrel explodes once.
    _triggered = true;
    if (m_TriggerAnimation)
        m_TriggerAnimation->Play();
    Explode(_destroyCancellation.Token()).Forget();
}

Engine::Task<> BarrelController::Explode(Engine::CancellationToken token)
{
    try
    {
        co_await Engine::Tasks::Delay(m_ExplosionDelay, false, token);
    }
    catch (const Engine::OperationCanceledException&)
    {
        // Cancelled by OnDestroy: the barrel is going, so leave without touching its members.
        co_return;
    }
    if (Engine::IsAlive(m_ExplosionArea))
        BattleEntityAreaDetector::DealAOEDamage(this, *m_ExplosionArea, m_Damage * PowerFactor(), Team(), nullptr);
    Terminate();
}

void BarrelController::SetLayer(int32_t layer)
{
    Vesk::Core::ExtensionMethods::GameObjectExtensions::SetLayer(gameObject(), layer, true);
}

} // namespace Cogfront
