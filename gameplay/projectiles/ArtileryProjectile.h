#pragma once

#include "gameplay/projectiles/AProjectile.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "platform/math/Vector3.h"

namespace Cogfront
{

/// A shot that flies to its target on an arc in a fixed time, whatever the distance, and hits when it lands close
/// enough to the target's aim point. A homing shot follows the aim point and so always lands on it.
class ArtileryProjectile : public AProjectile<GuidedProjectile>
{
public:
    /// How close (in world units) the aim point must be when the shot lands.
    static constexpr float SANITY_DISTANCE = 0.5f;

    /// "_TimeToReach": seconds of flight.
    float TimeToReach = 1.0f;
    /// "_ApexHeight": how far above the start the arc's control point lies.
    float ApexHeight = 0.0f;
    /// "_IsHoming".
    bool IsHoming = false;

    /// The point of the arc at flight fraction `s` from `start` to `target` under `apexHeight`.
    static Engine::Vector3 ArcPoint(Engine::Vector3 start, Engine::Vector3 target, float apexHeight, float s);

    using AProjectile<GuidedProjectile>::Initialize;

    /// Reads "_TimeToReach" (above 0), "_ApexHeight" and "_IsHoming"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Starts from here towards the target's aim point, facing along the arc.
    void Initialize(const Engine::Ptr<GuidedProjectile>& parameters) override;
    Engine::Task<> Behaviour(Engine::CancellationToken token) override;
    /// On landing: the hit, when the target still exists and its aim point is within `SANITY_DISTANCE`.
    virtual void TryHitTarget();

private:
    float FlightFraction(float time) const;

    Engine::Vector3 _currentTargetPosition;
    Engine::Vector3 _startPosition;
    float _t = 0.0f;
};

/// A shot that leaves an effect object where it lands (a damage area, say) instead of hitting.
class EffectProjectile : public ArtileryProjectile
{
public:
    /// "_EffectTemplate".
    const Engine::Ptr<Engine::Prefab>& EffectTemplate() const { return m_EffectTemplate; }
    void SetEffectTemplate(Engine::Ptr<Engine::Prefab> prefab) { m_EffectTemplate = std::move(prefab); }

    /// Reads "_EffectTemplate" ({"$ref"}); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The effect object at the landing point, unrotated, for the projectile's team and power.
    void TryHitTarget() override;

private:
    Engine::Ptr<Engine::Prefab> m_EffectTemplate;
};

} // namespace Cogfront
