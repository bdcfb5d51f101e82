/*
 * Drives one battle unit from setup to removal: its stats come from a definition and level, and it
 * stays passive until its behaviour is enabled. From then on Update starts one behaviour step
 * after another under a shared cancellation source, and steps can use the helpers here to pick a
 * target, steer, animate an attack and apply a hit. Damage flows through the observable health
 * value, whose listener terminates the unit at zero. Every way out ends the loop, announces the
 * termination and then plays a closing animation that leads to destruction. The typed layer at the
 * end adds the concrete definition and the walking direction.
 */
#include "gameplay/units/AUnitController.h"

#include <limits>

#include "core/globalmanager/AGame.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/units/UnitAnimationController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/text/NumericConversion.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

// The health object exists from construction on, so it can be used before Initialize gives it a
// value.
AUnitController::AUnitController() : _currentHealth(Engine::MakeObject<OFloat>()) {}

AUnitController::~AUnitController() = default;

int32_t AUnitController::FLASH_INTENSITY()
{
    // The name is looked up on the first call only; later flashes reuse the id.
    static const int32_t id = Engine::Shader::PropertyToID("_FlashIntensity");
    return id;
}

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> AUnitController::GetAllModifiableVariables()
{
    // These point into the unit itself, so they are valid only while it lives. A new modifiable
    // stat has to be added here to be reached through this sequence.
    return Engine::Seq<Vesk::Modifiers::AModifiableVariable*>::Of(
        {&_damage, &_attackSpeed, &_dodgeChance, &_maxHealth});
}

const Engine::Ptr<Engine::Transform>& AUnitController::AimPoint() const
{
    // Null until Awake or Initialize has stored the unit's transform, unless an AttackTarget is
    // set.
    return AttackTarget ? AttackTarget : _ownTransform;
}

void AUnitController::Initialize(const UnitInstance& unitInstance, std::shared_ptr<const BattleTargetList> targets,
                                 int32_t team, float powerFactor)
{
    ABattleEntity::Initialize(team, powerFactor);
    _ownTransform = transform();
    // A missing list becomes an empty one, so the unit simply finds no target.
    _targets = targets ? std::move(targets) : std::make_shared<const BattleTargetList>();
    _level = unitInstance.Level();
    const Engine::Ptr<AUnitDefinition>& definition = unitInstance.Definition();
    _maxHealth.SetBaseValue(definition ? definition->GetHealthByLevel(_level) : 0.0f);
    // Starts from the current value rather than the base, so modifiers already on the maximum
    // count.
    _currentHealth->SetValue(_maxHealth.CurrentValue());
    if (Engine::IsAlive(m_MovementController))
        m_MovementController->MoveSpeed = definition ? definition->MovementSpeed : 0.0f;
    // Only damage is scaled by the power factor here, health is not: a level damage of 10 with a
    // factor of 1.5 gives a base of 15.
    _damage.SetBaseValue((definition ? definition->GetDamageByLevel(_level) : 0.0f) * PowerFactor());
    _attackSpeed.SetBaseValue(definition ? definition->AttackSpeed : 0.0f);
    _dodgeChance.SetBaseValue(0.0f);
    // The unit is alive but passive after this: not targetable, movement off and on the ghost
    // layer. EnableBehaviour reverses all three.
    _isDead = false;
    _isTargetable = false;
    _targeting = {team, false, false};
    if (Engine::IsAlive(m_MovementController))
        m_MovementController->SetEnabled(false);
    if (const auto globalData = GameplayGlobalData::Instance(); Engine::IsAlive(globalData))
        SetLayerRecursively(globalData->GhostUnitLayer());
    if (Engine::IsAlive(IsEnemyToggle))
        IsEnemyToggle->SetState(team != GameplayGlobalData::PLAYER_TEAM, false);
    if (Engine::IsAlive(SpriteRenderer))
        _material = SpriteRenderer->material();
    if (Engine::IsAlive(m_EffectsController))
        m_EffectsController->Initialize(*this);
}

