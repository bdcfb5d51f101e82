#pragma once

// Sending an event to an object: every enabled component on it that implements the handler interface gets the
// event, in the order the components were added; an exception escaping a handler is logged. Handlers may destroy
// objects and components: the list is taken before the first call and gone components are skipped.

#include <vector>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace Engine::ExecuteEvents
{

/// True when an enabled component of `object` implements Handler.
template <class Handler> bool CanHandleEvent(const GameObject& object)
{
    for (const Ptr<Component>& component : object.components())
    {
        if (dynamic_cast<Handler*>(component.get()) == nullptr || !component->IsAlive())
            continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour == nullptr || behaviour->isActiveAndEnabled())
            return true;
    }
    return false;
}

/// Calls `send(handler)` on every enabled Handler of `target`; false when it has none.
template <class Handler, class Send> bool Execute(const Ptr<GameObject>& target, Send&& send)
{
    if (!Engine::IsAlive(target) || !CanHandleEvent<Handler>(*target))
        return false;
    std::vector<Ptr<Component>> components = target->components();
    for (const Ptr<Component>& component : components)
    {
        auto* handler = dynamic_cast<Handler*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (handler == nullptr || !component->IsAlive() || (behaviour != nullptr && !behaviour->isActiveAndEnabled()))
            continue;
        Detail::Guarded([&] { send(*handler); });
    }
    return true;
}

/// The nearest object from `start` up its parents that can handle Handler; null when none.
template <class Handler> Ptr<GameObject> GetEventHandler(const Ptr<GameObject>& start)
{
    if (!Engine::IsAlive(start))
        return nullptr;
    for (Transform* node = start->transformRaw(); node != nullptr; node = node->parentRaw())
    {
        GameObject* object = node->gameObjectRaw();
        if (object != nullptr && object->IsAlive() && CanHandleEvent<Handler>(*object))
            return std::static_pointer_cast<GameObject>(object->weak_from_this().lock());
    }
    return nullptr;
}

/// Sends the event to the nearest object from `start` up that handles it; answers that object (null when none).
template <class Handler, class Send> Ptr<GameObject> ExecuteHierarchy(const Ptr<GameObject>& start, Send&& send)
{
    Ptr<GameObject> target = GetEventHandler<Handler>(start);
    if (target)
        Execute<Handler>(target, std::forward<Send>(send));
    return target;
}

} // namespace Engine::ExecuteEvents
