/*
 * Copies a transform's local placement into three fields and writes it back to the same or another
 * transform. Equality and hashing go through the SnapshotValues helpers, which have to agree so
 * that equal snapshots hash alike. ReadFields fills the same three fields from an asset.
 */
#include "data/snapshots/TransformSnapshot.h"

#include "data/snapshots/SnapshotValues.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures
{

TransformSnapshot::TransformSnapshot(Engine::Vector3 localPosition, Engine::Quaternion localRotation,
                                     Engine::Vector3 localScale)
    : position(localPosition), rotation(localRotation), scale(localScale)
{
}

TransformSnapshot::TransformSnapshot(const Engine::Ptr<Engine::Transform>& transform) { FromTransform(transform); }

void TransformSnapshot::FromTransform(const Engine::Ptr<Engine::Transform>& transform)
{
    // Checked before the first assignment, so a failed capture leaves the old values in place.
    if (!Engine::IsAlive(transform))
        throw Engine::NullReferenceException();
    position = transform->localPosition();
    rotation = transform->localRotation();
    scale = transform->localScale();
}

void TransformSnapshot::ApplyTo(const Engine::Ptr<Engine::Transform>& transform) const
{
    if (!Engine::IsAlive(transform))
        throw Engine::NullReferenceException();
    // The values are local, so a target under a different parent ends up at a different world
    // placement.
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
}

bool TransformSnapshot::Equals(const TransformSnapshot* snapshot) const
{
    using namespace SnapshotValues;
    // A NaN in the position or scale makes a snapshot unequal even to itself, while one in the
    // rotation does not.
    return snapshot != nullptr && Same(position, snapshot->position) && SameRotation(rotation, snapshot->rotation) &&
           Same(scale, snapshot->scale);
}

bool TransformSnapshot::Equals(const Engine::Object* object) const
{
    // This overload accepts the very same object before comparing components, so it can return
    // true where the other returns false.
    return SnapshotValues::EqualsObject(*this, object);
}

int32_t TransformSnapshot::GetHashCode() const
{
    using namespace SnapshotValues;
    // The order of the fields matters, as the running hash is multiplied by 397 before the next
    // one is mixed in.
    return Combine(Combine(Hash(position), rotation), scale);
}

void TransformSnapshot::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "position", position);
    // The result can be ignored: without a usable "rotation" the field keeps its earlier value,
    // which is identity in a new snapshot.
    SnapshotValues::ReadQuaternion(context, fields, "rotation", rotation);
    context.Read(fields, "scale", scale);
}

} // namespace Vesk::DataStructures