void AUnitController::EnableBehaviour()
{
    // A dead unit cannot be started again; only Initialize clears the flag.
    if (_isDead)
        return;
    ABattleEntity::EnableBehaviour();
    // Ends a run that is still going, so that enabling twice never leaves two loops with two
    // cancellation sources.
    EndBehaviour();
    _behaviourCancellationSource.emplace();
    if (Engine::IsAlive(m_Animator))
        m_Animator->PlayAnimation(UnitAnimationController::Move).Forget();
    _behaviourLoopRunning = true;
    RunBehaviourStep();
    const auto watch = Engine::Signal<float>::Callback::Bind(this, &AUnitController::OnHealthChanged);
    // Removing first keeps a single subscription when the unit is enabled again, because
    // DisableBehaviour leaves the listener in place. With two, one change of health would be
    // handled twice.
    _currentHealth->ValueChanged().RemoveListener(watch);
    _currentHealth->ValueChanged().AddListener(watch);
    if (Engine::IsAlive(m_MovementController))
        m_MovementController->SetEnabled(true);
    _isTargetable = true;
    // `_targeting` is what other units read in TryGetTarget, so it has to change together with
    // `_isTargetable` and `_isDead`.
    _targeting.IsTargetable = true;
    SetLayerRecursively(GetUnitLayer());
}

void AUnitController::DisableBehaviour()
{
    ABattleEntity::DisableBehaviour();
    EndBehaviour();
    if (Engine::IsAlive(m_MovementController))
        m_MovementController->SetEnabled(false);
    _isTargetable = false;
    _targeting.IsTargetable = false;
}

void AUnitController::EndBehaviour()
{
    if (!_behaviourCancellationSource)
        return;
    std::optional<Engine::CancellationTokenSource> running = std::move(_behaviourCancellationSource);
    // A moved-from optional still holds a value, hence the explicit reset. It comes before Cancel
    // because cancelling may run code that gets back here, which then finds no source and returns.
    _behaviourCancellationSource.reset();
    _behaviourLoopRunning = false;
    running->Cancel();
    running->Dispose();
}

void AUnitController::Terminate()
{
    // Both death flags are set before anything is announced, so listeners of Terminated meet a
    // unit that is dead, stopped and not targetable. The animation comes last, as it leads to the
    // object's destruction. There is no check for an earlier death here; OnHealthChanged and
    // OnDestroy make it before they call.
    _isDead = true;
    _targeting.IsDead = true;
    DisableBehaviour();
    Terminated().Dispatch();
    OnDeath(UnitAnimationController::Death);
}

// The same order as in Terminate, differing only in the closing animation.
void AUnitController::Despawn()
{
    _isDead = true;
    _targeting.IsDead = true;
    DisableBehaviour();
    Terminated().Dispatch();
    OnDeath(UnitAnimationController::Despawn);
}

void AUnitController::TakeDamage(float damage)
{
    if (!_isTargetable)
        return;
    if (!_vitalNumbers)
        _vitalNumbers = AGame::Service<VitalNumberSpawnerService>();
    // Read before the health changes, since reaching zero runs Terminate from within SetValue.
    const Engine::Vector3 position = _ownTransform->position();
    // With a chance of 0.25 a draw of 0.1 dodges and one of 0.4 is hit. The strict comparison
    // means a chance of 0 does not dodge even on a draw of 0.
    if (_dodgeChance.CurrentValue() > Engine::Random::Value())
    {
        if (Engine::IsAlive(_vitalNumbers))
            _vitalNumbers->SpawnVitalNumber(0, position, VitalNumberType::Dodge, 0.0f);
        return;
    }
    // Health stops at zero: 30 health and 45 damage store 0, not -15. The number shown is still
    // the full 45.
    const float health = _currentHealth->Value() - damage;
    _currentHealth->SetValue(health <= 0.0f ? 0.0f : health);
    if (Engine::IsAlive(_vitalNumbers))
        _vitalNumbers->SpawnVitalNumber(Engine::SaturatingCast<int32_t>(damage), position, VitalNumberType::Default,
                                        0.0f);
    PlayDamageFlash();
}

// True only when there is a target to walk to. A stunned unit stands still and keeps its
// `currentTarget`, while a search that finds nothing clears it, because TryGetTarget nulls
// `target` first.
bool AUnitController::SteerTowardsTarget(Engine::Weak<ITargetable>& currentTarget, Engine::Ptr<ITargetable>& target)
{
    const Engine::Ptr<Cogfront::MovementController>& movement = MovementController();
    if (!Engine::IsAlive(movement))
        return false;
    if (IsStunned())
    {
        movement->IsStatic = true;
        return false;
    }
    movement->IsStatic = false;
    const bool found = TryGetTarget(target);
    currentTarget = target;
    if (!found)
    {
        movement->SetTarget(nullptr);
        return false;
    }
    movement->SetTarget(target->AimPoint());
    return true;
}

