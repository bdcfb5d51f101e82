/*
 * Keeps the settings of a 2D body and passes them on to its Box2D body while one exists. The
 * setters store the value first, so it is kept with no body, and then push it to the library;
 * getters for motion and pose ask the live body and fall back to the stored value or the
 * Transform. Angles are degrees here and radians in the library, so they are converted on the way
 * in and out. PhysicsWorld2D adds and removes the body on enable, disable and destruction.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine
{

namespace
{
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
} // namespace

Rigidbody2D::Rigidbody2D() : _serial(Detail::PhysicsWorld2D::NextSerial()) {}

Rigidbody2D::~Rigidbody2D()
{
    // Existing() gives null during teardown, where Instance() could make a world just to remove a
    // body from it.
    if (Detail::PhysicsWorld2D* world = Detail::PhysicsWorld2D::Existing(); world != nullptr && _body != nullptr)
        world->RemoveBody(*this);
}

void Rigidbody2D::EngineEnable() { Detail::PhysicsWorld2D::Instance().AddBody(*this); }

void Rigidbody2D::EngineDisable()
{
    if (_body != nullptr)
        Detail::PhysicsWorld2D::Instance().RemoveBody(*this);
}

// True tells the caller to return before storing anything; one NaN or infinite component refuses
// the whole vector.
bool Rigidbody2D::Refuses(const char* what, Vector2 value) const
{
    return !Detail::PhysicsWorld2D::CheckFinite(std::isfinite(value.x) && std::isfinite(value.y), "Rigidbody2D", *this,
                                                what);
}

bool Rigidbody2D::Refuses(const char* what, float value) const
{
    return !Detail::PhysicsWorld2D::CheckFinite(std::isfinite(value), "Rigidbody2D", *this, what);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    _bodyType = type;
    if (_body != nullptr)
    {
        _body->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                       : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody);
        // SetType makes the library weigh the shapes again, which overwrites the mass set here.
        ApplyMass();
    }
}

void Rigidbody2D::SetSimulated(bool value)
{
    _simulated = value;
    if (_body != nullptr)
        _body->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const
{
    // With a body, `_velocity` is only the last value set; forces and collisions change the body's
    // own.
    if (_body == nullptr)
        return _velocity;
    const b2Vec2 value = _body->GetLinearVelocity();
    return Vector2(value.x, value.y);
}

void Rigidbody2D::SetVelocity(Vector2 value)
{
    if (Refuses("velocity", value))
        return;
    _velocity = value;
    if (_body != nullptr)
        _body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::angularVelocity() const
{
    return _body == nullptr ? _angularVelocity : _body->GetAngularVelocity() * kRadiansToDegrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    if (Refuses("angular velocity", degreesPerSecond))
        return;
    _angularVelocity = degreesPerSecond;
    if (_body != nullptr)
        _body->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

void Rigidbody2D::SetGravityScale(float value)
{
    if (Refuses("gravity scale", value))
        return;
    _gravityScale = value;
    if (_body != nullptr)
    {
        _body->SetGravityScale(value);
        // A sleeping body is not integrated, so without waking it the new scale would show no
        // effect.
        _body->SetAwake(true);
    }
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode)
{
    _collisionDetectionMode = mode;
    if (_body != nullptr)
        _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetMass(float value)
{
    if (Refuses("mass", value))
        return;
    // Zero and negative masses become 0.0001, since the library would turn a mass of 0 into 1.
    _mass = value > 0.0001f ? value : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float value)
{
    if (Refuses("drag", value))
        return;
    _drag = value < 0.0f ? 0.0f : value;
    if (_body != nullptr)
        _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float value)
{
    if (Refuses("angular drag", value))
        return;
    _angularDrag = value < 0.0f ? 0.0f : value;
    if (_body != nullptr)
        _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool value)
{
    _freezeRotation = value;
    if (_body != nullptr)
        _body->SetFixedRotation(value);
}

Vector2 Rigidbody2D::position() const
{
    if (_body == nullptr)
    {
        const Ptr<Transform> own = transform();
        return own ? Vector2(own->position().x, own->position().y) : Vector2::zero();
    }
    const b2Vec2 value = _body->GetPosition();
    return Vector2(value.x, value.y);
}

float Rigidbody2D::rotation() const
{
    if (_body == nullptr)
    {
        const Ptr<Transform> own = transform();
        return own ? own->eulerAngles().z : 0.0f;
    }
    // The library does not wrap its angle: two full turns read as 720.
    return _body->GetAngle() * kRadiansToDegrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    // The check comes first, so a bad value is logged even with no body. A force without a body is
    // dropped, not kept for later.
    if (Refuses(mode == ForceMode2D::Impulse ? "impulse" : "force", force) || _body == nullptr ||
        _bodyType != RigidbodyType2D::Dynamic)
        return;
    const b2Vec2 value(force.x, force.y);
    // An impulse of 4 on a mass of 2 changes the velocity by 2 at once; a force of 4 acts over the
    // next step, adding 0.04 in 0.02 seconds.
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter(value, true);
    else
        _body->ApplyForceToCenter(value, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 relativeForce, ForceMode2D mode)
{
    if (Refuses(mode == ForceMode2D::Impulse ? "impulse" : "force", relativeForce) || _body == nullptr)
        return;
    // Rotates without translating: at 90 degrees (1, 0) becomes (0, 1).
    const b2Vec2 world = _body->GetWorldVector(b2Vec2(relativeForce.x, relativeForce.y));
    AddForce(Vector2(world.x, world.y), mode);
}

void Rigidbody2D::ApplyMass()
{
    if (_body == nullptr || _body->GetType() != b2_dynamicBody)
        return;
    // The library weighs shapes by area; a body here weighs its own mass, its inertia scaled alike.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // Scaling starts from the freshly reset values, so repeated calls do not compound. Shapes
    // weighing 4 with inertia 2 and a `_mass` of 10 give factor 2.5 and inertia 5. Weightless
    // shapes leave no inertia to scale, and with 0 the body does not answer to torque.
    if (data.mass > 0.0f)
    {
        const float factor = _mass / data.mass;
        data.I *= factor;
    }
    else
        data.I = 0.0f;
    data.mass = _mass;
    _body->SetMassData(&data);
}

} // namespace Engine
