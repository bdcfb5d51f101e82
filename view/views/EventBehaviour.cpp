/*
 * Walks a view event from its sender up through ParentEventBehaviour() until a handler stops it or
 * no parent is left.
 */
#include "view/views/EventBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::View
{

void EventBehaviour::SendGameEvent(const std::string& eventID, Engine::Any param, bool skipSelfHandle)
{
    // Handlers may destroy views on the way: each node is held while it handles the event.
    Engine::Ptr<EventBehaviour> node =
        skipSelfHandle ? ParentEventBehaviour() : std::static_pointer_cast<EventBehaviour>(shared_from_this());
    while (node)
    {
        bool stopPropagation = false;
        node->HandleGameEvent(eventID, stopPropagation, param);
        if (stopPropagation)
            return;
        // Looked up after the handler ran, so a node that moved meanwhile passes the event on to
        // its new parent.
        node = node->ParentEventBehaviour();
    }
}

Engine::Ptr<EventBehaviour> EventBehaviour::ParentEventBehaviour() const { return NearestEventBehaviourAbove(); }

void EventBehaviour::HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param)
{
    static_cast<void>(eventID);
    static_cast<void>(stopPropagation);
    static_cast<void>(param);
}

Engine::Ptr<EventBehaviour> EventBehaviour::NearestEventBehaviourAbove() const
{
    Engine::Transform* own = gameObjectRaw() ? gameObjectRaw()->transformRaw() : nullptr;
    Engine::Ptr<Engine::Transform> parent = own ? own->parent() : nullptr;
    // The search starts at the parent object, so another event behaviour on the same object is not
    // found; without an object or a parent there is null.
    if (!parent)
        return nullptr;
    return parent->gameObject()->GetComponentInParent<EventBehaviour>(true);
}

} // namespace Vesk::View
