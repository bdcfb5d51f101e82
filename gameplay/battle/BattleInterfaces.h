#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/modifiers/IMaxHealthVariableOwner.h"
#include "gameplay/utils/observables/OFloat.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Cogfront
{

class EffectsController;

/// The side something fights for: `GameplayGlobalData::PLAYER_TEAM` or `ENEMY_TEAM`.
class IBattleTeam
{
public:
    virtual ~IBattleTeam() = default;
    virtual int32_t Team() const = 0;
};

/// Something whose dealt damage is scaled.
class IPowerEntity
{
public:
    virtual ~IPowerEntity() = default;
    /// The multiplier on the damage the entity deals.
    virtual float PowerFactor() const = 0;
    virtual void SetPowerFactor(float powerFactor) = 0;
};

/// Anything taking part in a battle: units, barrels, bombs and damage areas.
class IBattleEntity : public virtual IBattleTeam, public virtual IPowerEntity
{
public:
    /// The entity's scene object.
    virtual Engine::Ptr<Engine::GameObject> EntityObject() const = 0;
    /// True while the entity's object has not been destroyed.
    virtual bool Exists() const = 0;
    /// Whether reaching the player's base costs a life.
    virtual bool DamagesBase() const = 0;
    /// Dispatched when the entity ends (killed, destroyed or despawned).
    virtual Engine::Signal<>& Terminated() = 0;
    virtual void Initialize(int32_t team, float powerFactor) = 0;
    virtual void EnableBehaviour() = 0;
    virtual void DisableBehaviour() = 0;
    virtual void Terminate() = 0;
    virtual void Despawn() = 0;
};

/// Something with health that hits can reach.
class IDamageable : public virtual IMaxHealthVariableOwner
{
public:
    virtual OFloat& CurrentHealth() = 0;
    /// Dispatched once, when the unit dies.
    virtual Engine::Signal<>& Died() = 0;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damage) = 0;
    /// The effects carried by the target; null when it cannot carry any.
    virtual Engine::Ptr<Cogfront::EffectsController> EffectsController() const = 0;
    virtual void ToggleStun(bool isStunned) = 0;
};

/// What a target choice reads of every candidate, kept by the target itself so that the choice, which runs for
/// every walking unit every frame, reads plain values.
struct TargetingState
{
    int32_t Team = 0;
    bool IsDead = false;
    bool IsTargetable = false;
};

/// A damageable of a side that attackers can choose.
class ITargetable : public virtual IDamageable, public virtual IBattleTeam
{
public:
    /// Its team, death and whether it can be targeted, as the virtual members answer them.
    const TargetingState& Targeting() const { return _targeting; }
    virtual bool IsTargetable() const = 0;
    /// Where attackers aim.
    virtual const Engine::Ptr<Engine::Transform>& AimPoint() const = 0;
    virtual bool Exists() const = 0;

protected:
    /// Kept equal to `Team`, `IsDead` and `IsTargetable` by the implementation.
    TargetingState _targeting;
};

/// The candidates a unit chooses its targets from: shared by the level with every unit it spawns.
using BattleTargetList = std::vector<Engine::Ptr<ITargetable>>;

} // namespace Cogfront
