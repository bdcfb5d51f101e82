#pragma once

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"

namespace Engine
{

class Collider2D;
class GameObject;
class Rigidbody2D;

/// A contact between two solid 2D colliders, as the receiving side sees it: `collider` is the incoming one (the
/// other party), `otherCollider` the receiver's own.
struct Collision2D
{
    /// The incoming collider.
    Ptr<Collider2D> collider;
    /// The receiver's own collider.
    Ptr<Collider2D> otherCollider;
    /// The incoming collider's body (null for a collider without one).
    Ptr<Rigidbody2D> rigidbody;
    /// The receiver's body (null for a collider without one).
    Ptr<Rigidbody2D> otherRigidbody;
    /// The incoming body's velocity relative to the receiver's, at the time of the step.
    Vector2 relativeVelocity;

    /// The incoming collider's object (null when none).
    Ptr<GameObject> gameObject() const;
};

} // namespace Engine
