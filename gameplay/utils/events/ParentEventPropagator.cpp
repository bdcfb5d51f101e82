/*
 * Gathers the handlers once in Awake, one weak list per event kind, and each event method then
 * walks its own list with the event it received. Handlers added or moved under a new parent later
 * are not picked up, while destroyed ones are skipped at each call.
 */
#include "gameplay/utils/events/ParentEventPropagator.h"

#include "gameplay/utils/events/AliveHandlers.h"
#include "platform/scene/GameObject.h"

namespace Cogfront
{
template <class T> std::vector<Engine::Weak<T>> ParentEventPropagator::Collect() const
{
    std::vector<Engine::Weak<T>> handlers;
    // The handler pointer and `this` can point at different base subobjects of one component, so
    // comparing them directly would not do. A dynamic_cast to void pointer yields the address of
    // the complete object, which is equal only for this very component. Without the check the
    // propagator would call itself without end.
    for (const Engine::Ptr<T>& handler : gameObject()->GetComponentsInParent<T>())
        if (dynamic_cast<const void*>(handler.get()) != dynamic_cast<const void*>(this))
            handlers.push_back(handler);
    return handlers;
}

void ParentEventPropagator::Awake()
{
    _parentBeginDragHandlers = Collect<Engine::IBeginDragHandler>();
    _parentDragHandlers = Collect<Engine::IDragHandler>();
    _parentEndDragHandlers = Collect<Engine::IEndDragHandler>();
    _parentPointerClickHandlers = Collect<Engine::IPointerClickHandler>();
    _parentPointerDownHandlers = Collect<Engine::IPointerDownHandler>();
    _parentPointerUpHandlers = Collect<Engine::IPointerUpHandler>();
}

// The handlers share one event object by reference, so a change made by one is seen by those after
// it.
void ParentEventPropagator::OnBeginDrag(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentBeginDragHandlers, [&eventData](Engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

void ParentEventPropagator::OnDrag(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentDragHandlers, [&eventData](Engine::IDragHandler& h) { h.OnDrag(eventData); });
}

void ParentEventPropagator::OnEndDrag(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentEndDragHandlers, [&eventData](Engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

void ParentEventPropagator::OnPointerClick(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentPointerClickHandlers,
                 [&eventData](Engine::IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

void ParentEventPropagator::OnPointerDown(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentPointerDownHandlers,
                 [&eventData](Engine::IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

void ParentEventPropagator::OnPointerUp(Engine::PointerEventData& eventData)
{
    ForEachAlive(_parentPointerUpHandlers, [&eventData](Engine::IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

} // namespace Cogfront