Engine::Task<> AUnitController::StartAttackAnimation()
{
    // Cleared before the listener is added, so an event from the previous attack does not count
    // for this one. The animator must exist here; it is not checked.
    _attackEventFired = false;
    // A bound method, not a lambda: the listener is added every attack and must not allocate.
    m_Animator->AttackAnimationEventSignal().AddOnce(
        Engine::Signal<>::Callback::Bind(this, &AUnitController::OnAttackAnimationEvent));
    return m_Animator->PlayAnimation(UnitAnimationController::Attack);
}

void AUnitController::EndAttackAnimation()
{
    if (Engine::IsAlive(m_Animator))
        m_Animator->AttackAnimationEventSignal().RemoveAllListeners();
}

void AUnitController::ResetHealth() { _currentHealth->SetValue(_maxHealth.CurrentValue()); }

void AUnitController::SetVictoryState()
{
    // Stops the loop first, so that no further step starts an animation over the winning one.
    DisableBehaviour();
    if (Engine::IsAlive(m_Animator))
        m_Animator->PlayAnimation(UnitAnimationController::Win).Forget();
}

bool AUnitController::TryGetTarget(Engine::Ptr<ITargetable>& target)
{
    target = nullptr;
    if (!_targets || _targets->empty())
        return false;
    float best = std::numeric_limits<float>::infinity();
    const int32_t team = Team();
    // The unit stands still for the whole choice: its position is read once.
    _targetingOrigin = _ownTransform->position();
    // The scan keeps a raw pointer and an index; only the winner's owning pointer is copied, once,
    // at the end.
    const ITargetable* chosen = nullptr;
    size_t chosenIndex = 0;
    const BattleTargetList& candidates = *_targets;
    for (size_t index = 0; index < candidates.size(); ++index)
    {
        const ITargetable* candidate = candidates[index].get();
        if (candidate == nullptr)
            continue;
        const TargetingState& state = candidate->Targeting();
        if (state.Team == team || state.IsDead || !state.IsTargetable)
            continue;
        float distance = 0.0f;
        // True means the candidate is behind the unit and is passed over.
        if (GetDistanceMetric(*candidate, distance))
            continue;
        // On a tie the later candidate wins: metrics of 9, 4 and 4 choose the third.
        if (distance <= best)
        {
            best = distance;
            chosen = candidate;
            chosenIndex = index;
        }
    }
    if (chosen == nullptr)
        return false;
    target = candidates[chosenIndex];
    return true;
}

// Returns true for a candidate to skip. Enemies look towards lower x and others towards higher x:
// from x = 5, a target at x = 3 gives dx = -2, which an enemy accepts and a player's unit skips;
// dx = 0 suits both. The metric is the squared distance, which is enough for comparing. It
// measures from `_targetingOrigin`, so TryGetTarget must set that first.
bool AUnitController::GetDistanceMetric(const ITargetable& candidate, float& distance)
{
    distance = std::numeric_limits<float>::infinity();
    const Engine::Vector3 aim = candidate.AimPoint()->position();
    const Engine::Vector3 own = _targetingOrigin;
    const float dx = aim.x - own.x;
    if (Team() == GameplayGlobalData::ENEMY_TEAM ? dx > 0.0f : dx < 0.0f)
        return true;
    const float dy = aim.y - own.y;
    const float dz = aim.z - own.z;
    distance = dx * dx + dy * dy + dz * dz;
    return false;
}

void AUnitController::OnHealthChanged(float health)
{
    // The dead check keeps a second change to zero from terminating the unit twice.
    if (health <= 0.0f && !_isDead)
        Terminate();
}

void AUnitController::OnDeath(std::string_view deathAnimation)
{
    if (Engine::IsAlive(m_MovementController) && Engine::IsAlive(m_MovementController->Rigidbody()))
        m_MovementController->Rigidbody()->SetSimulated(false);
    // An object already on its way out plays nothing more.
    if (_destroying || !Engine::IsAlive(m_Animator))
        return;
    DestroyAfter(m_Animator->PlayAnimation(deathAnimation)).Forget();
}

