#pragma once

#include "meta/api/ITutorialHandGuideController.h"
#include "platform/math/Vector3.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Image;
class RectTransform;
class Sequence;
class Sprite;
class Transform;
} // namespace Engine

namespace Cogfront::Entities::Tutorials
{

/// The animated hand that shows a drag on the level's canvas: it fades in, presses at the origin, moves to the
/// target, releases and fades out, again and again until terminated. A cycle that finds the origin moved starts
/// over from its new place.
class TutorialHandGuideController final : public Engine::MonoBehaviour,
                                          public ITutorialHandGuideController,
                                          public Engine::IAssetFieldReader
{
public:
    void InitializeDragGuide(const Engine::Ptr<Engine::Transform>& origin,
                             const Engine::Ptr<Engine::Transform>& target) override;
    void TerminateDragGuide() override;
    /// Replace one end and recompute its position without restarting.
    void SetOriginPosition(const Engine::Ptr<Engine::Transform>& origin);
    void SetTargetPosition(const Engine::Ptr<Engine::Transform>& target);
    /// Recomputes both ends and restarts the cycle.
    void RefreshPositionsAndRestart();
    void SetHandSprite(const Engine::Ptr<Engine::Sprite>& sprite);

    /// The authored parts (before the component is created).
    void SetImages(Engine::Ptr<Engine::Image> hand, Engine::Ptr<Engine::Image> touchCircle,
                   Engine::Ptr<Engine::Image> shadow);
    void SetHandSprites(Engine::Ptr<Engine::Sprite> initial, Engine::Ptr<Engine::Sprite> touch);
    void SetSpeedMultiplier(float multiplier) { m_SpeedMultiplier = multiplier; }

    Engine::Ptr<Engine::Transform> CurrentOrigin() const { return _currentOrigin.lock(); }
    Engine::Ptr<Engine::Transform> CurrentTarget() const { return _currentTarget.lock(); }
    /// The ends in this component's local canvas space, as last computed.
    Engine::Vector3 OriginPosition() const { return _originPosition; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    /// The running cycle, else none.
    const Engine::Ptr<Engine::Sequence>& RunningSequence() const { return _runningSequence; }

    /// Reads "_SpeedMultiplier" (above 0) and the phase durations ("_DurationBeforeStart", "_DurationFadeIn",
    /// "_DurationTouchStartPos", "_DurationMoveToTargetPos", "_DurationHoldTargetPos", "_DurationReleaseTouchCircle",
    /// "_DurationHoldReleasedPos", "_DurationFadeOut"; none below 0).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// The images start disabled.
    void Awake() override;
    void OnDestroy() override;

private:
    void ExecuteDragGuide();
    void KillSequence();
    void SetImagesEnabled(bool enabled);
    /// The position of `object` in this component's local canvas space.
    Engine::Vector3 GetTranslatedPosition(const Engine::Ptr<Engine::Transform>& object);
    float Scaled(float seconds) const { return seconds / m_SpeedMultiplier; }

    float m_SpeedMultiplier = 1.0f;
    Engine::Ptr<Engine::Image> m_HandImage;
    Engine::Ptr<Engine::Image> m_TouchCircleImage;
    Engine::Ptr<Engine::Image> m_ShadowImage;
    Engine::Ptr<Engine::Sprite> m_HandSpriteInitial;
    Engine::Ptr<Engine::Sprite> m_HandSpriteTouch;
    float m_DurationBeforeStart = 0.1f;
    float m_DurationFadeIn = 0.383f;
    float m_DurationTouchStartPos = 0.27f;
    float m_DurationMoveToTargetPos = 0.64f;
    float m_DurationHoldTargetPos = 0.283f;
    float m_DurationReleaseTouchCircle = 0.117f;
    float m_DurationHoldReleasedPos = 0.733f;
    float m_DurationFadeOut = 0.367f;
    Engine::Ptr<Engine::Sequence> _runningSequence;
    Engine::Weak<Engine::Transform> _currentOrigin;
    Engine::Weak<Engine::Transform> _currentTarget;
    Engine::Vector3 _originPosition;
    Engine::Vector3 _targetPosition;
    Engine::Vector3 _lastPosition;
};

} // namespace Cogfront::Entities::Tutorials
