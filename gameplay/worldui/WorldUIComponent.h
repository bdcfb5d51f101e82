#pragma once

#include "gameplay/battle/BattleInterfaces.h"
#include "platform/pooling/IPoolCallbacks.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Canvas;
class Transform;
} // namespace Engine

namespace Cogfront
{

class HealthBarDisplay;
class LevelPositionTranslator;

/// A pooled piece of world-space UI that follows a transform after every frame's updates.
class WorldUIComponent : public Engine::MonoBehaviour, public Engine::IPoolCallbacks
{
public:
    ~WorldUIComponent() override;

    /// Dispatched when the piece should go back to its pool.
    Engine::Signal<>& ShouldDespawnSignal() { return _shouldDespawnSignal; }
    Engine::Ptr<Engine::Transform> TransformToFollow() const { return _transformToFollow.lock(); }

    /// Follows `transformToFollow` from now on, at the uniform local scale `scale`.
    void Initialize(const Engine::Ptr<Engine::Transform>& transformToFollow, float scale);
    /// Dispatches `ShouldDespawnSignal`.
    void Despawn();

    /// Both drop every listener of `ShouldDespawnSignal`, so that a reused piece starts with none.
    void OnDespawned(Engine::Pool& pool) override;
    void OnSpawned(Engine::Pool& pool) override;

protected:
    void LateUpdate() override;

private:
    Engine::Signal<> _shouldDespawnSignal;
    Engine::Weak<Engine::Canvas> _canvas;
    Engine::Weak<LevelPositionTranslator> _levelPositionTranslator;
    // Across the tree: the followed object belongs to the battlefield.
    Engine::Weak<Engine::Transform> _transformToFollow;
};

/// The health bar of a unit, which goes back to its pool when the unit dies.
class WorldUIHealthBarDisplay : public WorldUIComponent
{
public:
    ~WorldUIHealthBarDisplay() override;

    /// The bar shown; the first one on the object or below it unless set.
    Engine::Ptr<HealthBarDisplay> m_HealthBarDisplay;

    /// Shows `target`'s health until it dies (and no longer that of an earlier target).
    void SetDamageableTarget(const Engine::Ptr<ITargetable>& target);

    void OnDespawned(Engine::Pool& pool) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetDied();
    void StopWatchingTarget();

    Engine::Weak<ITargetable> _target;
};

} // namespace Cogfront