void AUnitController::OnDestroy()
{
    // Set before Terminate, whose OnDeath would otherwise start an animation on an object that is
    // already being destroyed. A unit destroyed while alive still dispatches Terminated this way.
    _destroying = true;
    if (!_isDead)
        Terminate();
    EndBehaviour();
    // The list lists this unit until the level takes it off, which a level already gone no longer does: a destroyed
    // unit lets go of it, so that the two do not hold each other.
    _targets.reset();
    if (_currentDamageTween)
        _currentDamageTween->Kill();
    ABattleEntity::OnDestroy();
    if (_postDeathCts)
    {
        _postDeathCts->Cancel();
        _postDeathCts->Dispose();
        _postDeathCts.reset();
    }
}

// Squared and flat: z is left out, unlike in GetDistanceMetric.
float AUnitController::ReachSqr(const Cogfront::MovementController& movement, const ITargetable& target)
{
    const Engine::Vector3 aim = target.AimPoint()->position();
    return (Engine::Vector2(aim.x, aim.y) - movement.CurrentPosition()).sqrMagnitude();
}

bool AUnitController::TargetWithin(const Engine::Weak<ITargetable>& currentTarget, float range) const
{
    // The target may have gone since it was chosen, so the weak reference is locked and its
    // existence and death are checked anew.
    const Engine::Ptr<ITargetable> target = currentTarget.lock();
    if (!target || !target->Exists() || target->IsDead() || !Engine::IsAlive(MovementController()))
        return false;
    const float reach = range + AUnitDefinition::RANGE_HEURISTIC;
    // Both sides are squared, which avoids a root: with a reach of 2, a target offset by (1, 1)
    // gives 2 <= 4 and is within.
    return ReachSqr(*MovementController(), *target) <= reach * reach;
}

void AUnitController::ApplyHit(ITargetable& target, float damage,
                               const std::vector<Engine::Ptr<AHitModifier>>& hitModifiers)
{
    AttackInfo attack(this, damage);
    // Modifiers run in list order on the same attack, so each sees what the earlier ones left, and
    // the target takes the final damage.
    for (const Engine::Ptr<AHitModifier>& modifier : hitModifiers)
        if (modifier)
            modifier->ModifyHit(target, attack);
    target.TakeDamage(attack.Damage);
}

void AUnitController::RenewPostDeathCancellation()
{
    // The old source is disposed without being cancelled, so this call does not cancel work that
    // still holds its token.
    if (_postDeathCts)
        _postDeathCts->Dispose();
    _postDeathCts.emplace();
}

Engine::Task<> AUnitController::CancelAttackAfterGrace(float seconds)
{
    // The wait may outlast the unit, so only a weak reference is kept across it and members are
    // touched after locking it.
    const Engine::Weak<AUnitController> self = SharedAs<AUnitController>();
    co_await Engine::Tasks::Delay(seconds);
    if (const auto unit = self.lock(); unit && unit->_postDeathCts)
        unit->_postDeathCts->Cancel();
}

void AUnitController::SetLayerRecursively(int32_t layer)
{
    struct Walk
    {
        static void Set(Engine::Transform& node, int32_t value)
        {
            if (const auto object = node.gameObject())
                object->SetLayer(value);
            for (int index = 0; index < node.childCount(); ++index)
                if (const auto child = node.GetChild(index))
                    Set(*child, value);
        }
    };
    if (_ownTransform)
        Walk::Set(*_ownTransform, layer);
}

// A step that starts and ends in frame 10 is followed by the next in frame 11, even if Update runs
// again in frame 10.
void AUnitController::Update()
{
    // The behaviour loop: one step, then the next in the first update after it ended (a frame later at least). The
    // frame's update stands in for a per-frame wait, which would cost every walking unit an allocation a frame.
    if (!_behaviourLoopRunning || !_behaviourStep.IsCompleted() || Engine::Time::frameCount() <= _lastBehaviourFrame)
        return;
    // A cancelled (or failed) step ends the loop quietly; the next EnableBehaviour starts it again.
    if (!_behaviourStep.IsCompletedSuccessfully() || !_behaviourCancellationSource ||
        _behaviourCancellationSource->IsCancellationRequested())
    {
        _behaviourLoopRunning = false;
        return;
    }
    RunBehaviourStep();
}

// One finished task is made on first use and kept, for steps that have nothing to wait for.
const Engine::Task<>& AUnitController::CompletedStep()
{
    if (!_completedStep.IsValid())
        _completedStep = Engine::Task<>::CompletedTask();
    return _completedStep;
}

