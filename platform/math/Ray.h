#pragma once

#include "platform/math/Vector3.h"

namespace Engine
{

/// A half line: an origin and a unit direction.
struct Ray
{
    /// Where the ray starts.
    Vector3 origin;
    /// Which way it runs (unit length; zero for a ray made of a zero direction).
    Vector3 direction;

    constexpr Ray() = default;
    /// A ray from `origin` along `direction` (normalised).
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    /// The point `distance` along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
