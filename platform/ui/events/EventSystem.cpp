/*
 * Polls touches and the mouse and turns them into handler calls on scene objects. Update runs
 * Process only on the first enabled system. Process gives each pointer a PointerEventData that
 * lives in _pointers between frames, and ProcessPointer casts rays at its position, then handles a
 * press, then either a release or hover and drag. These steps pass their results on through the
 * fields of that data, so their order matters. Handlers run in the middle of it and may turn the
 * system off, so shared pointers hold the system and the pointer in hand until the work is done.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/diagnostics/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Physics2DRaycaster.h"

#include <algorithm>

namespace Engine
{

namespace
{
// Presses this close together count as one multiple click.
constexpr double kMultiClickSeconds = 0.3;

// Raw pointers in order of enabling, which do not keep a system alive; OnDisable and the
// destructor must both take theirs out. The function-local static is built on first use, so it
// does not depend on the initialisation order of other globals.
std::vector<EventSystem*>& EnabledSystems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

void Forget(EventSystem* system) { std::erase(EnabledSystems(), system); }

// An expired weak reference locks to null and so counts as the same as a null object;
// HandlePointerExitAndEnter has to allow for that.
bool Same(const Weak<GameObject>& weak, const Ptr<GameObject>& object) { return weak.lock() == object; }
} // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() { Forget(this); }

Ptr<EventSystem> EventSystem::current()
{
    std::vector<EventSystem*>& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front()->SharedAs<EventSystem>();
}

void EventSystem::OnEnable()
{
    // Taken out first so that a system is never listed twice. Enabling again puts it at the back,
    // behind systems that stayed enabled.
    Forget(this);
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable()
{
    Forget(this);
    // Presses and drags in progress are dropped without an up, end drag or exit event.
    _pointers.clear();
    // With this cleared, a button still held when the system is enabled again counts as a new
    // press.
    _mouseWasDown = false;
}

void EventSystem::Update()
{
    // Other enabled systems stay idle; otherwise each input would be sent once per system.
    if (current().get() == this)
        Process();
}

Ptr<GameObject> EventSystem::currentSelectedGameObject() const
{
    Ptr<GameObject> selected = _selected.lock();
    // A destroyed object can stay in memory while something still holds it, so a successful lock
    // is not enough.
    return Engine::IsAlive(selected) ? selected : nullptr;
}

void EventSystem::SetPixelDragThreshold(int pixels) { _pixelDragThreshold = std::max(pixels, 0); }

void EventSystem::SetSelectedGameObject(const Ptr<GameObject>& selected)
{
    BaseEventData eventData;
    SetSelectedGameObject(selected, eventData);
}

void EventSystem::SetSelectedGameObject(const Ptr<GameObject>& selected, BaseEventData& eventData)
{
    // A select or deselect handler that changes the selection again would nest inside the
    // announcement under way, so the inner call is refused and the outer one runs to its end.
    if (_selecting)
    {
        ENGINE_LOGF_ERROR("[EventSystem] Attempting to select '{}' while already selecting an object.",
                          selected ? selected->Name() : std::string("nothing"));
        return;
    }
    // A destroyed selection reads as null here, so it gets no deselect event.
    Ptr<GameObject> previous = currentSelectedGameObject();
    if (previous == selected)
        return;
    // A handler may drop the last other reference to this system, and _selecting is still written
    // after the handlers return.
    Ptr<EventSystem> keep = SharedAs<EventSystem>();
    _selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(previous,
                                             [&](IDeselectHandler& handler) { handler.OnDeselect(eventData); });
    // Stored between the two events: during OnDeselect the old object is still the current
    // selection, during OnSelect the new one already is.
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& handler) { handler.OnSelect(eventData); });
    _selecting = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto found = _pointers.find(pointerId);
    // A pointer already read is answered from its last processed ray, without a new one.
    if (found != _pointers.end())
        return Engine::IsAlive(found->second->pointerEnter()) && !found->second->pointerCurrentRaycast().worldObject;
    // Put down (or lifted) this frame before this system read it: where it touches decides.
    const int touches = Input::touchCount();
    for (int index = 0; index < touches; ++index)
    {
        const Touch touch = Input::GetTouch(index);
        if (touch.fingerId != pointerId)
            continue;
        std::vector<RaycastResult> results;
        RaycastAll(touch.position, results);
        return !results.empty() && !results.front().worldObject;
    }
    return false;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const
{
    results.clear();
    // Root canvases only: collecting from a root also covers the graphics of the canvases nested
    // below it, which would otherwise be reported twice.
    for (const Ptr<Canvas>& canvas : Canvas::enabledCanvases())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            Detail::CollectGraphicHits(*canvas, screenPosition, results);
    // Sorted before the world hits are appended, so those stay behind every graphic whatever their
    // distance. Hits of several physics raycasters follow one another in order of enabling and are
    // not merged by distance.
    Detail::SortGraphicHits(results);
    // Taken first: a raycaster turned off by a query callback leaves the list.
    const std::vector<Physics2DRaycaster*> raycasters = Physics2DRaycaster::enabledRaycasters();
    for (Physics2DRaycaster* raycaster : raycasters)
        if (raycaster->isActiveAndEnabled())
            raycaster->Raycast(screenPosition, results);
}

std::shared_ptr<PointerEventData> EventSystem::Pointer(int pointerId, bool& created)
{
    // Indexing the map inserts a null slot for an unknown id, and that null is what marks the
    // pointer as new.
    std::shared_ptr<PointerEventData>& slot = _pointers[pointerId];
    created = slot == nullptr;
    if (created)
    {
        slot = std::make_shared<PointerEventData>();
        slot->_pointerId = pointerId;
    }
    return slot;
}

void EventSystem::Process()
{
    // A handler may destroy this object or turn it off: it stays in memory until the walk is over.
    Ptr<EventSystem> keep = SharedAs<EventSystem>();
    const int touches = Input::touchCount();
    for (int index = 0; index < touches && isActiveAndEnabled(); ++index)
    {
        const Touch touch = Input::GetTouch(index);
        bool created = false;
        const std::shared_ptr<PointerEventData> pointer = Pointer(touch.fingerId, created);
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A tap put down and lifted between two frames still presses first.
        const bool pressed = touch.phase == TouchPhase::Began || (lifted && !pointer->IsPressed());
        ProcessPointer(*pointer, touch.position, created, pressed, lifted);
        if (lifted)
        {
            // A lifted finger is over nothing any more, so whatever it still hovers gets its exit
            // before the pointer is forgotten.
            HandlePointerExitAndEnter(*pointer, nullptr);
            // Erased by id and not by iterator, because a handler that turned the system off has
            // already emptied the map.
            _pointers.erase(touch.fingerId);
        }
    }
    // The mouse is read only in frames without touches.
    if (touches > 0 || !isActiveAndEnabled())
        return;
    const bool down = Input::GetMouseButton(0);
    const Vector3 mouse = Input::mousePosition();
    bool created = false;
    const std::shared_ptr<PointerEventData> pointer = Pointer(-1, created);
    ProcessPointer(*pointer, Vector2(mouse.x, mouse.y), created, down && !_mouseWasDown, !down && _mouseWasDown);
    // Turned off by a handler: it starts afresh when enabled again.
    if (isActiveAndEnabled())
        _mouseWasDown = down;
}

void EventSystem::ProcessPointer(PointerEventData& pointer, Vector2 position, bool created, bool pressed, bool released)
{
    // A new pointer has no earlier position to measure from, so it starts with no movement.
    // Otherwise a move from (100, 50) to (104, 53) gives (4, 3).
    pointer._delta = created ? Vector2::zero() : position - pointer._position;
    pointer._position = position;
    pointer._button = PointerEventData::InputButton::Left;
    // The same data object serves every frame, so a used mark left by an earlier handler has to be
    // cleared.
    pointer.Reset();
    RaycastAll(position, _raycastResults);
    pointer._currentRaycast = _raycastResults.empty() ? RaycastResult{} : _raycastResults.front();
    pointer._currentRaycast.screenPosition = position;
    Ptr<GameObject> current = pointer._currentRaycast.gameObject.lock();
    // Press comes before release because both can be set in one call, as for a tap that began and
    // ended between two frames.
    if (pressed)
        ProcessPress(pointer, current);
    if (released)
    {
        ProcessRelease(pointer, current);
        // The release has already updated the hover state. Movement that arrives together with the
        // release sends no OnDrag.
        return;
    }
    HandlePointerExitAndEnter(pointer, current);
    ProcessDrag(pointer);
}

void EventSystem::ProcessPress(PointerEventData& pointer, const Ptr<GameObject>& current)
{
    pointer._eligibleForClick = true;
    pointer._delta = Vector2::zero();
    pointer._dragging = false;
    pointer._pressed = true;
    pointer._pressPosition = pointer._position;
    pointer._pressRaycast = pointer._currentRaycast;
    // The old selection is cleared before the pointer down event, so a down handler that selects
    // its own object is not undone by this step.
    DeselectIfSelectionChanged(current, pointer);
    HandlePointerExitAndEnter(pointer, current);

    // What another pointer holds is not this pointer's to press, click or drag.
    auto free = [&](Ptr<GameObject> object) { return HeldByAnotherPointer(pointer, object) ? nullptr : object; };
    // When the nearest handler is held by another pointer the result is null; the search does not
    // go on to a handler further up.
    Ptr<GameObject> pressed = free(ExecuteEvents::GetEventHandler<IPointerDownHandler>(current));
    if (pressed)
        ExecuteEvents::Execute<IPointerDownHandler>(
            pressed, [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    // Looked up after the down handlers ran, so components they turned on or off are taken into
    // account.
    Ptr<GameObject> clickHandler = free(ExecuteEvents::GetEventHandler<IPointerClickHandler>(current));
    // Without a down handler the click handler counts as the pressed object: it gets the pointer
    // up and is held against other pointers.
    if (!pressed)
        pressed = clickHandler;

    const double now = Time::unscaledTimeAsDouble();
    const bool again = pressed && Same(pointer._pointerPress, pressed) && now - pointer._clickTime < kMultiClickSeconds;
    pointer._clickCount = again ? pointer._clickCount + 1 : 1;
    pointer._clickTime = now;
    pointer._pointerPress = pressed;
    pointer._rawPointerPress = current;
    pointer._pointerClick = clickHandler;
    pointer._pointerDrag = free(ExecuteEvents::GetEventHandler<IDragHandler>(current));
}

bool EventSystem::HeldByAnotherPointer(const PointerEventData& pointer, const Ptr<GameObject>& object) const
{
    if (!object)
        return false;
    for (const auto& [id, other] : _pointers)
        if (other.get() != &pointer && other->IsPressed() &&
            (other->pointerPress() == object || other->pointerDrag() == object))
            return true;
    return false;
}

void EventSystem::ProcessRelease(PointerEventData& pointer, const Ptr<GameObject>& current)
{
    // Goes to the object of the press wherever the pointer is now. The order is up, click, end
    // drag, and the press fields are cleared only afterwards so that the handlers can still read
    // them.
    ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress(),
                                              [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    Ptr<GameObject> clickHandler = pointer.pointerClick();
    // Both ends are compared by click handler, not by the graphic hit: pressing a button's label
    // and releasing on its icon still clicks when both lead up to the same button.
    if (clickHandler && pointer._eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(current) == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    if (pointer._dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag(),
                                                [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
    pointer._eligibleForClick = false;
    pointer._pressed = false;
    pointer._dragging = false;
    pointer._pointerPress.reset();
    pointer._rawPointerPress.reset();
    pointer._pointerClick.reset();
    pointer._pointerDrag.reset();
    HandlePointerExitAndEnter(pointer, current);
}

void EventSystem::ProcessDrag(PointerEventData& pointer)
{
    Ptr<GameObject> dragged = pointer.pointerDrag();
    if (!pointer._pressed || !Engine::IsAlive(dragged))
        return;
    if (!pointer._dragging)
    {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Squared lengths avoid a square root. With the default of 10, a move by (6, 8) gives 36 +
        // 64 = 100, which is not below 100, so the drag starts; (6, 7) gives 85 and does not. A
        // threshold of 0 starts a drag without any movement.
        if ((pointer._position - pointer._pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged,
                                                  [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
        pointer._dragging = true;
        // The drag takes the pointer: the pressed object is released without a click.
        if (Ptr<GameObject> pressed = pointer.pointerPress(); pressed != dragged)
        {
            ExecuteEvents::Execute<IPointerUpHandler>(
                pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
            pointer._eligibleForClick = false;
            pointer._pointerPress.reset();
            pointer._rawPointerPress.reset();
        }
    }
    // The frame that starts the drag can send OnDrag too; a pointer at rest sends none.
    if (pointer._delta.sqrMagnitude() > 0.0f)
        ExecuteEvents::Execute<IDragHandler>(dragged, [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& pointer, const Ptr<GameObject>& entered)
{
    // If the entered object is gone and nothing is under the pointer now, both sides are null, yet
    // its parents may still be listed as hovered and need their exit. Hence the extra test for an
    // empty list.
    if (Same(pointer._pointerEnter, entered) && (entered || pointer._hovered.empty()))
        return;
    // The objects now under the pointer: the entered one and its parents, innermost first.
    std::vector<Ptr<GameObject>> chain;
    for (Transform* node = entered ? entered->transformRaw() : nullptr; node != nullptr; node = node->parentRaw())
        if (GameObject* object = node->gameObjectRaw())
            chain.push_back(std::static_pointer_cast<GameObject>(object->weak_from_this().lock()));
    // Only the difference between the old and new chains gets events. Moving from A to B, both
    // children of P, sends an exit to A and an enter to B and nothing to P.
    auto inChain = [&](const Ptr<GameObject>& object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };

    std::vector<Weak<GameObject>> previous = std::move(pointer._hovered);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before being
    // refilled below.
    pointer._hovered.clear();
    for (const Weak<GameObject>& weak : previous)
    {
        Ptr<GameObject> object = weak.lock();
        if (object && !inChain(object))
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
    }
    auto wasHovered = [&](const Ptr<GameObject>& object) {
        return std::any_of(previous.begin(), previous.end(),
                           [&](const Weak<GameObject>& weak) { return weak.lock() == object; });
    };
    // Set between the exits and the enters, so exit handlers still find the old object here and
    // enter handlers the new one.
    pointer._pointerEnter = entered;
    for (const Ptr<GameObject>& object : chain)
    {
        if (!wasHovered(object))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
        pointer._hovered.push_back(object);
    }
}

void EventSystem::DeselectIfSelectionChanged(const Ptr<GameObject>& current, BaseEventData& eventData)
{
    // Only clears the selection, never sets one. Pressing a child of the selected object leads up
    // to that object and keeps it; pressing empty space gives null and deselects.
    Ptr<GameObject> selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectable != currentSelectedGameObject())
        SetSelectedGameObject(nullptr, eventData);
}

} // namespace Engine
