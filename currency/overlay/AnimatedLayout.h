#pragma once

#include <functional>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Vesk::CurrencySystem::Overlay
{

/// The in and out animation of an overlay item: its content slides along y, its group fades and its preferred size
/// grows or shrinks so that the items around it make room. Real time. An interrupted animation never calls its
/// completion; the next one starts from where it stopped.
class AnimatedLayout : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The group faded in and out.
    const Engine::Ptr<Engine::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }
    void SetCanvasGroup(Engine::Ptr<Engine::CanvasGroup> canvasGroup) { _canvasGroup = std::move(canvasGroup); }

    /// The moving content.
    Engine::Ptr<Engine::RectTransform> AnimatedTransform;
    /// The preferred size when shown.
    Engine::Vector2 PreferredSize{0.0f, 0.0f};
    float AnimateInDuration = 0.5f;
    float AnimateOutDuration = 0.5f;
    float SizeAnimationDelay = 0.2f;
    float FadeAnimationRatio = 0.7f;
    /// The hidden offset of the content along y, in UI units.
    float MoveDeltaY = 30.0f;

    /// Slides, fades and grows in; `onComplete` when done (not when interrupted).
    void AnimateIn(std::function<void()> onComplete);
    /// Slides, fades and shrinks out; a running animation is completed first (without its callbacks) when
    /// `completePreviousAnimation`, else stopped where it is.
    void AnimateOut(std::function<void()> onComplete, bool completePreviousAnimation);
    /// Whether an animation runs.
    bool IsAnimating() const { return _currentSequence != nullptr; }

    /// Reads "PreferredSize", the durations, "FadeAnimationRatio" and "MoveDeltaY".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Finds the layout element and puts the content at its hidden place.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::Tween> SizeTo(Engine::Vector2 size, float duration);
    void Play(const Engine::Ptr<Engine::Sequence>& sequence, std::function<void()> onComplete);

    Engine::Ptr<Engine::CanvasGroup> _canvasGroup;
    Engine::Ptr<Engine::LayoutElement> _layoutElement;
    Engine::Ptr<Engine::Sequence> _currentSequence;
};

} // namespace Vesk::CurrencySystem::Overlay
