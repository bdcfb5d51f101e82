#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/Transform.h"

namespace Vesk::DataStructures
{

/// The local placement of a transform: captured, then put back on it (or another) later.
class TransformSnapshot : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Position zero, rotation identity, scale one.
    TransformSnapshot() = default;
    /// A snapshot of the given local values.
    TransformSnapshot(Engine::Vector3 localPosition, Engine::Quaternion localRotation, Engine::Vector3 localScale);
    /// The local placement of `transform` (NullReferenceException when it is missing or destroyed).
    explicit TransformSnapshot(const Engine::Ptr<Engine::Transform>& transform);

    /// The local position ("position").
    Engine::Vector3 Position() const { return position; }
    /// The local rotation ("rotation").
    Engine::Quaternion Rotation() const { return rotation; }
    /// The local scale ("scale").
    Engine::Vector3 Scale() const { return scale; }

    /// Captures the local position, rotation and scale.
    void FromTransform(const Engine::Ptr<Engine::Transform>& transform);
    /// Writes the local position, rotation and scale, in that order.
    void ApplyTo(const Engine::Ptr<Engine::Transform>& transform) const;

    /// Every component equal (the rotation's NaNs equal each other); false for none.
    bool Equals(const TransformSnapshot* snapshot) const;
    /// False for none and for another runtime type, true for this very object, else the snapshot comparison.
    bool Equals(const Engine::Object* object) const;
    /// Combines the hashes of position, rotation and scale (h x 397 ^ next).
    int32_t GetHashCode() const;

    /// Reads "position", "rotation" and "scale".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    Engine::Vector3 scale = Engine::Vector3::one();
};

} // namespace Vesk::DataStructures
