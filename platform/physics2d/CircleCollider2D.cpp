/*
 * Keeps the circle's radius finite and non-negative and asks for a rebuild after each accepted
 * change; the circle flag makes the world use the radius, not the size.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <cmath>

#include "platform/physics2d/PhysicsWorld2D.h"

namespace Engine
{

void CircleCollider2D::SetRadius(float value)
{
    if (!Detail::PhysicsWorld2D::CheckFinite(std::isfinite(value), "CircleCollider2D", *this, "radius"))
        return;
    _radius = std::abs(value);
    ShapeChanged();
}

Detail::ColliderShape2D CircleCollider2D::Shape() const
{
    Detail::ColliderShape2D shape;
    shape.circle = true;
    shape.radius = _radius;
    return shape;
}

} // namespace Engine
