/*
 * Runs the Box2D simulation behind the 2D components: it builds bodies and fixtures for them and
 * carries transforms and contacts between the two sides. A step copies changed transforms in, runs
 * the solver, writes moved bodies back and then calls the contact callbacks; during the solver,
 * contacts are only recorded as pairs. Bodies, colliders and pairs are sorted by serial, so no
 * order depends on memory addresses. A component's library pointers count only while its
 * generation equals the world's, because a replaced library world has freed them.
 */
#include "platform/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ComponentEpoch.h"
#include "platform/scene/FrameCallbacks.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Engine::Detail
{

namespace
{

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// The library asks for a positive area; a shape thinner than this counts as this thin.
constexpr float kSmallestHalfExtent = 0.001f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Empty until Instance() is first called; a function-local static is built on first use, whatever
// the order of other statics.
std::unique_ptr<PhysicsWorld2D>& Slot()
{
    static std::unique_ptr<PhysicsWorld2D> world;
    return world;
}

// Kept outside the world, so serials go on counting and stay unique when the world is replaced.
uint64_t& SerialCounter()
{
    static uint64_t counter = 0;
    return counter;
}

// Compares by value: 0 equals -0, and a NaN differs even from itself, so a transform holding one
// looks changed at each step.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A root's local values are its world values and cost no matrix.
Vector3 WorldPosition(const Transform& transform)
{
    return transform.parentRaw() == nullptr ? transform.localPosition() : transform.position();
}
Quaternion WorldRotation(const Transform& transform)
{
    return transform.parentRaw() == nullptr ? transform.localRotation() : transform.rotation();
}

// The layer queries see: the object's as it is now (a collider outlives its object only while a contact holds it).
int LayerOf(const Collider2D& collider)
{
    const GameObject* object = collider.gameObjectRaw();
    // A layer of -1 fails any filter with a layer mask but passes one without.
    return object != nullptr ? object->layer() : -1;
}

Collider2D* ColliderOf(const b2Fixture& fixture)
{
    // The library reads user data only through a non-const accessor.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Turns counterclockwise: (1, 0) by a quarter turn becomes (0, 1).
b2Vec2 Rotated(b2Vec2 v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return b2Vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

template <class T> Ptr<T> Shared(T& object) { return std::static_pointer_cast<T>(object.shared_from_this()); }

// A component that is enabled again returns to its old place instead of the end: with serials 2, 5
// and 9 listed, 4 goes in before 5.
template <class T> void InsertBySerial(std::vector<T*>& list, T& item)
{
    auto at =
        std::lower_bound(list.begin(), list.end(), PhysicsWorld2D::SerialOf(item),
                         [](const T* entry, uint64_t serial) { return PhysicsWorld2D::SerialOf(*entry) < serial; });
    list.insert(at, &item);
}

bool BySerial(const Collider2D* a, const Collider2D* b)
{
    return PhysicsWorld2D::SerialOf(*a) < PhysicsWorld2D::SerialOf(*b);
}

} // namespace

// The library calls these during its step, while its world is locked, and EndContact also when a
// fixture is destroyed. They only record what happened; Deliver() calls the behaviours later, when
// bodies may be changed again.
class PhysicsWorld2D::Listener final : public b2ContactListener
{
public:
    explicit Listener(PhysicsWorld2D& world) : _world(world) {}
    void BeginContact(b2Contact* contact) override
    {
        _world.ContactBegan(*contact->GetFixtureA(), *contact->GetFixtureB());
    }
    void EndContact(b2Contact* contact) override
    {
        _world.ContactEnded(*contact->GetFixtureA(), *contact->GetFixtureB());
    }

private:
    PhysicsWorld2D& _world;
};

// Takes the place of the library's default filter, so the category, mask and group bits of
// fixtures play no part and the layer matrix decides.
class PhysicsWorld2D::Filter final : public b2ContactFilter
{
public:
    explicit Filter(const PhysicsWorld2D& world) : _world(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return _world.ShouldCollide(*a, *b); }

private:
    const PhysicsWorld2D& _world;
};

// Each row belongs to a layer and holds one bit for each layer it meets; all bits set lets every
// pair meet.
PhysicsWorld2D::PhysicsWorld2D() { _collides.fill(0xFFFFFFFFu); }

PhysicsWorld2D::~PhysicsWorld2D()
{
    // Components released from here on (the pairs held them) leave their handles untouched.
    _closing = true;
    _bodies.clear();
    _colliders.clear();
    _pairs.clear();
    _pairKeys.clear();
    _begun.clear();
    _begunKeys.clear();
    _world.reset();
}

PhysicsWorld2D& PhysicsWorld2D::Instance()
{
    std::unique_ptr<PhysicsWorld2D>& world = Slot();
    if (!world)
        world = std::make_unique<PhysicsWorld2D>();
    return *world;
}

PhysicsWorld2D* PhysicsWorld2D::Existing()
{
    PhysicsWorld2D* world = Slot().get();
    return world != nullptr && !world->_closing ? world : nullptr;
}

void PhysicsWorld2D::Reset()
{
    std::unique_ptr<PhysicsWorld2D>& world = Slot();
    if (!world)
        return;
    std::unique_ptr<PhysicsWorld2D> old = std::move(world);
    world = std::make_unique<PhysicsWorld2D>();
    // One higher than the old world's, so components still holding its pointers are known to be
    // stale. It is set before the old world goes, because releasing the old pairs may destroy
    // colliders, whose destructor compares generations.
    world->_generation = old->_generation + 1;
    old.reset();
}

uint64_t PhysicsWorld2D::NextSerial() { return ++SerialCounter(); }

uint64_t PhysicsWorld2D::SerialOf(const Rigidbody2D& body) { return body._serial; }

uint64_t PhysicsWorld2D::SerialOf(const Collider2D& collider) { return collider._serial; }

// Hands back its argument, so a caller can test and report in one condition; passing false just
// reports.
bool PhysicsWorld2D::CheckFinite(bool finite, std::string_view type, const Component& component, std::string_view what)
{
    if (!finite)
        ENGINE_LOGF_ERROR("[Physics2D] {} '{}': the {} is not finite and was refused.", type, component.Name(), what);
    return finite;
}

b2World& PhysicsWorld2D::World()
{
    // Built with the first body, not with this object, so settings can be changed beforehand and
    // queries on an empty world cost nothing. The library keeps only raw pointers to the listener
    // and filter, which is why they are members.
    if (!_world)
    {
        _world = std::make_unique<b2World>(b2Vec2(_gravity.x, _gravity.y));
        _listener = std::make_unique<Listener>(*this);
        _filter = std::make_unique<Filter>(*this);
        _world->SetContactListener(_listener.get());
        _world->SetContactFilter(_filter.get());
    }
    return *_world;
}

// Called before something is added and after something is removed. During a delivery it does
// nothing, since clearing the pairs would pull them from under the loop in Deliver(); a later add
// or removal then finds the world empty and renews it.
void PhysicsWorld2D::RenewWorldIfEmpty()
{
    // A fresh library world for a fresh scene, so the same start always steps the same way.
    if (!_world || !_bodies.empty() || !_colliders.empty() || _delivering)
        return;
    _pairs.clear();
    _pairKeys.clear();
    _begun.clear();
    _begunKeys.clear();
    _world.reset();
    // Marks all pointers that components still hold into the old library world as stale.
    ++_generation;
}

void PhysicsWorld2D::SetGravity(Vector2 value)
{
    // Remembered as well, for a library world that is built or renewed later.
    _gravity = value;
    if (_world)
        _world->SetGravity(b2Vec2(value.x, value.y));
}

bool PhysicsWorld2D::LayersCollide(int layer1, int layer2) const
{
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        return false;
    // The row is layer1 and the bit layer2: for layers 3 and 5, row 3 is tested against 1 << 5 =
    // 32.
    return (_collides[static_cast<size_t>(layer1)] & (1u << layer2)) != 0;
}

// Both layers must be within 0 to 31; the caller checks that, as nothing here does.
void PhysicsWorld2D::SetLayersCollide(int layer1, int layer2, bool collide)
{
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    uint32_t& row1 = _collides[static_cast<size_t>(layer1)];
    uint32_t& row2 = _collides[static_cast<size_t>(layer2)];
    // Both rows change, so the answer doesn't depend on the order of the layers: parting 3 and 5
    // clears bit 32 in row 3 and bit 8 in row 5. For a layer with itself both lines write the same
    // bit.
    row1 = collide ? (row1 | bit2) : (row1 & ~bit2);
    row2 = collide ? (row2 | bit1) : (row2 & ~bit1);
    RefilterAll();
}

void PhysicsWorld2D::RefilterAll()
{
    // Refilter() only marks the contacts; the library asks the filter again in its next step.
    for (Collider2D* collider : _colliders)
        if (collider->_fixture != nullptr)
            collider->_fixture->Refilter();
}

bool PhysicsWorld2D::ShouldCollide(const b2Fixture& a, const b2Fixture& b) const
{
    const Collider2D* first = ColliderOf(a);
    const Collider2D* second = ColliderOf(b);
    // Uses the layer stored with the collider, not the object's current one, so the answer changes
    // only together with the Refilter() call in SyncFromTransforms() or a new attachment.
    return first != nullptr && second != nullptr && LayersCollide(first->_layer, second->_layer);
}

// --- bodies and colliders -------------------------------------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& body)
{
    if (body._body != nullptr && body._worldGeneration == _generation)
        return;
    // Must come before the generation is stored below, since it may raise it.
    RenewWorldIfEmpty();
    GameObject* object = body.gameObjectRaw();
    if (object == nullptr)
        return;
    const Transform& transform = *object->transformRaw();
    Vector3 position = WorldPosition(transform);
    Quaternion rotation = WorldRotation(transform);
    body._refusedTransform = false;
    if (!CheckFinite(Finite(position) && Finite(rotation), "Rigidbody2D", body, "transform"))
    {
        // The body still joins, standing at the origin. The flag tells SyncFromTransforms() that
        // the error is already logged; the body moves to its place once the transform is finite.
        body._refusedTransform = true;
        position = Vector3::zero();
        rotation = Quaternion::identity();
    }
    b2BodyDef definition;
    definition.type = body._bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : body._bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                     : b2_staticBody;
    definition.position.Set(position.x, position.y);
    // Only the turn around z counts in 2D. Components use degrees and the library radians: 90
    // becomes about 1.571.
    definition.angle = rotation.eulerAngles().z * kDegreesToRadians;
    // The component keeps its velocities while it is out of the simulation (RemoveBody() stores
    // them), so it resumes with them here.
    definition.linearVelocity.Set(body._velocity.x, body._velocity.y);
    definition.angularVelocity = body._angularVelocity * kDegreesToRadians;
    definition.gravityScale = body._gravityScale;
    definition.bullet = body._collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    definition.enabled = body._simulated;
    definition.fixedRotation = body._freezeRotation;
    definition.linearDamping = body._drag;
    definition.angularDamping = body._angularDrag;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body._body = World().CreateBody(&definition);
    body._worldGeneration = _generation;
    body._syncedPosition = position;
    body._syncedRotation = rotation;
    body._syncedAngle = definition.angle;
    InsertBySerial(_bodies, body);
    body.ApplyMass();

    // Colliders below that stood on their own (or on a body further up) move with this body now.
    for (Collider2D* collider : _colliders)
    {
        if (collider->_attached == &body)
            continue;
        if (GameObject* owner = collider->gameObjectRaw();
            owner != nullptr && owner->transformRaw()->IsChildOf(Shared(*object->transformRaw())))
        {
            // AttachCollider() searches upward afresh, so a collider with a nearer body returns to
            // that one. Neither call adds to or removes from the collider list, so the loop may go
            // on.
            DetachCollider(*collider);
            AttachCollider(*collider);
        }
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body)
{
    if (body._body == nullptr || body._worldGeneration != _generation)
    {
        // The library body went with its old world, so the pointer is dropped and nothing is
        // destroyed.
        body._body = nullptr;
        return;
    }
    // Keep what the simulation knew, for a later return.
    const b2Vec2 velocity = body._body->GetLinearVelocity();
    body._velocity = Vector2(velocity.x, velocity.y);
    body._angularVelocity = body._body->GetAngularVelocity() * kRadiansToDegrees;
    // Collected first, because DetachCollider() clears the link by which they are found and they
    // are needed again below.
    std::vector<Collider2D*> attached;
    for (Collider2D* collider : _colliders)
        if (collider->_attached == &body)
            attached.push_back(collider);
    // Must happen before the body is destroyed: the library would free the fixtures with it and
    // leave the colliders with dangling pointers.
    for (Collider2D* collider : attached)
        DetachCollider(*collider);
    _world->DestroyBody(body._body);
    // Cleared before the colliders are attached again, so their search passes over this body and
    // finds one further up, or gives them a static body of their own.
    body._body = nullptr;
    std::erase(_bodies, &body);
    for (Collider2D* collider : attached)
        AttachCollider(*collider);
    RenewWorldIfEmpty();
}

void PhysicsWorld2D::AddCollider(Collider2D& collider)
{
    if (collider._fixture != nullptr && collider._worldGeneration == _generation)
        return;
    if (collider._worldGeneration == _generation)
        std::erase(_colliders, &collider); // listed without a shape
    RenewWorldIfEmpty();
    // Dropped without destroying anything: a pointer still set here belongs to a library world
    // that is gone.
    collider._fixture = nullptr;
    collider._ownBody = nullptr;
    collider._attached = nullptr;
    // Set even if no shape can be built because the object is gone; the collider is listed from
    // here on, and its destructor goes by this number to take itself off the list.
    collider._worldGeneration = _generation;
    InsertBySerial(_colliders, collider);
    AttachCollider(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider)
{
    if (collider._worldGeneration != _generation)
    {
        collider._fixture = nullptr;
        collider._ownBody = nullptr;
        collider._attached = nullptr;
        return;
    }
    DetachCollider(collider);
    std::erase(_colliders, &collider);
    RenewWorldIfEmpty();
}

void PhysicsWorld2D::RebuildCollider(Collider2D& collider)
{
    // A collider without a fixture reads its current values when it is next attached, so there is
    // nothing to rebuild.
    if (collider._fixture == nullptr || collider._worldGeneration != _generation)
        return;
    DetachCollider(collider);
    AttachCollider(collider);
}

// Builds the fixture from the collider's current transform, scale, layer and shape, on the nearest
// simulated body or on a static one of its own. Its place relative to that host is fixed here
// until it is attached again. The collider must have no fixture at this point, or the old one
// would be lost.
void PhysicsWorld2D::AttachCollider(Collider2D& collider)
{
    GameObject* object = collider.gameObjectRaw();
    if (object == nullptr)
        return;
    const Transform& transform = *object->transformRaw();
    // The nearest body in the simulation on the object or above it.
    Rigidbody2D* body = nullptr;
    for (const Transform* node = &transform; node != nullptr && body == nullptr; node = node->parentRaw())
        for (const Ptr<Component>& component : node->gameObjectRaw()->components())
            if (auto* candidate = dynamic_cast<Rigidbody2D*>(component.get());
                candidate != nullptr && candidate->_body != nullptr && candidate->_worldGeneration == _generation)
            {
                body = candidate;
                break;
            }

    Vector3 position = WorldPosition(transform);
    Quaternion rotation = WorldRotation(transform);
    collider._refusedTransform = false;
    if (!CheckFinite(Finite(position) && Finite(rotation), "Collider2D", collider, "transform"))
    {
        // Same fallback as in AddBody(): it stands at the origin, and the error isn't repeated at
        // each step.
        collider._refusedTransform = true;
        position = Vector3::zero();
        rotation = Quaternion::identity();
    }
    const Detail::ColliderShape2D shape = collider.Shape();
    const Vector3 scale = transform.lossyScale();
    const float angle = rotation.eulerAngles().z * kDegreesToRadians;
    const Vector2 offset = collider._offset + shape.center;
    // The offset is scaled, then turned, then moved: at (10, 0), turned by 90 degrees with scale
    // (2, 2), an offset of (1, 0) becomes (2, 0), then (0, 2), then (10, 2). A negative scale
    // mirrors the offset, while the sizes below take its absolute value.
    const b2Vec2 worldCenter =
        b2Vec2(position.x, position.y) + Rotated(b2Vec2(offset.x * scale.x, offset.y * scale.y), angle);
    collider._layer = object->layer();
    collider._syncedPosition = position;
    collider._syncedRotation = rotation;

    b2Body* host = nullptr;
    float hostAngle = 0.0f;
    b2Vec2 hostPosition(0.0f, 0.0f);
    if (body != nullptr)
    {
        host = body->_body;
        // Taken from the library's body, not from the body's transform, because the fixture is
        // placed relative to the former.
        hostAngle = host->GetAngle();
        hostPosition = host->GetPosition();
    }
    else
    {
        b2BodyDef definition;
        // Static, so the solver never moves it; SyncFromTransforms() places it again when the
        // transform changes.
        definition.type = b2_staticBody;
        definition.position.Set(position.x, position.y);
        definition.angle = angle;
        host = World().CreateBody(&definition);
        hostAngle = angle;
        hostPosition = definition.position;
        collider._ownBody = host;
    }
    // Turns the world position back into the host's space. For the example above on its own body
    // at (10, 0) and 90 degrees, the difference (0, 2) becomes (2, 0), and the local angle is 0.
    const b2Vec2 localCenter = Rotated(worldCenter - hostPosition, -hostAngle);
    const float localAngle = angle - hostAngle;

    // These may live on the stack, because CreateFixture() makes its own copy of the shape.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (shape.circle)
    {
        circle.m_p = localCenter;
        // A circle can't become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
        // gives 1.5.
        circle.m_radius = std::abs(shape.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
        definition.shape = &circle;
    }
    else
    {
        // The library takes half sizes: width 1 at scale 3 gives 1.5, and width 0 is raised to
        // 0.001.
        const float halfWidth = std::max(std::abs(shape.size.x * scale.x) * 0.5f, kSmallestHalfExtent);
        const float halfHeight = std::max(std::abs(shape.size.y * scale.y) * 0.5f, kSmallestHalfExtent);
        box.SetAsBox(halfWidth, halfHeight, localCenter, localAngle);
        definition.shape = &box;
    }
    definition.density = 1.0f;
    definition.friction = 0.4f;
    definition.restitution = 0.0f;
    definition.isSensor = collider._isTrigger;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // With a positive density the library works out the body's mass anew from its fixtures here,
    // so ApplyMass() has to come after it.
    collider._fixture = host->CreateFixture(&definition);
    collider._attached = body;
    collider._receiversEpoch = 0; // its body's object may be another one now
    collider._worldGeneration = _generation;
    if (body != nullptr)
        body->ApplyMass();
}

// Takes the collider's shape out of the simulation but leaves it in the collider list; the caller
// removes it or attaches it again. A second call finds only null pointers and does nothing. The
// collider must still exist, since the listener reads its serial while the fixture is destroyed.
void PhysicsWorld2D::DetachCollider(Collider2D& collider)
{
    if (collider._fixture != nullptr)
    {
        Rigidbody2D* body = collider._attached;
        // Ends its contacts: their exits wait for the next delivery.
        collider._fixture->GetBody()->DestroyFixture(collider._fixture);
        if (body != nullptr && body->_body != nullptr)
            body->ApplyMass();
    }
    if (collider._ownBody != nullptr)
        _world->DestroyBody(collider._ownBody);
    collider._fixture = nullptr;
    collider._ownBody = nullptr;
    collider._attached = nullptr;
}

// --- the step -------------------------------------------------------------------------------------------------------

void PhysicsWorld2D::Step(float seconds)
{
    // A nested step would merge and replace the pair list that the outer Deliver() is walking
    // through.
    if (_delivering)
    {
        ENGINE_LOG_ERROR("[Physics2D] Simulate was called from a contact callback; the step is skipped.");
        return;
    }
    if (!_world)
        return;
    // Comes first, so that moves made by the game since the last step are simulated from and not
    // overwritten. Transforms are written before the delivery, so callbacks see where the step
    // left the bodies.
    SyncFromTransforms();
    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteToTransforms();
    Deliver();
}

void PhysicsWorld2D::SyncFromTransforms()
{
    for (Rigidbody2D* body : _bodies)
    {
        const GameObject* object = body->gameObjectRaw();
        if (object == nullptr)
            continue;
        const Transform& transform = *object->transformRaw();
        const Vector3 position = WorldPosition(transform);
        const Quaternion rotation = WorldRotation(transform);
        // Still as last synced, so nobody moved it and the body goes on undisturbed.
        if (SameBits(position, body->_syncedPosition) && SameBits(rotation, body->_syncedRotation))
            continue;
        if (!Finite(position) || !Finite(rotation))
        {
            // Logged once; the flag stays set until the transform is finite again, and meanwhile
            // the body keeps its place in the simulation.
            if (!body->_refusedTransform)
                CheckFinite(false, "Rigidbody2D", *body, "transform");
            body->_refusedTransform = true;
            continue;
        }
        body->_refusedTransform = false;
        // Keeps the body's own angle when only the position changed, because that angle counts
        // full turns: after 450 degrees it is about 7.85 radians, while Euler angles would bring
        // it back as 90 degrees.
        const float angle = SameBits(rotation, body->_syncedRotation) ? body->_body->GetAngle()
                                                                      : rotation.eulerAngles().z * kDegreesToRadians;
        // Puts the body there at once, without sweeping the way between; its velocity stays as it
        // was.
        body->_body->SetTransform(b2Vec2(position.x, position.y), angle);
        body->_syncedPosition = position;
        body->_syncedRotation = rotation;
        body->_syncedAngle = angle;
    }
    for (Collider2D* collider : _colliders)
    {
        const GameObject* object = collider->gameObjectRaw();
        if (object == nullptr)
            continue;
        const int layer = object->layer();
        if (layer != collider->_layer && collider->_fixture != nullptr)
        {
            // Stored before Refilter(), since the filter reads this field.
            collider->_layer = layer;
            collider->_fixture->Refilter();
        }
        // A collider on a Rigidbody2D moves with that body; only one standing on its own has to be
        // placed here.
        if (collider->_ownBody == nullptr)
            continue;
        const Transform& transform = *object->transformRaw();
        const Vector3 position = WorldPosition(transform);
        const Quaternion rotation = WorldRotation(transform);
        if (SameBits(position, collider->_syncedPosition) && SameBits(rotation, collider->_syncedRotation))
            continue;
        if (!Finite(position) || !Finite(rotation))
        {
            if (!collider->_refusedTransform)
                CheckFinite(false, "Collider2D", *collider, "transform");
            collider->_refusedTransform = true;
            continue;
        }
        collider->_refusedTransform = false;
        collider->_ownBody->SetTransform(b2Vec2(position.x, position.y), rotation.eulerAngles().z * kDegreesToRadians);
        collider->_syncedPosition = position;
        collider->_syncedRotation = rotation;
    }
}

void PhysicsWorld2D::WriteToTransforms()
{
    for (Rigidbody2D* body : _bodies)
    {
        const b2Body& simulated = *body->_body;
        // A body put to sleep in this step still moved in it.
        if (simulated.GetType() == b2_staticBody || !simulated.IsEnabled())
            continue;
        GameObject* object = body->gameObjectRaw();
        if (object == nullptr)
            continue;
        Transform& transform = *object->transformRaw();
        const b2Vec2 at = simulated.GetPosition();
        // The simulation knows no depth, so z is kept from the last sync.
        const Vector3 position(at.x, at.y, body->_syncedPosition.z);
        const float angle = simulated.GetAngle();
        // The rotation is written only when the angle changed, which spares a still body the
        // rounding of a trip through Euler angles.
        if (angle != body->_syncedAngle)
        {
            const Vector3 euler = body->_syncedRotation.eulerAngles();
            // Only the turn around z is replaced; a tilt around x or y stays.
            transform.SetPositionAndRotation(position, Quaternion::Euler(euler.x, euler.y, angle * kRadiansToDegrees));
            body->_syncedAngle = angle;
        }
        else if (!SameBits(position, body->_syncedPosition))
            transform.SetPosition(position);
        else
            continue;
        // Read back instead of keeping the values just written: under a parent they pass through
        // local values and may return slightly rounded. The next sync would take that difference
        // for a move by the game and set the body there.
        body->_syncedPosition = WorldPosition(transform);
        body->_syncedRotation = WorldRotation(transform);
    }
}

// --- contacts -------------------------------------------------------------------------------------------------------

PhysicsWorld2D::Pair* PhysicsWorld2D::FindPair(Key key)
{
    // The keys mirror the pair list index for index, so the position found in one is the position
    // in the other. This holds only while RebuildKeys() follows each change of the list.
    auto at = std::lower_bound(_pairKeys.begin(), _pairKeys.end(), key);
    if (at != _pairKeys.end() && *at == key)
        return &_pairs[static_cast<size_t>(at - _pairKeys.begin())];
    // Pairs begun in this step are not sorted yet, so they are searched one by one, the newest
    // first. The pointer returned holds until either list changes.
    for (size_t index = _begunKeys.size(); index-- > 0;)
        if (_begunKeys[index] == key)
            return &_begun[index];
    return nullptr;
}

void PhysicsWorld2D::ContactBegan(b2Fixture& a, b2Fixture& b)
{
    Collider2D* first = ColliderOf(a);
    Collider2D* second = ColliderOf(b);
    if (first == nullptr || second == nullptr)
        return;
    // The library may name the two fixtures in either order; with the lower serial first, 7
    // meeting 4 and 4 meeting 7 both give the key {4, 7}.
    if (second->_serial < first->_serial)
        std::swap(first, second);
    const Key key{first->_serial, second->_serial};
    // A pair still listed (it ended during the last delivery, or earlier in this step) touches again; a new one is
    // sorted in after the step (inserting into the sorted list here would move it once per new contact).
    for (size_t index = _begunKeys.size(); index-- > 0;)
        if (_begunKeys[index] == key)
        {
            _begun[index].touching = true;
            return;
        }
    // The pair and its key are added together, as both lists are read by the same index until the
    // merge.
    Pair& pair = _begun.emplace_back();
    _begunKeys.push_back(key);
    pair.first = key.first;
    pair.second = key.second;
    // Shared ownership keeps both colliders in memory until the pair is dropped, so an exit can
    // still name one that was destroyed.
    pair.a = Shared(*first);
    pair.b = Shared(*second);
    // One trigger among the two is enough to make this a trigger pair.
    pair.solid = !first->_isTrigger && !second->_isTrigger;
    pair.touching = true;
}

void PhysicsWorld2D::ContactEnded(b2Fixture& a, b2Fixture& b)
{
    const Collider2D* first = ColliderOf(a);
    const Collider2D* second = ColliderOf(b);
    if (first == nullptr || second == nullptr)
        return;
    if (second->_serial < first->_serial)
        std::swap(first, second);
    // Only the flag changes, so this may also run while Deliver() walks the list, when a callback
    // removes a collider. The pair itself is dropped at the end of a delivery.
    if (Pair* pair = FindPair(Key{first->_serial, second->_serial}))
        pair->touching = false;
}

// Sorts the new pairs and merges them into the sorted list in one pass; true means the keys must
// be rebuilt. With {1, 2} and {3, 4} listed, new pairs {3, 4} and {2, 5} give {1, 2}, {2, 5}, {3,
// 4}.
bool PhysicsWorld2D::MergeBegun()
{
    if (_begun.empty())
        return false;
    auto before = [](const Pair& a, const Pair& b) { return Key{a.first, a.second} < Key{b.first, b.second}; };
    // The pairs no longer match their keys by index after this; both lists are emptied below
    // before anything looks there again.
    std::sort(_begun.begin(), _begun.end(), before);
    _merged.clear();
    _merged.reserve(_pairs.size() + _begun.size());
    auto listed = _pairs.begin();
    for (Pair& begun : _begun)
    {
        while (listed != _pairs.end() && before(*listed, begun))
            _merged.push_back(std::move(*listed++));
        // Neither key is smaller, so they are equal. The listed pair stays and with it its entered
        // flag, so one that had been entered goes on with Stay.
        if (listed != _pairs.end() && !before(begun, *listed))
        {
            // Listed already (its exit not yet delivered): it simply touches again.
            listed->touching = listed->touching || begun.touching;
            _merged.push_back(std::move(*listed++));
            continue;
        }
        _merged.push_back(std::move(begun));
    }
    while (listed != _pairs.end())
        _merged.push_back(std::move(*listed++));
    // Swapping leaves the old buffer in _merged, where its memory serves the next merge.
    _pairs.swap(_merged);
    _merged.clear();
    _begun.clear();
    _begunKeys.clear();
    return true;
}

void PhysicsWorld2D::RebuildKeys()
{
    _pairKeys.resize(_pairs.size());
    for (size_t index = 0; index < _pairs.size(); ++index)
        _pairKeys[index] = Key{_pairs[index].first, _pairs[index].second};
}

// Two flags decide what a pair sends: touching but not entered gives Enter, both give Stay,
// entered but no longer touching gives Exit. A pair that began and ended within one step has
// neither flag, sends nothing and is dropped below.
void PhysicsWorld2D::Deliver()
{
    if (MergeBegun())
        RebuildKeys();
    // Holds off nested steps and the renewal of the world, either of which would replace the pair
    // list during the loop.
    _delivering = true;
    // By index: a callback may end contacts (flags change), never add or remove pairs.
    for (size_t index = 0; index < _pairs.size(); ++index)
    {
        Pair& pair = _pairs[index];
        Collider2D& a = *pair.a;
        Collider2D& b = *pair.b;
        if (!pair.touching)
        {
            if (pair.entered)
            {
                // There is no test here that both colliders are alive: when one was destroyed, the
                // other still gets its exit, and Send() passes over the dead one.
                pair.entered = false;
                Send(a, b, pair, Message::Exit);
                Send(b, a, pair, Message::Exit);
            }
            continue;
        }
        // A collider destroyed (or being destroyed) gets nothing; its contacts end when it leaves the world.
        if (!a.IsAlive() || !b.IsAlive())
            continue;
        const Message message = pair.entered ? Message::Stay : Message::Enter;
        // Set before the calls, so a contact that a callback ends counts as entered and gets its
        // exit at the next delivery.
        pair.entered = true;
        Send(a, b, pair, message);
        // The first side's callback may have ended the contact, for instance by disabling a
        // collider; then the second side isn't told that it touches.
        if (_pairs[index].touching)
            Send(b, a, pair, message);
    }
    _delivering = false;
    // A pair ended by a callback in this loop still has its entered flag and stays for its exit.
    if (std::erase_if(_pairs, [](const Pair& pair) { return !pair.touching && !pair.entered; }) > 0)
        RebuildKeys();
}

// Lists the behaviours that override at least one contact callback, those of the collider's own
// object first. The caller passes null for a body on the same object, or its behaviours would be
// listed twice.
void PhysicsWorld2D::ReadReceivers(Collider2D& collider, const GameObject& object, const GameObject* bodyObject)
{
    collider._receivers.clear();
    collider._receiverCallbacks = 0;
    constexpr auto contacts = static_cast<uint8_t>(FrameCallbacks::Contacts2D);
    for (const GameObject* target : {&object, bodyObject})
    {
        if (target == nullptr)
            continue;
        for (const Ptr<Component>& component : target->components())
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get()))
                if (const auto callbacks =
                        static_cast<uint8_t>(static_cast<uint8_t>(behaviour->_frameCallbacks) & contacts))
                {
                    collider._receivers.push_back(Collider2D::Receiver{behaviour, callbacks});
                    // The union of all callbacks listed, so Send() can tell at once that nobody
                    // wants a message.
                    collider._receiverCallbacks = static_cast<uint8_t>(collider._receiverCallbacks | callbacks);
                }
    }
    collider._receiversBodyObject = bodyObject;
    // The list holds plain pointers; these versions are how RefreshReceivers() notices that an
    // object's components changed and the pointers may be stale.
    collider._receiversVersion = object.componentVersion();
    collider._receiversBodyVersion = bodyObject != nullptr ? bodyObject->componentVersion() : 0;
    collider._receiversRead = true;
}

void PhysicsWorld2D::RefreshReceivers(Collider2D& collider)
{
    // Stored even if the list turns out to be current, so the versions aren't compared again until
    // some component changes or the collider is attached anew.
    collider._receiversEpoch = ComponentEpoch();
    const GameObject* object = collider.gameObjectRaw();
    if (object == nullptr)
    {
        collider._receivers.clear();
        collider._receiverCallbacks = 0;
        collider._receiversRead = false;
        return;
    }
    Rigidbody2D* body = collider._attached;
    const GameObject* bodyObject = body != nullptr ? body->gameObjectRaw() : nullptr;
    if (bodyObject == object)
        bodyObject = nullptr;
    // A change somewhere else in the scene moves the epoch too, so the list is read again only if
    // one of the two objects concerned differs.
    if (!collider._receiversRead || collider._receiversVersion != object->componentVersion() ||
        collider._receiversBodyObject != bodyObject ||
        (bodyObject != nullptr && collider._receiversBodyVersion != bodyObject->componentVersion()))
        ReadReceivers(collider, *object, bodyObject);
}

void PhysicsWorld2D::Send(Collider2D& receiver, Collider2D& other, const Pair& pair, Message message)
{
    if (!receiver.IsAlive())
        return;
    // While no object anywhere changed its components, the list read last is right without looking.
    if (receiver._receiversEpoch != ComponentEpoch())
        RefreshReceivers(receiver);
    static constexpr FrameCallbacks kCallbacks[2][3] = {
        {FrameCallbacks::TriggerEnter2D, FrameCallbacks::TriggerStay2D, FrameCallbacks::TriggerExit2D},
        {FrameCallbacks::CollisionEnter2D, FrameCallbacks::CollisionStay2D, FrameCallbacks::CollisionExit2D}};
    // The first index picks trigger or solid, the second the message, so a solid pair that stays
    // gives CollisionStay2D. The columns must keep the order of the values of Message.
    const auto wanted = static_cast<uint8_t>(kCallbacks[pair.solid ? 1 : 0][static_cast<int>(message)]);
    if ((receiver._receiverCallbacks & wanted) == 0)
        return;
    GameObject* object = receiver.gameObjectRaw();
    if (object == nullptr || !object->IsAlive())
        return;
    Rigidbody2D* body = receiver._attached;

    // Held for the calls: a callback may destroy components, its own included.
    const size_t start = _receivers.size();
    // Added behind what the buffer already holds and cut off again at the end, so its memory is
    // reused from call to call.
    for (const Collider2D::Receiver& entry : receiver._receivers)
        if ((entry.callbacks & wanted) != 0)
            _receivers.push_back(std::static_pointer_cast<Component>(entry.behaviour->shared_from_this()));
    // Takes the pair's own shared pointers, found by comparing addresses, because the receiver may
    // be either side of the pair.
    const Ptr<Collider2D>& otherShared = &other == pair.a.get() ? pair.a : pair.b;
    const Ptr<Collider2D>& ownShared = &receiver == pair.a.get() ? pair.a : pair.b;
    // Built once for all behaviours of this side; for a trigger pair it stays empty, as those
    // callbacks get only the other collider.
    Collision2D collision;
    if (pair.solid)
    {
        collision.collider = otherShared;
        collision.otherCollider = ownShared;
        Rigidbody2D* otherBody = other._attached;
        if (otherBody != nullptr)
            collision.rigidbody = Shared(*otherBody);
        if (body != nullptr)
            collision.otherRigidbody = Shared(*body);
        const Vector2 otherVelocity = otherBody != nullptr ? otherBody->velocity() : Vector2::zero();
        const Vector2 ownVelocity = body != nullptr ? body->velocity() : Vector2::zero();
        // A collider without a body counts as standing still: an incoming (3, 0) against the
        // receiver's (1, 0) gives (2, 0).
        collision.relativeVelocity = otherVelocity - ownVelocity;
    }
    for (size_t index = start; index < _receivers.size(); ++index)
    {
        auto* behaviour = static_cast<MonoBehaviour*>(_receivers[index].get());
        // Asked again before each call, since an earlier callback may have destroyed or disabled
        // this behaviour.
        if (!behaviour->IsAlive() || !behaviour->isActiveAndEnabled())
            continue;
        Guarded([&] {
            if (!pair.solid)
            {
                if (message == Message::Enter)
                    behaviour->OnTriggerEnter2D(otherShared);
                else if (message == Message::Stay)
                    behaviour->OnTriggerStay2D(otherShared);
                else
                    behaviour->OnTriggerExit2D(otherShared);
            }
            else if (message == Message::Enter)
                behaviour->OnCollisionEnter2D(collision);
            else if (message == Message::Stay)
                behaviour->OnCollisionStay2D(collision);
            else
                behaviour->OnCollisionExit2D(collision);
        });
    }
    // Lets go of the held components; one destroyed by a callback may be freed only now.
    _receivers.resize(start);
}

// --- queries --------------------------------------------------------------------------------------------------------

namespace
{

// The library offers each fixture whose bounding box may hold the point; the filter goes first
// because it is cheaper, and TestPoint() then decides on the true shape.
class PointQuery final : public b2QueryCallback
{
public:
    PointQuery(b2Vec2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& found)
        : _point(point), _filter(filter), _found(found)
    {
    }
    bool ReportFixture(b2Fixture* fixture) override
    {
        Collider2D* collider = ColliderOf(*fixture);
        if (collider != nullptr && _filter.Accepts(LayerOf(*collider), fixture->IsSensor()) &&
            fixture->TestPoint(_point))
            _found.push_back(collider);
        // Going on is needed to collect them all; false would end the query at the first hit.
        return true;
    }

private:
    b2Vec2 _point;
    const ContactFilter2D& _filter;
    std::vector<Collider2D*>& _found;
};

class AreaQuery final : public b2QueryCallback
{
public:
    AreaQuery(const b2Fixture& own, const ContactFilter2D& filter, std::vector<Collider2D*>& found)
        : _own(own), _filter(filter), _found(found)
    {
    }
    bool ReportFixture(b2Fixture* fixture) override
    {
        Collider2D* collider = ColliderOf(*fixture);
        // Leaves out the collider itself and others on its body, which would otherwise overlap it
        // all the time.
        if (collider == nullptr || fixture == &_own || fixture->GetBody() == _own.GetBody() ||
            !_filter.Accepts(LayerOf(*collider), fixture->IsSensor()))
            return true;
        // The child index is 0 on both sides, because a circle or a box has just one child shape.
        if (b2TestOverlap(_own.GetShape(), 0, fixture->GetShape(), 0, _own.GetBody()->GetTransform(),
                          fixture->GetBody()->GetTransform()))
            _found.push_back(collider);
        return true;
    }

private:
    const b2Fixture& _own;
    const ContactFilter2D& _filter;
    std::vector<Collider2D*>& _found;
};

class RayQuery final : public b2RayCastCallback
{
public:
    RayQuery(const ContactFilter2D& filter) : _filter(filter) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override
    {
        Collider2D* collider = ColliderOf(*fixture);
        // With -1 the library passes over this fixture and leaves the ray at its length.
        if (collider == nullptr || !_filter.Accepts(LayerOf(*collider), fixture->IsSensor()))
            return -1.0f;
        // Fixtures come in no useful order, so the nearest so far is kept, and at equal distance
        // the older collider wins.
        if (hit == nullptr || hitFraction < fraction || (hitFraction == fraction && BySerial(collider, hit)))
        {
            hit = collider;
            point = hitPoint;
            normal = hitNormal;
            fraction = hitFraction;
        }
        // Shortens the ray to this hit: after a hit at 0.6 the library needs to look no further
        // than that, and a later one at 0.3 shortens it again.
        return hitFraction;
    }

    Collider2D* hit = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

private:
    const ContactFilter2D& _filter;
};

} // namespace

// Transforms changed since the last step are not read here, so the answer shows the simulation as
// it stands.
void PhysicsWorld2D::QueryPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& found)
{
    found.clear();
    if (!_world)
        return;
    const b2Vec2 at(point.x, point.y);
    PointQuery query(at, filter, found);
    b2AABB box;
    box.lowerBound = at;
    box.upperBound = at;
    _world->QueryAABB(&query, box);
    // The library reports in the order of its search tree; sorting by serial makes the order
    // repeatable and puts duplicates side by side for unique().
    std::sort(found.begin(), found.end(), BySerial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

bool PhysicsWorld2D::RayCast(Vector2 from, Vector2 to, int layerMask, Collider2D*& hit, Vector2& point, Vector2& normal,
                             float& fraction)
{
    // On a miss only this is written; the point, normal and fraction stay as the caller had them.
    hit = nullptr;
    if (!_world)
        return false;
    ContactFilter2D filter;
    filter.useTriggers = _queriesHitTriggers;
    filter.SetLayerMask(layerMask);
    RayQuery query(filter);
    // The library needs a ray of some length, so the caller must turn away a zero one. It also
    // reports no hit on a shape that holds the start, which is why Physics2D::Raycast() asks for
    // such a collider first.
    _world->RayCast(&query, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    if (query.hit == nullptr)
        return false;
    hit = query.hit;
    point = Vector2(query.point.x, query.point.y);
    normal = Vector2(query.normal.x, query.normal.y);
    fraction = query.fraction;
    return true;
}

void PhysicsWorld2D::QueryOverlap(const Collider2D& collider, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& found)
{
    found.clear();
    // Without a current fixture there is no shape to test, so the emptied list is the answer.
    if (!_world || collider._fixture == nullptr || collider._worldGeneration != _generation)
        return;
    AreaQuery query(*collider._fixture, filter, found);
    // The stored box is somewhat larger than the shape and so only gathers candidates; AreaQuery
    // tests the shapes themselves.
    _world->QueryAABB(&query, collider._fixture->GetAABB(0));
    std::sort(found.begin(), found.end(), BySerial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

} // namespace Engine::Detail
