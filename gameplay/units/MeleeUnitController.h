#pragma once

#include "gameplay/units/AUnitController.h"
#include "gameplay/units/UnitDefinitions.h"

namespace Engine
{
class Collider2D;
} // namespace Engine

namespace Cogfront
{

/// Walks up to its target and strikes it once it is within reach, after the attack's cooldown and wind-up.
class MeleeUnitController : public TypedUnitController<MeleeUnitDefinition>
{
public:
    static constexpr float ATTACK_GRACE_PERCENTAGE = 0.3f;
    static constexpr float MAX_ATTACK_GRACE = 0.1f;

    Engine::Ptr<ITargetable> CurrentTarget() const { return _currentTarget.lock(); }
    /// Hits `target` with the unit's damage through the definition's hit modifiers.
    void ApplyDamageToTarget(ITargetable& target);

    using TypedUnitController::Initialize;

protected:
    void Initialize(const Engine::Ptr<MeleeUnitDefinition>& definition) override;
    int32_t GetUnitLayer() override;
    Engine::Task<> Behaviour(Engine::CancellationToken token) override;
    void OnDeath(std::string_view deathAnimation) override;

    /// Cooldown, wind-up, then the strike.
    virtual Engine::Task<> Attack(Engine::CancellationToken token);
    virtual void PerformAttack();
    virtual void PerformPreAttack() {}

private:
    // Held weakly: two units fighting each other would otherwise keep each other alive.
    Engine::Weak<ITargetable> _currentTarget;
};

/// A melee unit whose strike hurts every enemy unit in its attack zone, whether or not its target is still there.
class AOEUnitController : public MeleeUnitController
{
public:
    const Engine::Ptr<Engine::Collider2D>& AttackZone() const { return m_AttackZone; }
    void SetAttackZone(Engine::Ptr<Engine::Collider2D> zone) { m_AttackZone = std::move(zone); }

protected:
    void PerformPreAttack() override;
    void PerformAttack() override {}

private:
    Engine::Ptr<Engine::Collider2D> m_AttackZone;
};

} // namespace Cogfront
