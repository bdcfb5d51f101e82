/*
 * Relays pointer and drag input to other objects. The pointer listener turns pointer callbacks
 * into signals. The drag helper receives a drag in place of its subject and forwards begin, move
 * and end to it; at the end it decides by raycast whether the pointer is over the target and
 * adjusts the event to match before the subject sees it. Subject and target are held weakly, so
 * either may vanish during a drag.
 */
#include "liveops/tutorials/TutorialOverlays.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace Vesk::Tutorials
{

void TutorialPointerEventListener::OnPointerDown(Engine::PointerEventData& eventData)
{
    // Listeners receive the address of the caller's event data, so they must not keep it after the
    // dispatch.
    if (_pointerDown.HasListeners())
        _pointerDown.Dispatch(&eventData);
}

void TutorialPointerEventListener::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (_pointerUp.HasListeners())
        _pointerUp.Dispatch(&eventData);
}

void TutorialPointerEventListener::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (_pointerClick.HasListeners())
        _pointerClick.Dispatch(&eventData);
}

void TutorialPointerEventListener::RemoveAllListeners()
{
    _pointerDown.RemoveAllListeners();
    _pointerUp.RemoveAllListeners();
    _pointerClick.RemoveAllListeners();
}

void TutorialDragHelper::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    _templateReferences.Read(fields, "_raycastBlocker", _raycastBlocker, context);
}

void TutorialDragHelper::Awake() { _templateReferences.Resolve(*this); }

void TutorialDragHelper::AssignDragSubject(Engine::Ptr<Engine::GameObject> subject,
                                           Engine::Ptr<Engine::GameObject> target)
{
    _dragSubject = subject;
    _dragTarget = target;
}

bool TutorialDragHelper::TryGetDragSubject(Engine::Ptr<Engine::GameObject>& subject) const
{
    subject = _dragSubject.lock();
    // An object can still be lockable after it was destroyed, so liveness is tested too. On false
    // the out parameter is null.
    if (!Engine::IsAlive(subject))
        subject = nullptr;
    return subject != nullptr;
}

void TutorialDragHelper::OnBeginDrag(Engine::PointerEventData& eventData)
{
    Engine::ExecuteEvents::Execute<Engine::IBeginDragHandler>(
        _dragSubject.lock(), [&](Engine::IBeginDragHandler& handler) { handler.OnBeginDrag(eventData); });
    // Sent after the subject's own begin handler has run; OnEndDrag uses the opposite order.
    _onDragStart.Dispatch();
}

void TutorialDragHelper::OnDrag(Engine::PointerEventData& eventData)
{
    Engine::ExecuteEvents::Execute<Engine::IDragHandler>(
        _dragSubject.lock(), [&](Engine::IDragHandler& handler) { handler.OnDrag(eventData); });
}

void TutorialDragHelper::OnEndDrag(Engine::PointerEventData& eventData)
{
    // Judged first, while the event still holds the real release position; the failure branch
    // below overwrites it.
    const bool overTarget = IsDragOverTarget(eventData);
    // The subject is to see its drop land on the target, or itself let go where the drag began.
    std::vector<Engine::Weak<Engine::GameObject>> hovered = std::move(eventData.hovered());
    // A moved-from vector has unspecified contents, so the list is emptied explicitly before the
    // target may be added.
    eventData.SetHovered({});
    Engine::Signal<>* outcome = &_onDragFailed;
    if (overTarget)
    {
        eventData.hovered().push_back(_dragTarget);
        outcome = &_onDragSuccess;
    }
    else
    {
        // A drag pressed at (100, 200) and released off the target at (400, 50) reaches the
        // subject as ending at (100, 200).
        eventData.SetPosition(eventData.pressPosition());
    }
    // The outcome goes out before the subject's end handler. The subject is locked only
    // afterwards, so a listener that assigns another one here changes who receives OnEndDrag.
    outcome->Dispatch();
    Engine::ExecuteEvents::Execute<Engine::IEndDragHandler>(
        _dragSubject.lock(), [&](Engine::IEndDragHandler& handler) { handler.OnEndDrag(eventData); });
    // Gives the caller back the hover list the event arrived with.
    eventData.SetHovered(std::move(hovered));
}

// Needs a live target below a GraphicRaycaster; otherwise the drag counts as failed. The whole hit
// list is searched, so a graphic lying over the target does not prevent success, and a hit on a
// descendant of the target counts as well.
bool TutorialDragHelper::IsDragOverTarget(const Engine::PointerEventData& eventData) const
{
    const Engine::Ptr<Engine::GameObject> target = _dragTarget.lock();
    if (!Engine::IsAlive(target))
        return false;
    const Engine::Ptr<Engine::GraphicRaycaster> raycaster = target->GetComponentInParent<Engine::GraphicRaycaster>();
    if (raycaster == nullptr)
        return false;
    // The blocker is taken out of raycasting for this one cast, so that it is not among the hits.
    // It is switched back on only if it was on before, which leaves a disabled blocker disabled.
    const bool blocking = _raycastBlocker != nullptr && _raycastBlocker->raycastTarget();
    if (blocking)
        _raycastBlocker->SetRaycastTarget(false);
    std::vector<Engine::RaycastResult> hits;
    raycaster->Raycast(eventData, hits);
    if (blocking)
        _raycastBlocker->SetRaycastTarget(true);
    const Engine::Ptr<Engine::Transform> targetTransform = target->transform();
    for (const Engine::RaycastResult& hit : hits)
        if (const Engine::Ptr<Engine::GameObject> object = hit.gameObject.lock();
            object != nullptr && (object == target || object->transform()->IsChildOf(targetTransform)))
            return true;
    return false;
}

} // namespace Vesk::Tutorials
