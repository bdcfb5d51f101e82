#pragma once

#include <cstdint>
#include <string>

#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/projectiles/IProjectileParams.h"
#include "gameplay/projectiles/ProjectileFwd.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Cogfront
{

/// A shot in flight for a team: one step of its flight each frame from its start until it ends.
template <>
class AProjectile<void> : public Engine::MonoBehaviour, public virtual IBattleTeam, public Engine::IAssetFieldReader
{
public:
    AProjectile();
    ~AProjectile() override;

    int32_t Team() const override { return _team; }
    float PowerFactor() const { return _powerFactor; }
    void SetPowerFactor(float powerFactor) { _powerFactor = powerFactor; }
    /// Dispatched when the projectile ends.
    Engine::Signal<>& Destroyed() { return _destroyed; }
    /// True once the projectile ended.
    bool IsTerminated() const { return _terminated; }

    /// "_HitParticleTemplate": the effect shown where the projectile ends (optional).
    const Engine::Ptr<Engine::Prefab>& HitParticleTemplate() const { return m_HitParticleTemplate; }
    void SetHitParticleTemplate(Engine::Ptr<Engine::Prefab> prefab) { m_HitParticleTemplate = std::move(prefab); }

    /// Stores the team and power factor and starts the flight: a first step at once, then one a frame. The typed
    /// form takes its parameters first.
    virtual void Initialize(int32_t team, const Engine::Ptr<IProjectileParams>& parameters, float powerFactor);
    /// Ends the flight once: the hit particle from the level's pools for its main duration, then `Destroyed`.
    void Terminate();

    /// Reads "_HitParticleTemplate" ({"$ref"}); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// One frame of flight.
    virtual Engine::Task<> Behaviour(Engine::CancellationToken token) = 0;
    /// An ended step, made once, so that a frame of flight costs no allocation.
    const Engine::Task<>& CompletedStep();

    void Update() override;
    void OnDestroy() override;

private:
    void RunStep();

    Engine::Ptr<Engine::Prefab> m_HitParticleTemplate;
    Engine::Signal<> _destroyed;
    Engine::Task<> _step;
    Engine::Task<> _completedStep;
    int32_t _team = 0;
    float _powerFactor = 1.0f;
    int _lastStepFrame = -1;
    bool _terminated = false;
    // True from the start of the flight until the projectile ends or its object goes: a flag, not a cancellation
    // source, so that a shot costs one allocation less.
    bool _flying = false;
};

/// A projectile whose parameters are of kind TParams.
template <class TParams> class AProjectile : public AProjectile<>
{
public:
    const Engine::Ptr<TParams>& Parameters() const { return _parameters; }

    /// Fails with an invalid-cast error for parameters of another kind.
    void Initialize(int32_t team, const Engine::Ptr<IProjectileParams>& parameters, float powerFactor) override
    {
        auto typed = std::dynamic_pointer_cast<TParams>(parameters);
        if (typed == nullptr)
            throw Engine::InvalidCastException("The projectile '" + gameObject()->Name() +
                                               "' needs parameters of type " + Engine::TypeName<TParams>());
        Initialize(typed);
        AProjectile<>::Initialize(team, parameters, powerFactor);
    }

protected:
    /// Stores the parameters.
    virtual void Initialize(const Engine::Ptr<TParams>& parameters) { _parameters = parameters; }

private:
    Engine::Ptr<TParams> _parameters;
};

} // namespace Cogfront
