#pragma once

#include "gameplay/units/AUnitController.h"
#include "gameplay/units/UnitDefinitions.h"

namespace Cogfront
{

class ProjectileSpawnerController;

/// Shoots at its target from its attack range; once its limited shots are spent it fights on in melee, with its own
/// melee damage, speed and range.
class RangedUnitController : public TypedUnitController<RangedUnitDefinition>
{
public:
    static constexpr float ATTACK_GRACE_PERCENTAGE = 0.3f;

    /// "_ProjectileOrigin": where shots start (the unit itself when not set).
    Engine::Ptr<Engine::Transform> m_ProjectileOrigin;
    /// "_FrontalTargetPriority": the weight of the vertical offset in the target choice while shooting.
    float FrontalTargetPriority = 1.0f;

    /// False once the shots are spent.
    bool IsRangedAttacking() const { return _isRangedAttacking; }
    Engine::Ptr<ITargetable> CurrentTarget() const { return _currentTarget.lock(); }
    int32_t ShotsFired() const { return _shotsFired; }
    /// The shot's cooldown is the attack speed's.
    bool RangedAttackReady() { return AttackReady(); }
    bool MeleeAttackReady() const;
    /// Hits `target` with the melee damage through the definition's hit modifiers.
    void ApplyMeleeDamageToTarget(ITargetable& target);

    using TypedUnitController::Initialize;

    /// Reads "_FrontalTargetPriority"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Initialize(const Engine::Ptr<RangedUnitDefinition>& definition) override;
    int32_t GetUnitLayer() override;
    Engine::Task<> Behaviour(Engine::CancellationToken token) override;
    void OnDeath(std::string_view deathAnimation) override;
    bool GetDistanceMetric(const ITargetable& candidate, float& distance) override;

    /// A shot while shooting, else a melee strike.
    virtual Engine::Task<> Attack(Engine::CancellationToken token);
    Engine::Task<> RangedAttack(Engine::CancellationToken token);
    Engine::Task<> MeleeAttack(Engine::CancellationToken token);

private:
    Engine::Task<> WindUp(Engine::CancellationToken token);
    void Shoot(const Engine::Ptr<ITargetable>& target);

    bool _isRangedAttacking = true;
    // Held weakly: two units fighting each other would otherwise keep each other alive.
    Engine::Weak<ITargetable> _currentTarget;
    Engine::Weak<ProjectileSpawnerController> _projectileSpawner;
    int32_t _shotsFired = 0;
    float _meleeDamage = 0.0f;
    float _meleeAttackSpeed = 0.0f;
};

} // namespace Cogfront
