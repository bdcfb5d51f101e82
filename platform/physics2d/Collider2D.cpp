/*
 * Ties a collider's life to the physics world: enabling lists it there, disabling takes it out,
 * and a changed offset, trigger flag or shape has its fixture built again. The world fills in the
 * fixture, body and generation fields, which the code here only reads.
 */
#include "platform/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine
{

Collider2D::Collider2D() : _serial(Detail::PhysicsWorld2D::NextSerial()) {}

// Asks for the existing world, since Instance() would create one merely to leave it.
Collider2D::~Collider2D()
{
    // Listed even without a shape (its object was gone when it was to be built again).
    if (Detail::PhysicsWorld2D* world = Detail::PhysicsWorld2D::Existing();
        world != nullptr && _worldGeneration == world->Generation())
        world->RemoveCollider(*this);
}

void Collider2D::EngineEnable() { Detail::PhysicsWorld2D::Instance().AddCollider(*this); }

void Collider2D::EngineDisable() { Detail::PhysicsWorld2D::Instance().RemoveCollider(*this); }

// Changes nothing while there is no fixture; the new values are read when one is built.
void Collider2D::ShapeChanged() { Detail::PhysicsWorld2D::Instance().RebuildCollider(*this); }

void Collider2D::SetIsTrigger(bool value)
{
    if (_isTrigger == value)
        return;
    _isTrigger = value;
    // Built again, so contacts under way end and start over as what the collider is now.
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value)
{
    if (!Detail::PhysicsWorld2D::CheckFinite(std::isfinite(value.x) && std::isfinite(value.y), "Collider2D", *this,
                                             "offset"))
        return;
    _offset = value;
    ShapeChanged();
}

Ptr<Rigidbody2D> Collider2D::attachedRigidbody() const
{
    if (_attached == nullptr || _fixture == nullptr)
        return nullptr;
    return std::static_pointer_cast<Rigidbody2D>(_attached->shared_from_this());
}

bool Collider2D::OverlapPoint(Vector2 point) const
{
    // After a change of world the old fixture pointer dangles, so the generation must match before
    // it is used.
    if (_fixture == nullptr || _worldGeneration != Detail::PhysicsWorld2D::Instance().Generation())
        return false;
    return _fixture->TestPoint(b2Vec2(point.x, point.y));
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Ptr<Collider2D>>& results) const
{
    return Physics2D::OverlapCollider(*this, filter, results);
}

} // namespace Engine
