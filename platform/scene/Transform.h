#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine
{

/// Which space a relative move or turn is expressed in.
enum class Space
{
    World = 0,
    Self = 1,
};

/// Position, rotation and scale of a GameObject, and its place in the hierarchy. A transform owns its
/// child objects (in sibling order); the parent is referred to without owning it.
class Transform : public Component
{
public:
    Transform();
    ~Transform() override;

    /// The parent transform, or null for a root.
    Ptr<Transform> parent() const;
    /// The parent without reference counting.
    Transform* parentRaw() const { return _parent; }
    /// Same as SetParent(parent, true).
    void SetParent(const Ptr<Transform>& parent) { SetParent(parent, true); }
    /// Moves under `parent` (null: to the roots of its scene) as the last child; with worldPositionStays
    /// the world position, rotation and scale are kept, otherwise the local ones.
    void SetParent(const Ptr<Transform>& parent, bool worldPositionStays);
    /// The topmost transform above this one (itself for a root).
    Ptr<Transform> root() const;
    /// True when this is `parent` or below it.
    bool IsChildOf(const Ptr<Transform>& parent) const;

    /// Number of direct children.
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Child by sibling index; ArgumentOutOfRangeException outside 0..childCount-1.
    Ptr<Transform> GetChild(int index) const;
    /// Child object by sibling index, without range check beyond the vector's.
    const std::vector<Ptr<GameObject>>& childObjects() const { return _children; }
    /// Index among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves to `index` among its siblings (clamped).
    void SetSiblingIndex(int index);
    /// Moves to the front of its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the back of its siblings.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// The descendant at a "/"-separated path of child names (inactive ones too); null when missing.
    Ptr<Transform> Find(std::string_view path) const;
    /// Makes every child a root object, keeping world positions.
    void DetachChildren();

    /// Position relative to the parent.
    Vector3 localPosition() const { return _localPosition; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vector3 value);
    /// Rotation relative to the parent.
    Quaternion localRotation() const { return _localRotation; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(Quaternion value);
    /// Scale relative to the parent.
    Vector3 localScale() const { return _localScale; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(Vector3 value);
    /// Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }

    /// World position.
    Vector3 position() const;
    /// Sets the world position.
    void SetPosition(Vector3 value);
    /// World rotation.
    Quaternion rotation() const;
    /// Sets the world rotation.
    void SetRotation(Quaternion value);
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    /// Approximate world scale: the product of the local scales up the hierarchy.
    Vector3 lossyScale() const;
    /// Sets world position and rotation together.
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Local-to-world matrix.
    Matrix4x4 localToWorldMatrix() const;
    /// World-to-local matrix.
    Matrix4x4 worldToLocalMatrix() const;
    /// The local +X axis in world space.
    Vector3 right() const { return rotation() * Vector3::right(); }
    /// The local +Y axis in world space.
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// The local +Z axis in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    /// A local point in world space (position, rotation and scale applied).
    Vector3 TransformPoint(Vector3 point) const;
    /// A world point in local space.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// A local vector in world space (rotation and scale, no position).
    Vector3 TransformVector(Vector3 vector) const;
    /// A world vector in local space (rotation and scale, no position).
    Vector3 InverseTransformVector(Vector3 vector) const;
    /// A local direction in world space (rotation only).
    Vector3 TransformDirection(Vector3 direction) const;
    /// A world direction in local space (rotation only).
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Moves by `translation` in the given space.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Turns by Euler angles in degrees in the given space.
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);

    /// True after any change of this transform or an ancestor since the flag was last cleared.
    bool hasChanged() const { return _hasChanged; }
    /// Sets or clears the change flag (readers clear it after reacting).
    void SetHasChanged(bool value) { _hasChanged = value; }

protected:
    /// Marks this transform and everything below it changed (world data to recompute).
    void MarkChanged();
    /// Writes the local position without preserving anything (RectTransform's own bookkeeping).
    void SetLocalPositionRaw(Vector3 value);

private:
    friend class GameObject;
    friend struct SceneAccess;

    void UpdateWorld() const;
    // The list this transform's object sits in: its parent's children or its scene's roots (null when neither).
    const std::vector<Ptr<GameObject>>* Siblings() const { return SiblingList(_parent, gameObjectRaw()); }
    std::vector<Ptr<GameObject>>* Siblings() { return SiblingList(_parent, gameObjectRaw()); }
    // The list an object with this parent (or none) sits in; destruction detaches through it too.
    static std::vector<Ptr<GameObject>>* SiblingList(Transform* parent, const GameObject* owner);
    void DetachFromParentOrScene(const Ptr<GameObject>& self);

    std::vector<Ptr<GameObject>> _children;
    Transform* _parent = nullptr;
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    mutable Matrix4x4 _localToWorld = Matrix4x4::identity();
    mutable Quaternion _worldRotation = Quaternion::identity();
    mutable Vector3 _lossyScale = Vector3::one();
    mutable bool _worldDirty = true;
    bool _hasChanged = true;
};

} // namespace Engine
