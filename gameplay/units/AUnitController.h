#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/modifiers/IAttackSpeedVariableOwner.h"
#include "gameplay/modifiers/IDamageVariableOwner.h"
#include "gameplay/modifiers/IDodgeChanceVariableOwner.h"
#include "gameplay/modifiers/IMaxHealthVariableOwner.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Material;
class SpriteRenderer;
class Tween;
} // namespace Engine

namespace Cogfront
{

class AHitModifier;
class AUnitDefinition;
class EffectsController;
class MovementController;
class UnitAnimationController;
class UnitInstance;
class VitalNumberSpawnerService;

/// A unit of either side: live stats from its definition and level (open to modifiers), a behaviour loop while
/// enabled, the nearest enemy ahead as target, damage with a chance to dodge, and a death animation before its
/// object goes. The concrete kinds say what one behaviour step does.
class AUnitController : public ABattleEntity,
                        public virtual ITargetable,
                        public virtual IDamageVariableOwner,
                        public virtual IAttackSpeedVariableOwner,
                        public virtual IDodgeChanceVariableOwner,
                        public virtual IMaxHealthVariableOwner
{
public:
    AUnitController();
    ~AUnitController() override;

    static int32_t FLASH_INTENSITY();

    int32_t Team() const override { return ABattleEntity::Team(); }
    bool Exists() const override { return ABattleEntity::Exists(); }
    bool DamagesBase() const override { return true; }

    Vesk::Modifiers::FloatModifiableVariable& Damage() override { return _damage; }
    Vesk::Modifiers::FloatModifiableVariable& AttackSpeed() override { return _attackSpeed; }
    Vesk::Modifiers::FloatModifiableVariable& DodgeChance() override { return _dodgeChance; }
    Vesk::Modifiers::FloatModifiableVariable& MaxHealth() override { return _maxHealth; }
    /// Damage, AttackSpeed, DodgeChance and MaxHealth, in this order.
    Engine::Seq<Vesk::Modifiers::AModifiableVariable*> GetAllModifiableVariables() override;

    OFloat& CurrentHealth() override { return *_currentHealth; }
    Engine::Signal<>& Died() override { return Terminated(); }
    bool IsDead() const override { return _isDead; }
    bool IsTargetable() const override { return _isTargetable; }
    bool IsStunned() const { return _isStunned; }
    const Engine::Ptr<Engine::Transform>& AimPoint() const override;
    Engine::Ptr<Cogfront::EffectsController> EffectsController() const override { return m_EffectsController; }
    const Engine::Ptr<Cogfront::MovementController>& MovementController() const { return m_MovementController; }
    const Engine::Ptr<UnitAnimationController>& Animator() const { return m_Animator; }
    const Engine::Ptr<Engine::Transform>& HpBarPosition() const { return m_HPBarPosition; }
    int32_t Level() const { return _level; }
    /// The candidates for targeting (the level's battle targets); never null from `Initialize` until destroyed.
    const std::shared_ptr<const BattleTargetList>& Targets() const { return _targets; }

    /// Takes the stats of `unitInstance` at its level and puts the unit on the ghost layer, not yet targetable.
    virtual void Initialize(const UnitInstance& unitInstance, std::shared_ptr<const BattleTargetList> targets,
                            int32_t team, float powerFactor);
    void EnableBehaviour() override;
    void DisableBehaviour() override;
    /// Dead: dispatches `Died` and plays "Death" before the object goes.
    void Terminate() override;
    /// As `Terminate`, with "Despawn".
    void Despawn() override;
    void TakeDamage(float damage) override;
    void ToggleStun(bool isStunned) override { _isStunned = isStunned; }
    /// Knockback reaches the body directly; nothing here.
    void ApplyKnockback(Engine::Vector2 force) { (void)force; }
    void ResetHealth();
    /// Stops the behaviour and plays "Win".
    void SetVictoryState();

    /// The nearest candidate of another team that is alive, targetable and not behind; of equal distances the later.
    virtual bool TryGetTarget(Engine::Ptr<ITargetable>& target);

    // Authored parts.
    Engine::Ptr<Engine::SpriteRenderer> SpriteRenderer;
    Engine::Ptr<Engine::Transform> m_HPBarPosition;
    Engine::Ptr<Cogfront::MovementController> m_MovementController;
    Engine::Ptr<Cogfront::EffectsController> m_EffectsController;
    Engine::Ptr<Engine::Transform> AttackTarget;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> IsEnemyToggle;
    float HurtAnimationDuration = 0.2f;
    Engine::Ptr<UnitAnimationController> m_Animator;

    /// Reads "_HurtAnimationDuration". The parts not set by the owner are the object's own (the sprite renderer and
    /// the animation controller may sit below it).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The physics layer of the enabled unit.
    virtual int32_t GetUnitLayer() = 0;
    /// One step of the behaviour.
    virtual Engine::Task<> Behaviour(Engine::CancellationToken token) = 0;
    /// An ended step, for steps that end at once: made once, so that walking costs no allocation a frame.
    const Engine::Task<>& CompletedStep();
    virtual void OnHealthChanged(float health);
    virtual void OnDeath(std::string_view deathAnimation);
    /// True when `candidate` is to be skipped; else its distance from `TargetingOrigin`.
    virtual bool GetDistanceMetric(const ITargetable& candidate, float& distance);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The start of a behaviour step: a stunned unit stands still; otherwise it heads for the target it chooses, kept
    /// in `currentTarget`. False when the step ends here (no movement controller, stunned, or no target).
    bool SteerTowardsTarget(Engine::Weak<ITargetable>& currentTarget, Engine::Ptr<ITargetable>& target);
    /// Plays "Attack" with the hit frame not yet reached and listened for; answers the animation. The attack waits
    /// until the animation ends or `AttackEventFired`, then calls `EndAttackAnimation`.
    Engine::Task<> StartAttackAnimation();
    bool AttackEventFired() const { return _attackEventFired; }
    /// Stops listening for the hit frame.
    void EndAttackAnimation();

    /// Squared 2D distance from the unit's body to the target's aim point.
    static float ReachSqr(const Cogfront::MovementController& movement, const ITargetable& target);
    /// Whether the target is alive and within `range` (plus the range heuristic) of the unit's body.
    bool TargetWithin(const Engine::Weak<ITargetable>& currentTarget, float range) const;
    /// Hits `target` with `damage` through the hit modifiers, in list order.
    void ApplyHit(ITargetable& target, float damage, const std::vector<Engine::Ptr<AHitModifier>>& hitModifiers);

    /// The cancellation of a dying unit's last strike: made anew at each initialization, cancelled after the grace
    /// and at destruction.
    void RenewPostDeathCancellation();
    bool HasPostDeathCancellation() const { return _postDeathCts.has_value(); }
    Engine::CancellationToken PostDeathToken() const { return _postDeathCts->Token(); }
    /// Cancels the post-death cancellation after `seconds` of game time, unless the unit is gone.
    Engine::Task<> CancelAttackAfterGrace(float seconds);

    /// The unit's position during the running target choice.
    const Engine::Vector3& TargetingOrigin() const { return _targetingOrigin; }

    /// The unit's object and all below it on `layer`.
    void SetLayerRecursively(int32_t layer);

private:
    void RunBehaviourStep();
    Engine::Task<> DestroyAfter(Engine::Task<> animation);
    void PlayDamageFlash();
    void EndBehaviour();
    void OnAttackAnimationEvent() { _attackEventFired = true; }

    Vesk::Modifiers::FloatModifiableVariable _damage;
    Vesk::Modifiers::FloatModifiableVariable _attackSpeed;
    Vesk::Modifiers::FloatModifiableVariable _dodgeChance;
    Vesk::Modifiers::FloatModifiableVariable _maxHealth;
    Engine::Ptr<OFloat> _currentHealth;
    std::shared_ptr<const BattleTargetList> _targets;
    std::optional<Engine::CancellationTokenSource> _behaviourCancellationSource;
    std::optional<Engine::CancellationTokenSource> _postDeathCts;
    Engine::Task<> _behaviourStep;
    Engine::Task<> _completedStep;
    int _lastBehaviourFrame = -1;
    bool _behaviourLoopRunning = false;
    Engine::Ptr<VitalNumberSpawnerService> _vitalNumbers;
    Engine::Ptr<Engine::Material> _material;
    Engine::Ptr<Engine::Tween> _currentDamageTween;
    Engine::Ptr<Engine::Transform> _ownTransform;
    Engine::Vector3 _targetingOrigin;
    int32_t _level = 0;
    bool _isDead = false;
    bool _isTargetable = false;
    bool _isStunned = false;
    bool _healthWatched = false;
    bool _destroying = false;
    bool _attackEventFired = false;
};

/// The typed base of a unit kind: its definition and attack clock.
template <class TDef> class TypedUnitController : public AUnitController
{
public:
    using AUnitController::Initialize;

    const Engine::Ptr<TDef>& Definition() const { return _definition; }
    /// Seconds of the scaled game clock at the last strike; 0 until the first.
    float LastAttackTime = 0.0f;
    bool AttackReady() { return Engine::Time::time() >= LastAttackTime + 1.0f / AttackSpeed().CurrentValue(); }

    void Initialize(const UnitInstance& unitInstance, std::shared_ptr<const BattleTargetList> targets, int32_t team,
                    float powerFactor) override;

protected:
    /// Plays "Move" for enemies and "Idle" for the player's units and sets the walking direction.
    virtual void Initialize(const Engine::Ptr<TDef>& definition);

private:
    Engine::Ptr<TDef> _definition;
};

} // namespace Cogfront
