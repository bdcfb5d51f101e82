#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{

class GameObject;

/// A UI element, or a world object with a 2D collider, under a pointer.
struct RaycastResult
{
    /// The object hit (its graphic or its collider caught the ray).
    Weak<GameObject> gameObject;
    /// Sorting order of the canvas it was found in.
    int sortingOrder = 0;
    /// Drawing order within that canvas (later is in front).
    int depth = 0;
    /// The screen point of the ray.
    Vector2 screenPosition;
    /// True for a world object found through its collider (Physics2DRaycaster); false for a UI graphic.
    bool worldObject = false;
    /// World point of the hit (world objects only).
    Vector3 worldPosition;
    /// Distance from the camera along the ray (world objects only).
    float distance = 0.0f;

    /// True when it names a living object.
    bool isValid() const;
};

} // namespace Engine
