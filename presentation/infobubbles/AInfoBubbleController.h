#pragma once

#include <functional>

#include "core/extensions/TransformExtensions.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/signals/Signal.h"
#include "platform/ui/events/EventInterfaces.h"
#include "presentation/infobubbles/IInfoBubbleDefinition.h"
#include "presentation/infobubbles/InfoBubblePlacement.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Engine
{
class Camera;
} // namespace Engine

namespace Vesk::InfoBubbles
{

template <class... TDefinition> class AInfoBubbleController;

/// A pooled bubble: shown beside a target inside the safe area, following it, hidden by a tap on it, by losing the
/// selection (once the finger is lifted), after an optional time or by anyone calling `HideBubble`.
template <>
class AInfoBubbleController<>
    : public Engine::MonoBehaviour, public Engine::IPointerClickHandler, public Engine::IDeselectHandler
{
public:
    /// Turns the target's world position into a window-space point.
    using TranslatePositionFunc = std::function<Engine::Vector3(Engine::Vector3)>;

    /// The point of the arrow; the bubble is pivoted on it ("_Pivot").
    Engine::Ptr<Engine::RectTransform> m_Pivot;
    /// Lays out arrow, pivot and body for each placement, its states named after them ("_ArrowStatePresetBehaviour").
    Engine::Ptr<StateControls::StateChange::MultiStatePresetBehaviour> m_ArrowStatePresetBehaviour;
    /// Played when shown and when hidden; either may be missing ("_ShowAnimation", "_HideAnimation").
    Engine::Ptr<Tweens::TweenAnimationField> m_ShowAnimation;
    Engine::Ptr<Tweens::TweenAnimationField> m_HideAnimation;

    /// Raised with the new visibility.
    Engine::Signal<bool> VisibilityChanged;
    /// True from showing until the hide (and its animation) has finished.
    bool IsVisible() const { return _isVisible; }

    /// Hides: at once after a tap elsewhere by code, or once no finger or primary button is down after a pointer.
    void OnDeselect(Engine::BaseEventData& eventData) override;
    /// A tap on the bubble hides it.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// The definition shown last, or none.
    virtual Engine::Ptr<IInfoBubbleDefinition> CurrentBaseDefinition() const = 0;
    /// True when this bubble can show `definition`.
    virtual bool CanShowDefinition(const Engine::Ptr<IInfoBubbleDefinition>& definition) const = 0;
    /// Hidden, unfollowing, scale 1, centre pivot, inactive; no signal.
    virtual void SetDefaultState();
    /// Shows `definition` at the window-space `position`, placed for `camera` near `preferredPlacement`. False when
    /// already visible or when it cannot show the definition.
    virtual bool ShowBubble(Engine::Vector3 position, const Engine::Ptr<IInfoBubbleDefinition>& definition,
                            const Engine::Ptr<Engine::Camera>& camera, InfoBubblePlacement preferredPlacement);
    /// Follows `target`: whenever it moves the bubble goes to `translatePositionFunc` of its world position.
    virtual void FollowTransform(const Engine::Ptr<Engine::Transform>& target,
                                 TranslatePositionFunc translatePositionFunc);
    /// Hides with the hide animation; nothing while that plays.
    virtual void HideBubble();
    /// Takes `definition` when it is of this bubble's kind; false otherwise.
    virtual bool TrySetDefinition(const Engine::Ptr<IInfoBubbleDefinition>& definition) = 0;

protected:
    /// Hides once the pointer that deselected the bubble is up.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdatePlacement(const Engine::Ptr<Engine::Camera>& camera, InfoBubblePlacement preferredPlacement);
    void ApplyPlacement(InfoBubblePlacement placement);
    void AdjustPivot();
    void UpdatePosition();
    void SetVisible(bool value);
    void StopFollowing();
    void OnTargetChanged(Engine::Ptr<Engine::Transform> target);
    void FinishHiding(int hideVersion);
    Engine::Ptr<Engine::RectTransform> Rect() const;

    bool _isVisible = false;
    Engine::Vector3 _targetWorldPosition{};
    Engine::Weak<Engine::Transform> _targetTransform;
    TranslatePositionFunc _translatePositionFunc;
    Engine::Ptr<Engine::Coroutine> _autoHideRoutine;
    Core::ExtensionMethods::TransformExtensions::ChangeSignalListener _targetListener;
    bool _hideWhenPointerUp = false;
    // Tells a finished hide animation whether the bubble was shown again meanwhile.
    int _hideVersion = 0;
};

/// A bubble that shows definitions of kind TDefinition and fills its views from them in `SetDefinition`.
template <class TDefinition> class AInfoBubbleController<TDefinition> : public AInfoBubbleController<>
{
public:
    /// The definition shown last, or none.
    const Engine::Ptr<TDefinition>& CurrentDefinition() const { return _currentDefinition; }

    Engine::Ptr<IInfoBubbleDefinition> CurrentBaseDefinition() const override { return _currentDefinition; }
    bool CanShowDefinition(const Engine::Ptr<IInfoBubbleDefinition>& definition) const override
    {
        return std::dynamic_pointer_cast<TDefinition>(definition) != nullptr;
    }
    bool TrySetDefinition(const Engine::Ptr<IInfoBubbleDefinition>& definition) override
    {
        auto matching = std::dynamic_pointer_cast<TDefinition>(definition);
        if (matching == nullptr)
            return false;
        _currentDefinition = matching;
        SetDefinition(matching);
        return true;
    }

protected:
    /// Fills the bubble's views; empty here.
    virtual void SetDefinition(const Engine::Ptr<TDefinition>& definition) { static_cast<void>(definition); }

private:
    Engine::Ptr<TDefinition> _currentDefinition;
};

} // namespace Vesk::InfoBubbles
