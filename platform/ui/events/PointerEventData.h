#pragma once

#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine
{

class GameObject;

/// One pointer (the mouse, or a finger) as the event system tracks it between its press and release.
class PointerEventData : public BaseEventData
{
public:
    /// Which mouse button (a finger counts as the primary one).
    enum class InputButton
    {
        Left = 0,
        Right = 1,
        Middle = 2,
    };

    /// -1 for the mouse, the finger id for a touch.
    int pointerId() const { return _pointerId; }
    /// Sets the pointer id.
    void SetPointerId(int id) { _pointerId = id; }
    /// Screen position in pixels.
    Vector2 position() const { return _position; }
    /// Sets the screen position.
    void SetPosition(Vector2 position) { _position = position; }
    /// Movement since the last frame.
    Vector2 delta() const { return _delta; }
    /// Sets the movement since the last frame.
    void SetDelta(Vector2 delta) { _delta = delta; }
    /// Where the current press started.
    Vector2 pressPosition() const { return _pressPosition; }
    /// Sets where the press started (events made up by code).
    void SetPressPosition(Vector2 position) { _pressPosition = position; }
    /// The button this event is about.
    InputButton button() const { return _button; }
    /// Sets the button.
    void SetButton(InputButton button) { _button = button; }
    /// Presses in quick succession (1 for a single click).
    int clickCount() const { return _clickCount; }
    /// True while a drag is under way.
    bool dragging() const { return _dragging; }
    /// True while a release would still count as a click.
    bool eligibleForClick() const { return _eligibleForClick; }

    /// The element under the pointer now.
    const RaycastResult& pointerCurrentRaycast() const { return _currentRaycast; }
    /// The element that was under the pointer when it was pressed.
    const RaycastResult& pointerPressRaycast() const { return _pressRaycast; }
    /// The object the pointer is over (the one that got the enter event).
    Ptr<GameObject> pointerEnter() const { return _pointerEnter.lock(); }
    /// The object that handled the press.
    Ptr<GameObject> pointerPress() const { return _pointerPress.lock(); }
    /// The object first under the pointer at the press, handler or not.
    Ptr<GameObject> rawPointerPress() const { return _rawPointerPress.lock(); }
    /// The object that would get the click.
    Ptr<GameObject> pointerClick() const { return _pointerClick.lock(); }
    /// The object being dragged.
    Ptr<GameObject> pointerDrag() const { return _pointerDrag.lock(); }
    /// True while a press of this pointer is held.
    bool IsPressed() const { return _pressed; }
    /// The objects the pointer is over (those that got the enter event), innermost first.
    const std::vector<Weak<GameObject>>& hovered() const { return _hovered; }
    /// The hovered list, to change in place.
    std::vector<Weak<GameObject>>& hovered() { return _hovered; }
    /// Replaces the hovered list (a handler may swap in its own for the events it sends, and give it back after).
    void SetHovered(std::vector<Weak<GameObject>> hovered) { _hovered = std::move(hovered); }

private:
    friend class EventSystem;

    int _pointerId = -1;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    InputButton _button = InputButton::Left;
    int _clickCount = 0;
    double _clickTime = -1.0;
    bool _dragging = false;
    bool _eligibleForClick = false;
    bool _pressed = false;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
    Weak<GameObject> _pointerEnter;
    Weak<GameObject> _pointerPress;
    Weak<GameObject> _rawPointerPress;
    Weak<GameObject> _pointerClick;
    Weak<GameObject> _pointerDrag;
    // The objects that got the enter event, innermost first.
    std::vector<Weak<GameObject>> _hovered;
};

} // namespace Engine
