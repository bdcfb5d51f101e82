/*
 * Finds the other party's object through the incoming collider, if any.
 */
#include "platform/physics2d/Collision2D.h"

#include "platform/physics2d/Collider2D.h"

namespace Engine
{

Ptr<GameObject> Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

} // namespace Engine
