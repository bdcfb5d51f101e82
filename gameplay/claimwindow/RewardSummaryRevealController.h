#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine
{
class Button;
class Prefab;
class Transform;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// Reveals the children of the effect root one after another, growing each from nothing with a sound and a pooled
/// effect; with enough of them a whole-screen button skips to the end.
class RewardSummaryRevealController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads the effect template, the skip threshold, the timings, the ease and the sound; the skip button, the
    /// effect root and the show-all animation are scene objects bound by the code that builds the window.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Holds a `RewardSummaryEffect`; ten are made ready in the effect pool when the controller is created.
    Engine::Ptr<Engine::Prefab> m_EffectTemplate;
    Engine::Ptr<Engine::Button> m_SkipEffectWholeScreenButton;
    int m_MinCountForSkipEnabled = 3;
    Engine::Ptr<Engine::Transform> m_EffectRoot;
    float m_StartDelay = 0.0f;
    float m_ItemShowDelay = 0.2f;
    float m_ItemScaleTime = 0.3f;
    Engine::Ease m_ItemScaleEase = Engine::Ease::OutQuad;
    /// Played as each item starts to grow; none when empty.
    std::string m_ItemShowSound;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_ShowAllAnimation;

    /// Dispatched when a reveal ends, completed or killed.
    Engine::Signal<> EffectCompletedSignal;

    bool IsRunning() const { return _tweener != nullptr && _tweener->IsActive(); }

    void SetSkipButtonRaycastEnabled(bool active);
    /// Starts a new reveal (the previous one is killed); all at once plays the show-all animation instead.
    void PlayRevealEffect(bool showAllAtOnce);
    /// The skip button: skips only while a reveal plays.
    void TrySkipRevealEffect();
    /// Completes the reveal at once and grows every item to full size together.
    void SkipRevealEffect();
    void KillEffect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEffectFinished();
    void OnItemShown(const Engine::Ptr<Engine::Transform>& item) const;

    Engine::Ptr<Engine::Sequence> _tweener;
};

} // namespace Cogfront
