/*
 * Keeps the box's size finite and non-negative, hands it out as a shape whenever the fixture is
 * built, and asks for a rebuild after each accepted change.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/physics2d/PhysicsWorld2D.h"

namespace Engine
{

void BoxCollider2D::SetSize(Vector2 value)
{
    if (!Detail::PhysicsWorld2D::CheckFinite(std::isfinite(value.x) && std::isfinite(value.y), "BoxCollider2D", *this,
                                             "size"))
        return;
    _size = Vector2(std::abs(value.x), std::abs(value.y));
    ShapeChanged();
}

Detail::ColliderShape2D BoxCollider2D::Shape() const
{
    Detail::ColliderShape2D shape;
    shape.size = _size;
    return shape;
}

} // namespace Engine
