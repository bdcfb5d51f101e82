/*
 * Runs one bubble through its life: shown, placed, hidden and reset for its next use. Showing
 * takes the definition, activates and lays out the rect, measures it against the safe area and
 * puts its pivot on the target. FollowTransform, called after that, keeps it there through the
 * target's change signals. Taps, lost selection and the time-out all lead to HideBubble, which
 * ends in FinishHiding once the hide animation is over. A version number shared by showing and
 * hiding makes callbacks left from an earlier hide do nothing.
 */
#include "presentation/infobubbles/AInfoBubbleController.h"

#include <array>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Vesk::InfoBubbles
{

namespace
{

using Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTime;
using Core::ExtensionMethods::MonoBehaviourExtensions::InvokeOnEndOfFrame;
using Core::ExtensionMethods::TransformExtensions::RegisterChangeSignalListener;
using Core::ExtensionMethods::TransformExtensions::UnregisterChangeSignalListener;
using InfoBubblePlacementExtensions::IsBottom;

// A world point in the camera's viewport (0 to 1); over the screen without a camera, world units are pixels.
Engine::Vector3 ToViewport(const Engine::Ptr<Engine::Camera>& camera, Engine::Vector3 world)
{
    if (Engine::IsAlive(camera))
        return camera->WorldToViewportPoint(world);
    // On a screen 1920 pixels wide, x = 960 becomes 0.5, so both branches give corners that can be
    // compared with the same safe area.
    return {world.x / static_cast<float>(Engine::Screen::width()),
            world.y / static_cast<float>(Engine::Screen::height()), world.z};
}

// The largest distance by which the corners lie outside the safe area, per side.
struct Overflow
{
    // Fractions of the screen size, not pixels: 0.1 is a tenth of the width or height. Zero means
    // no corner crosses that side.
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    bool Any() const { return left > 0.0f || right > 0.0f || bottom > 0.0f || top > 0.0f; }
    bool Vertical() const { return bottom > 0.0f || top > 0.0f; }
};

// Converts the safe area from pixels to viewport fractions and keeps the worst corner per side.
// With a width of 1000 and a safe area from 50 to 950, the limits are 0.05 and 0.95, so a corner
// at x = 0.98 gives a right overflow of 0.03.
Overflow MeasureOverflow(const std::array<Engine::Vector3, 4>& viewportCorners)
{
    const Engine::Rect safe = Engine::Screen::safeArea();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    const float left = safe.x() / width;
    const float right = left + safe.width() / width;
    const float bottom = safe.y() / height;
    const float top = bottom + safe.height() / height;

    Overflow overflow;
    for (const Engine::Vector3& corner : viewportCorners)
    {
        if (corner.x < left)
            overflow.left = std::max(overflow.left, left - corner.x);
        else if (corner.x > right)
            overflow.right = std::max(overflow.right, corner.x - right);
        if (corner.y < bottom)
            overflow.bottom = std::max(overflow.bottom, bottom - corner.y);
        else if (corner.y > top)
            overflow.top = std::max(overflow.top, corner.y - top);
    }
    return overflow;
}

// Moves the bubble away from the side it crosses more. With left 0.1 and the rest 0, a preferred
// TopMiddle becomes TopRight; with top 0.05 and the rest 0 it becomes BottomMiddle.
InfoBubblePlacement ChoosePlacement(const Overflow& overflow, InfoBubblePlacement preferred)
{
    // The preference decides between top and bottom only while neither edge is crossed. Equal
    // overflow at both edges gives top.
    const bool top = overflow.Vertical() ? overflow.top <= overflow.bottom : !IsBottom(preferred);
    if (overflow.left > overflow.right)
        return top ? InfoBubblePlacement::TopRight : InfoBubblePlacement::BottomRight;
    if (overflow.left < overflow.right)
        return top ? InfoBubblePlacement::TopLeft : InfoBubblePlacement::BottomLeft;
    return top ? InfoBubblePlacement::TopMiddle : InfoBubblePlacement::BottomMiddle;
}

} // namespace

Engine::Ptr<Engine::RectTransform> AInfoBubbleController<>::Rect() const
{
    return GetComponent<Engine::RectTransform>();
}

void AInfoBubbleController<>::OnDeselect(Engine::BaseEventData& eventData)
{
    // A finger still down over something else would otherwise show that thing's bubble under a hiding one.
    if (dynamic_cast<Engine::PointerEventData*>(&eventData) != nullptr)
        _hideWhenPointerUp = true;
    else
        HideBubble();
}

void AInfoBubbleController<>::OnPointerClick(Engine::PointerEventData& /*eventData*/) { HideBubble(); }

// Finishes the hide that OnDeselect put off. The flag stays set while a finger or the primary
// button is down, so the test repeats each frame until both are up.
void AInfoBubbleController<>::LateUpdate()
{
    if (!_hideWhenPointerUp || Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0))
        return;
    _hideWhenPointerUp = false;
    HideBubble();
}

