/*
 * Enters the scene classes into the type registry under fixed names and links derived classes to
 * their bases, bases first.
 */
#include "platform/scene/SceneTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace Engine
{

void RegisterSceneTypes(TypeRegistry& registry)
{
    // GameObject stands for the whole set: it is registered first, so finding it means an earlier
    // call was here and nothing is registered twice.
    if (registry.Find<GameObject>() != nullptr)
        return;
    registry.Register<GameObject>("Engine.GameObject");
    registry.Register<Component>("Engine.Component");
    registry.Register<Behaviour>("Engine.Behaviour").Base<Component>();
    registry.Register<MonoBehaviour>("Engine.MonoBehaviour").Base<Behaviour>();
    registry.Register<Transform>("Engine.Transform").Base<Component>().Factory();
    registry.Register<RectTransform>("Engine.RectTransform").Base<Transform>().Factory();
}

} // namespace Engine