void AUnitController::RunBehaviourStep()
{
    _lastBehaviourFrame = Engine::Time::frameCount();
    // Needs a cancellation source: EnableBehaviour creates one just before and Update checks for
    // it. The task is kept because Update reads from it when and how the step ended.
    _behaviourStep = Behaviour(_behaviourCancellationSource->Token());
    _behaviourStep.Forget();
}

// The task is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Engine::Task<> AUnitController::DestroyAfter(Engine::Task<> animation)
{
    try
    {
        co_await animation;
    }
    catch (const Engine::OperationCanceledException&)
    {
        // A cancelled animation leaves the object in place.
        co_return;
    }
    if (Engine::IsAlive(gameObject()))
        Engine::Destroy(gameObject());
}

void AUnitController::PlayDamageFlash()
{
    if (!_material)
        return;
    if (_currentDamageTween)
        _currentDamageTween->Kill();
    Engine::Material* material = _material.get();
    const int32_t id = FLASH_INTENSITY();
    const float half = HurtAnimationDuration / 2.0f;
    auto get = [material, id] { return material->GetFloat(id); };
    auto set = [material, id](float value) { material->SetFloat(id, value); };
    // A killed flash may have stopped partway, so each one starts from zero. A duration of 0.2 s
    // then gives 0.1 s up and 0.1 s down.
    material->SetFloat(id, 0.0f);
    auto rise = Engine::Tweens::To(get, set, 1.0f, half);
    rise->SetEase(Engine::Ease::InOutQuad);
    auto fall = Engine::Tweens::To(get, set, 0.0f, half);
    fall->SetEase(Engine::Ease::InOutQuad);
    Engine::Ptr<Engine::Sequence> flash = Engine::Tweens::NewSequence();
    flash->Append(rise).Append(fall);
    flash->SetTarget(_material);
    AUnitController* self = this;
    const Engine::Tween* started = flash.get();
    flash->OnKill([self, started] {
        // Only the flash still on record clears the field, so a late callback from an older one
        // cannot drop its successor. The raw pointer serves for comparison; an owning one would
        // make the sequence hold itself.
        if (self->_currentDamageTween.get() == started)
            self->_currentDamageTween.reset();
    });
    _currentDamageTween = flash;
}

void AUnitController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABattleEntity::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_HurtAnimationDuration", HurtAnimationDuration);
}

void AUnitController::Awake()
{
    _ownTransform = transform();
    // Searches fill only the references that are still empty, so assigned ones win. The renderer
    // and the animator may sit on a child object.
    if (!SpriteRenderer)
        SpriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>();
    if (!m_MovementController)
        m_MovementController = GetComponent<Cogfront::MovementController>();
    if (!m_EffectsController)
        m_EffectsController = GetComponent<Cogfront::EffectsController>();
    if (!m_Animator)
        m_Animator = GetComponentInChildren<UnitAnimationController>();
}

template <class TDef>
void TypedUnitController<TDef>::Initialize(const UnitInstance& unitInstance,
                                           std::shared_ptr<const BattleTargetList> targets, int32_t team,
                                           float powerFactor)
{
    AUnitController::Initialize(unitInstance, std::move(targets), team, powerFactor);
    // The cast also gives null for a missing definition, so what the base accepts with zero stats
    // throws here, after the base part has already been set up.
    const auto definition = std::dynamic_pointer_cast<TDef>(unitInstance.Definition());
    if (!definition)
        throw Engine::InvalidCastException("The unit '" + gameObject()->Name() + "' needs a definition of type " +
                                           Engine::TypeName<TDef>());
    Initialize(definition);
}

template <class TDef> void TypedUnitController<TDef>::Initialize(const Engine::Ptr<TDef>& definition)
{
    // Relies on the team stored by the base Initialize. Enemies walk towards lower x, the side on
    // which GetDistanceMetric lets them find targets.
    const bool enemy = Team() != GameplayGlobalData::PLAYER_TEAM;
    if (Engine::IsAlive(Animator()))
        Animator()->PlayAnimation(enemy ? UnitAnimationController::Move : UnitAnimationController::Idle).Forget();
    _definition = definition;
    if (Engine::IsAlive(MovementController()))
        MovementController()->DefaultMovementDirection = Engine::Vector2(enemy ? -1.0f : 1.0f, 0.0f);
}

// The template bodies are in this source file, so each definition type used elsewhere needs its
// own instantiation here, or linking fails.
template class TypedUnitController<MeleeUnitDefinition>;
template class TypedUnitController<RangedUnitDefinition>;

} // namespace Cogfront