void AInfoBubbleController<>::OnDestroy()
{
    // The target can outlive the bubble, so the listener is taken off it here.
    StopFollowing();
    Engine::MonoBehaviour::OnDestroy();
}

// Used for a newly pooled bubble and again at the end of each hide, so it must work from either
// state.
void AInfoBubbleController<>::SetDefaultState()
{
    StopFollowing();
    _hideWhenPointerUp = false;
    if (_autoHideRoutine != nullptr)
    {
        StopCoroutine(_autoHideRoutine);
        _autoHideRoutine.reset();
    }
    if (const auto rect = Rect(); rect != nullptr)
    {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // Sets the state directly instead of through SetVisible, so that FinishHiding, which has
    // already reported the change, does not raise the signal twice.
    gameObject()->SetActive(false);
    _isVisible = false;
}

// The definition is taken before anything else changes, so a refused one leaves the bubble hidden
// and unplaced. Placement comes before the visibility signal, so listeners find the bubble already
// in position.
bool AInfoBubbleController<>::ShowBubble(Engine::Vector3 position, const Engine::Ptr<IInfoBubbleDefinition>& definition,
                                         const Engine::Ptr<Engine::Camera>& camera,
                                         InfoBubblePlacement preferredPlacement)
{
    if (_isVisible || definition == nullptr || !TrySetDefinition(definition))
        return false;
    // A hide animation still finishing from before must not hide this showing.
    ++_hideVersion;
    if (const auto rect = Rect(); rect != nullptr)
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    _targetWorldPosition = position;
    UpdatePlacement(camera, preferredPlacement);

    // Being selected is what lets a later tap elsewhere reach OnDeselect. The selection is left
    // alone while the event system is in the middle of changing it.
    if (const auto eventSystem = Engine::EventSystem::current();
        eventSystem != nullptr && !eventSystem->alreadySelecting())
        eventSystem->SetSelectedGameObject(gameObject());

    SetVisible(true);
    const Engine::Weak<AInfoBubbleController<>> weakSelf = SharedAs<AInfoBubbleController<>>();
    // Aligns the pivot once more at the end of the frame, in case the layout has moved the arrow
    // since the first pass. The weak reference lets a bubble destroyed before then go without a
    // call.
    InvokeOnEndOfFrame(SharedAs<Engine::MonoBehaviour>(), [weakSelf] {
        if (const auto self = weakSelf.lock(); Engine::IsAlive(self.get()))
            self->AdjustPivot();
    });

    if (m_ShowAnimation != nullptr)
        m_ShowAnimation->Kill(false);
    if (m_HideAnimation != nullptr)
    {
        m_HideAnimation->Kill(false);
        m_HideAnimation->SetToEnd();
    }
    if (m_ShowAnimation != nullptr)
        m_ShowAnimation->Play();

    if (definition->HideAfterTime())
        _autoHideRoutine = InvokeAfterTime(
            SharedAs<Engine::MonoBehaviour>(),
            [weakSelf] {
                const auto self = weakSelf.lock();
                if (!Engine::IsAlive(self.get()))
                    return;
                // Cleared before hiding, so that HideBubble does not stop the routine it is being
                // called from.
                self->_autoHideRoutine.reset();
                const bool hiding = self->m_HideAnimation != nullptr && self->m_HideAnimation->IsPlaying();
                if (self->_isVisible && !hiding)
                    self->HideBubble();
            },
            definition->ShowDuration());
    return true;
}

// Tries the preferred placement for real and measures the result. The object must be active, laid
// out and moved to the target first, or the corners would describe an old position.
void AInfoBubbleController<>::UpdatePlacement(const Engine::Ptr<Engine::Camera>& camera,
                                              InfoBubblePlacement preferredPlacement)
{
    const auto rect = Rect();
    gameObject()->SetActive(true);
    ApplyPlacement(preferredPlacement);
    if (rect == nullptr)
        return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    AdjustPivot();

    std::array<Engine::Vector3, 4> corners{};
    rect->GetWorldCorners(corners);
    for (Engine::Vector3& corner : corners)
        corner = ToViewport(camera, corner);
    const Overflow overflow = MeasureOverflow(corners);
    if (!overflow.Any())
        return;
    // The layout is not measured again for the new placement.
    ApplyPlacement(ChoosePlacement(overflow, preferredPlacement));
    AdjustPivot();
}

void AInfoBubbleController<>::ApplyPlacement(InfoBubblePlacement placement)
{
    if (Engine::IsAlive(m_ArrowStatePresetBehaviour.get()))
        m_ArrowStatePresetBehaviour->ApplyState(InfoBubblePlacementExtensions::ToString(placement));
}

// Moves the pivot onto the arrow's point, then puts the rect's position, which is its pivot, on
// the target. A new placement state can move the arrow, so this has to follow each ApplyPlacement.
void AInfoBubbleController<>::AdjustPivot()
{
    const auto rect = Rect();
    if (rect == nullptr)
        return;
    if (Engine::IsAlive(m_Pivot.get()))
        Core::ExtensionMethods::RectTransformExtensions::SetPivotInWorldSpace(rect, m_Pivot->position());
    UpdatePosition();
}

// Before FollowTransform is called, or once the target is gone, the position given to ShowBubble
// is used.
void AInfoBubbleController<>::UpdatePosition()
{
    const auto rect = Rect();
    if (rect == nullptr)
        return;
    const auto target = _targetTransform.lock();
    if (Engine::IsAlive(target.get()) && _translatePositionFunc)
        rect->SetPosition(_translatePositionFunc(target->position()));
    else
        rect->SetPosition(_targetWorldPosition);
}

void AInfoBubbleController<>::FollowTransform(const Engine::Ptr<Engine::Transform>& target,
                                              TranslatePositionFunc translatePositionFunc)
{
    // Must run while the old target is still stored, since that is where the listener has to be
    // removed.
    StopFollowing();
    _targetTransform = target;
    _translatePositionFunc = std::move(translatePositionFunc);
    if (!Engine::IsAlive(target.get()))
        return;
    // Bound once and kept, so that StopFollowing unregisters the same listener that was
    // registered. The weak binding keeps the target from holding the bubble alive.
    if (!_targetListener)
        _targetListener = Core::ExtensionMethods::TransformExtensions::ChangeSignalListener::BindWeak(
            SharedAs<AInfoBubbleController<>>(), &AInfoBubbleController<>::OnTargetChanged);
    RegisterChangeSignalListener(target, _targetListener);
}

void AInfoBubbleController<>::StopFollowing()
{
    const auto target = _targetTransform.lock();
    if (Engine::IsAlive(target.get()) && _targetListener)
        UnregisterChangeSignalListener(target, _targetListener);
    _targetTransform.reset();
    _translatePositionFunc = nullptr;
}

void AInfoBubbleController<>::OnTargetChanged(Engine::Ptr<Engine::Transform> /*target*/) { UpdatePosition(); }

// The auto-hide routine and the show animation are stopped first, so neither runs on into the
// hide. Without a hide animation or a tween to wait for, the bubble is finished at once; otherwise
// it stays visible until the tween ends.
void AInfoBubbleController<>::HideBubble()
{
    // A hidden bubble has nothing to hide, and a hiding one is already on its way.
    if (!_isVisible || (m_HideAnimation != nullptr && m_HideAnimation->IsPlaying()))
        return;
    _hideWhenPointerUp = false;
    if (_autoHideRoutine != nullptr)
    {
        StopCoroutine(_autoHideRoutine);
        _autoHideRoutine.reset();
    }
    if (m_ShowAnimation != nullptr)
        m_ShowAnimation->Kill(false);
    if (m_HideAnimation == nullptr)
    {
        FinishHiding(_hideVersion);
        return;
    }
    m_HideAnimation->Kill(false);
    m_HideAnimation->Play();
    const auto tween = m_HideAnimation->Tween();
    if (tween == nullptr)
    {
        FinishHiding(_hideVersion);
        return;
    }
    const Engine::Weak<AInfoBubbleController<>> weakSelf = SharedAs<AInfoBubbleController<>>();
    // Captured by value. If the hide starts at version 4, completion finishes it and moves on to
    // 5, and a kill reported later still carries 4 and is ignored. ShowBubble raises the number
    // for the same reason.
    const int version = _hideVersion;
    const auto finish = [weakSelf, version] {
        if (const auto self = weakSelf.lock(); Engine::IsAlive(self.get()))
            self->FinishHiding(version);
    };
    tween->OnComplete(finish);
    tween->OnKill(finish);
}

void AInfoBubbleController<>::FinishHiding(int hideVersion)
{
    // Completion and kill both report the end of one hide; only the first counts.
    if (hideVersion != _hideVersion)
        return;
    // Raised before the signal goes out, so that a second report arriving during the dispatch is
    // already outdated.
    ++_hideVersion;
    SetVisible(false);
    SetDefaultState();
}

void AInfoBubbleController<>::SetVisible(bool value)
{
    _isVisible = value;
    gameObject()->SetActive(value);
    VisibilityChanged.Dispatch(value);
}

} // namespace Vesk::InfoBubbles
