#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine
{

class BaseEventData;

/// Turns the pointer and touch state of `Input` into UI events and keeps the selected object. Each frame the
/// current event system (the first enabled one) reads, in its Update, every touch and, while no finger is down, the
/// mouse with its primary button. For each pointer it finds the topmost UI graphic under it that catches rays
/// (enabled, raycast target, canvas groups letting rays through; canvases by sorting order, then drawing order),
/// sends exit and enter events as it moves between objects, and on a press: a deselect when the object under it
/// would not take the selection, pointer down to the nearest down handler above the object; on the release: pointer
/// up to that object and a click when the release is over the click handler of the press; a press moved by
/// `pixelDragThreshold` starts a drag. Events go to every enabled component of the target object that implements
/// the handler interface (see ExecuteEvents). Only the primary button takes part; a finger counts as it. World
/// objects with 2D colliders take part too, found by the enabled Physics2DRaycasters below the UI graphics. An
/// object pressed or dragged by one pointer is not pressed, clicked or dragged by another until that one lets go.
class EventSystem final : public UIBehaviour
{
public:
    EventSystem();
    ~EventSystem() override;

    /// The event system that handles input: the first enabled one; null when none is enabled.
    static Ptr<EventSystem> current();

    /// The selected object; null when none (or when it was destroyed).
    Ptr<GameObject> currentSelectedGameObject() const;
    /// True while a selection change is being announced.
    bool alreadySelecting() const { return _selecting; }
    /// Selects `selected` (null: nothing) as code does: the deselect and select events carry a plain event.
    void SetSelectedGameObject(const Ptr<GameObject>& selected);
    /// Selects `selected`; the deselect of the old object and the select of the new one carry `eventData` (a
    /// PointerEventData when a pointer caused it). A change asked for while one is announced is refused with an
    /// error.
    void SetSelectedGameObject(const Ptr<GameObject>& selected, BaseEventData& eventData);

    /// Pixels a pressed pointer moves before a drag starts (default 10).
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    /// Sets the drag threshold (negative counts as 0).
    void SetPixelDragThreshold(int pixels);

    /// True when the mouse is over a UI object that catches rays.
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(-1); }
    /// True when pointer `pointerId` (-1 the mouse, else a finger) is over a UI object that catches rays (world
    /// objects do not count); a finger this system has not read yet is looked up where it touches now.
    bool IsPointerOverGameObject(int pointerId) const;
    /// The UI objects under `screenPosition`, topmost first, then the world objects of the physics raycasters.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;

    /// Reads the input and sends the events now (Update of the current event system does this each frame).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Shared so that a handler turning the event system off (which forgets its pointers) leaves the pointer in
    // hand alive until its events are sent.
    std::shared_ptr<PointerEventData> Pointer(int pointerId, bool& created);
    void ProcessPointer(PointerEventData& pointer, Vector2 position, bool created, bool pressed, bool released);
    void ProcessPress(PointerEventData& pointer, const Ptr<GameObject>& current);
    void ProcessRelease(PointerEventData& pointer, const Ptr<GameObject>& current);
    void ProcessDrag(PointerEventData& pointer);
    void HandlePointerExitAndEnter(PointerEventData& pointer, const Ptr<GameObject>& entered);
    void DeselectIfSelectionChanged(const Ptr<GameObject>& current, BaseEventData& eventData);
    // True when another pointer holds `object` pressed or dragged.
    bool HeldByAnotherPointer(const PointerEventData& pointer, const Ptr<GameObject>& object) const;

    std::map<int, std::shared_ptr<PointerEventData>> _pointers;
    std::vector<RaycastResult> _raycastResults;
    Weak<GameObject> _selected;
    int _pixelDragThreshold = 10;
    bool _selecting = false;
    bool _mouseWasDown = false;
};

} // namespace Engine
