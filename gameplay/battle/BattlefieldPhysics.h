#pragma once

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

/// Pushes the units its trigger touches horizontally, every physics step of the contact, by its curve of distance:
/// a positive product pulls them towards it, a negative one pushes them away.
class PushPhysics : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    float PushForce = 0.0f;
    Engine::AnimationCurve DistanceRemapCurve;

    /// Reads "_PushForce"; the curve is set by its owner.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnTriggerStay2D(const Engine::Ptr<Engine::Collider2D>& other) override;
};

/// Sets its object's depth from its height every frame, so that lower objects are drawn in front.
class ZPositionUpdater : public Engine::MonoBehaviour
{
public:
    /// The heights that map to depths 0 and 1.
    static inline Engine::Vector2 YLimits{-1.0f, 1.0f};

    /// The local depth of an object at world height `y` (not clamped).
    static float DepthForHeight(float y) { return (y - YLimits.x) / (YLimits.y - YLimits.x); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _cachedTransform.reset(); }

private:
    Engine::Ptr<Engine::Transform> _cachedTransform;
};

/// Where a team's units appear: its position with a random height within half of `RandomYRange` either way.
class SpawnPoint : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    float RandomYRange = 1.0f;

    Engine::Vector3 GetRandomSpawnPosition() const;
    /// Reads "_RandomYRange".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Cogfront
