#pragma once

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Engine
{

class GameObject;

/// A UI element under a pointer.
struct RaycastResult
{
    /// The object hit (its graphic caught the ray).
    Weak<GameObject> gameObject;
    /// Sorting order of the canvas it was found in.
    int sortingOrder = 0;
    /// Drawing order within that canvas (later is in front).
    int depth = 0;
    /// The screen point of the ray.
    Vector2 screenPosition;

    /// True when it names a living object.
    bool isValid() const;
};

} // namespace Engine
