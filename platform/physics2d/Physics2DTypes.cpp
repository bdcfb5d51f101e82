/*
 * Makes the 2D body and colliders known to the type registry, each with its base type.
 */
#include "platform/physics2d/Physics2DTypes.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterPhysics2DTypes(TypeRegistry& registry)
{
    registry.Register<Rigidbody2D>("Engine.Rigidbody2D").Base<Component>().Factory();
    // Has no factory because Shape() is pure virtual; only the box and the circle can be created.
    registry.Register<Collider2D>("Engine.Collider2D").Base<Behaviour>();
    registry.Register<BoxCollider2D>("Engine.BoxCollider2D").Base<Collider2D>().Factory();
    registry.Register<CircleCollider2D>("Engine.CircleCollider2D").Base<Collider2D>().Factory();
}

} // namespace Engine
