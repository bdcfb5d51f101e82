#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Cogfront
{

/// Passes the pointer and drag events it receives on to the handlers of the same kind on its own object and its
/// active ancestors (collected once, when it is created; itself excluded), in that order.
class ParentEventPropagator : public Engine::MonoBehaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler
{
public:
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    template <class T> std::vector<Engine::Weak<T>> Collect() const;

    // Components up the tree: weak.
    std::vector<Engine::Weak<Engine::IBeginDragHandler>> _parentBeginDragHandlers;
    std::vector<Engine::Weak<Engine::IDragHandler>> _parentDragHandlers;
    std::vector<Engine::Weak<Engine::IEndDragHandler>> _parentEndDragHandlers;
    std::vector<Engine::Weak<Engine::IPointerClickHandler>> _parentPointerClickHandlers;
    std::vector<Engine::Weak<Engine::IPointerDownHandler>> _parentPointerDownHandlers;
    std::vector<Engine::Weak<Engine::IPointerUpHandler>> _parentPointerUpHandlers;
};

} // namespace Cogfront
