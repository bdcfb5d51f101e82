/*
 * Turns the target of a currency animation into a world position for the Animate overloads of the
 * change entry.
 */
#include "currency/model/ACurrencyPocket.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::CurrencySystem
{

namespace Detail
{
std::optional<Engine::Vector3> WorldPosition(const Engine::Ptr<Engine::Transform>& transform)
{
    // No transform is a valid case: the animation goes ahead without a start position.
    if (!Engine::IsAlive(transform))
        return std::nullopt;
    return transform->position();
}

Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::Component>& component)
{
    // Unlike a missing transform, a missing component throws, and it does so before Animate checks
    // whether the entry is valid.
    if (!Engine::IsAlive(component))
        throw Engine::ArgumentNullException("Value cannot be null.", "targetComponent");
    return component->transform();
}

Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::GameObject>& object)
{
    if (!Engine::IsAlive(object))
        throw Engine::ArgumentNullException("Value cannot be null.", "targetObject");
    return object->transform();
}
} // namespace Detail

} // namespace Vesk::CurrencySystem
