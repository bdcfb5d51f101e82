#pragma once

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Engine
{

class Collider2D;

/// What a 2D ray or point query found: no collider when nothing was hit.
struct RaycastHit2D
{
    /// The collider hit; null when none.
    Ptr<Collider2D> collider;
    /// The world point of the hit (the queried point for a point query).
    Vector2 point;
    /// The surface normal at the hit (zero for a point query or a ray starting inside).
    Vector2 normal;
    /// Distance along the ray to the hit.
    float distance = 0.0f;
    /// Distance as a fraction of the ray's length (0 for a point query).
    float fraction = 0.0f;

    /// True when a collider was hit.
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
