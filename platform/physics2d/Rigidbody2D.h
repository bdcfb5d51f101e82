#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/Physics2DEnums.h"
#include "platform/scene/Component.h"

class b2Body;

namespace Engine
{

class Collider2D;
namespace Detail
{
class PhysicsWorld2D;
}

/// A body of the 2D simulation: the colliders on its object and below it (down to the next body) move with it.
/// It joins the simulation while its object is active and leaves it when deactivated or destroyed. Before each
/// step a transform moved by other code teleports the body there; after it the body's position and rotation (about
/// z) are written back to the transform, which keeps its z. Values that are not finite are refused with an error
/// naming the object, so they never reach the simulation.
class Rigidbody2D final : public Component
{
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    /// Dynamic (default), kinematic or static.
    RigidbodyType2D bodyType() const { return _bodyType; }
    /// Changes how the body is simulated.
    void SetBodyType(RigidbodyType2D type);
    /// True while the body takes part in the simulation (default true); off, it neither moves nor touches.
    bool simulated() const { return _simulated; }
    /// Switches the body's part in the simulation.
    void SetSimulated(bool value);

    /// Linear velocity in world units per second.
    Vector2 velocity() const;
    /// Sets the linear velocity.
    void SetVelocity(Vector2 value);
    /// Angular velocity in degrees per second.
    float angularVelocity() const;
    /// Sets the angular velocity.
    void SetAngularVelocity(float degreesPerSecond);
    /// Multiplier of the world's gravity for this body (default 1).
    float gravityScale() const { return _gravityScale; }
    /// Sets the gravity multiplier.
    void SetGravityScale(float value);
    /// Discrete (default) or continuous contact detection.
    CollisionDetectionMode2D collisionDetectionMode() const { return _collisionDetectionMode; }
    /// Sets the contact detection.
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    /// The body's mass (default 1, whatever the colliders' size).
    float mass() const { return _mass; }
    /// Sets the mass (positive).
    void SetMass(float value);
    /// Linear damping per second (default 0).
    float drag() const { return _drag; }
    /// Sets the linear damping.
    void SetDrag(float value);
    /// Angular damping per second (default 0.05).
    float angularDrag() const { return _angularDrag; }
    /// Sets the angular damping.
    void SetAngularDrag(float value);
    /// True when contacts do not turn the body.
    bool freezeRotation() const { return _freezeRotation; }
    /// Stops or allows turning.
    void SetFreezeRotation(bool value);

    /// The body's position in the simulation (its transform's x and y while it is not simulated).
    Vector2 position() const;
    /// The body's rotation about z in degrees.
    float rotation() const;

    /// Applies a world-space force or impulse at the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Applies a force or impulse given in the body's own axes (turned by its rotation) at the centre of mass.
    void AddRelativeForce(Vector2 relativeForce, ForceMode2D mode = ForceMode2D::Force);

protected:
    bool WantsEnable() const override { return true; }
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class Collider2D;
    friend class Detail::PhysicsWorld2D;

    // True (with an error naming the object) when the value is not finite.
    bool Refuses(const char* what, Vector2 value) const;
    bool Refuses(const char* what, float value) const;
    void ApplyMass();

    b2Body* _body = nullptr;
    uint64_t _worldGeneration = 0;
    // Creation order: the simulation's and the queries' order.
    uint64_t _serial = 0;
    // What the body last wrote to (or read from) its transform; a difference before a step is a teleport.
    Vector3 _syncedPosition;
    Quaternion _syncedRotation;
    // The simulation's angle (radians) as last written or read.
    float _syncedAngle = 0.0f;
    bool _refusedTransform = false;
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D _collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _simulated = true;
    bool _freezeRotation = false;
};

} // namespace Engine
