#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/ContactFilter2D.h"
#include "platform/scene/Behaviour.h"

class b2Body;
class b2Fixture;

namespace Engine
{

class GameObject;
class MonoBehaviour;
class Rigidbody2D;
namespace Detail
{
class PhysicsWorld2D;

// A collider's shape in its own space (before its object's scale): a box or a circle around `center`.
struct ColliderShape2D
{
    bool circle = false;
    Vector2 center;
    Vector2 size;
    float radius = 0.0f;
};
} // namespace Detail

/// A 2D shape of the simulation, solid or a trigger, on the layer of its object. It joins the simulation while
/// active and enabled: attached to the nearest Rigidbody2D on its object or above it, or else standing still where
/// its transform is. Its object (and the body's, when that is another) gets the trigger and collision callbacks
/// of MonoBehaviour after each step.
class Collider2D : public Behaviour
{
public:
    ~Collider2D() override;

    /// True for a trigger: it reports overlaps and pushes nothing (default false).
    bool isTrigger() const { return _isTrigger; }
    /// Makes the collider a trigger or solid.
    void SetIsTrigger(bool value);
    /// The shape's offset from the transform, in the object's own units.
    Vector2 offset() const { return _offset; }
    /// Moves the shape relative to the transform.
    void SetOffset(Vector2 value);
    /// The body the collider moves with; null when it stands on its own.
    Ptr<Rigidbody2D> attachedRigidbody() const;

    /// True when the world point lies inside the shape (always false while the collider is not simulated).
    bool OverlapPoint(Vector2 point) const;
    /// Fills `results` with the colliders overlapping this one that pass `filter` (see Physics2D::OverlapCollider).
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Ptr<Collider2D>>& results) const;

protected:
    Collider2D();
    /// The shape in the collider's own space.
    virtual Detail::ColliderShape2D Shape() const = 0;
    /// Rebuilds the shape in the simulation after a change of its size.
    void ShapeChanged();

    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Rigidbody2D;
    friend class Detail::PhysicsWorld2D;

    b2Fixture* _fixture = nullptr;
    // The body of its own that a collider without a Rigidbody2D stands on.
    b2Body* _ownBody = nullptr;
    Rigidbody2D* _attached = nullptr;
    uint64_t _worldGeneration = 0;
    uint64_t _serial = 0;
    int _layer = 0;
    Vector3 _syncedPosition;
    Quaternion _syncedRotation;
    Vector2 _offset;
    bool _isTrigger = false;
    bool _refusedTransform = false;
    // The behaviours its callbacks go to (own object, then the body's) with the contact callbacks they override;
    // valid while both objects' component versions are the ones read, which needs no look while the component
    // epoch is the one last seen (0: look).
    struct Receiver
    {
        MonoBehaviour* behaviour;
        uint8_t callbacks;
    };
    std::vector<Receiver> _receivers;
    const GameObject* _receiversBodyObject = nullptr;
    uint32_t _receiversVersion = 0;
    uint32_t _receiversBodyVersion = 0;
    uint64_t _receiversEpoch = 0;
    uint8_t _receiverCallbacks = 0;
    bool _receiversRead = false;
};

} // namespace Engine
