#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Cogfront
{

/// The pooled burst under a revealed summary item: it follows its item and returns to its pool when it has played.
class RewardSummaryEffect : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The pool the reveal takes its effects from.
    static constexpr const char* POOL_NAME = "RewardEffectPool";

    Engine::Ptr<Engine::ParticleSystem> effect;
    float minDuration = 2.0f;

    /// Reads "minDuration"; the particle system is a scene object bound by the code that builds the template.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The larger of the minimum duration and the particle system's own.
    float Duration() const;
    /// Follows `target` and returns to the pool after `Duration` seconds, even when the window is gone.
    void PlayOn(const Engine::Ptr<Engine::Transform>& target);
    /// Returns to the pool after `Duration` seconds.
    void Play();
    /// Back to the pool; the target is forgotten.
    void ReturnToPool();

protected:
    void Update() override;

private:
    Engine::Weak<Engine::Transform> _attachTarget;
};

} // namespace Cogfront
