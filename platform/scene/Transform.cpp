/*
 * Maintains the tree of objects and turns local position, rotation and scale into world values on
 * demand. A parent owns its children through _children, while _parent is a plain pointer back, so
 * the two have to change together. Setters store local values and call MarkChanged, which marks
 * the whole subtree dirty; world getters call UpdateWorld, which recomputes dirty nodes from the
 * parent down. World setters convert into the parent's space and end in the local setters.
 */
#include "platform/scene/Transform.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneAccess.h"

#include <algorithm>

namespace Engine
{

Transform::Transform() = default;

// Children held elsewhere can outlive this transform, so their back pointers are cleared instead
// of left dangling. A child that already has another parent is left alone.
Transform::~Transform()
{
    for (const Ptr<GameObject>& child : _children)
        if (child && child->_transform && child->_transform->_parent == this)
            child->_transform->_parent = nullptr;
}

Ptr<Transform> Transform::parent() const
{
    if (_parent == nullptr)
        return nullptr;
    return std::static_pointer_cast<Transform>(_parent->weak_from_this().lock());
}

// A root object has no parent list; its siblings are the roots of its scene.
std::vector<Ptr<GameObject>>* Transform::SiblingList(Transform* parent, const GameObject* owner)
{
    if (parent != nullptr)
        return &parent->_children;
    return owner ? SceneAccess::SceneRoots(owner->sceneHandle()) : nullptr;
}

void Transform::DetachFromParentOrScene(const Ptr<GameObject>& self)
{
    if (std::vector<Ptr<GameObject>>* siblings = Siblings())
    {
        auto found = std::find(siblings->begin(), siblings->end(), self);
        if (found != siblings->end())
            siblings->erase(found);
    }
    _parent = nullptr;
}

void Transform::SetParent(const Ptr<Transform>& newParent, bool worldPositionStays)
{
    GameObject* owner = gameObjectRaw();
    Transform* target = newParent.get();
    if (owner == nullptr || !IsAlive() || target == _parent)
        return;
    // Walking up from the target meets this node when the target is this transform or lies below
    // it. Linking them would close a loop that UpdateWorld and root() could not leave.
    for (Transform* node = target; node != nullptr; node = node->_parent)
    {
        if (node == this)
        {
            ENGINE_LOGF_ERROR("Cannot make '{}' a child of itself or of one of its descendants", Name());
            return;
        }
    }
    if (target != nullptr && (target->gameObjectRaw() == nullptr || !target->IsAlive()))
    {
        ENGINE_LOGF_ERROR("Cannot parent '{}' under a destroyed transform", Name());
        return;
    }

    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Read before the links change, since these values come from the old parent chain.
    if (worldPositionStays)
    {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }

    // Keeps the object alive through the detach, as the old sibling list may hold the last other
    // reference.
    Ptr<GameObject> self = std::static_pointer_cast<GameObject>(owner->weak_from_this().lock());
    Ptr<GameObject> oldParent =
        _parent && _parent->gameObjectRaw()
            ? std::static_pointer_cast<GameObject>(_parent->gameObjectRaw()->weak_from_this().lock())
            : nullptr;
    DetachFromParentOrScene(self);
    if (target != nullptr)
    {
        target->_children.push_back(self);
        _parent = target;
        owner->SetSceneHandleRecursive(target->gameObjectRaw()->sceneHandle());
    }
    else if (std::vector<Ptr<GameObject>>* roots = SceneAccess::SceneRoots(owner->sceneHandle()))
    {
        roots->push_back(self);
    }

    if (worldPositionStays)
    {
        if (target != nullptr)
        {
            _localPosition = target->InverseTransformPoint(worldPosition);
            _localRotation = Quaternion::Inverse(target->rotation()) * worldRotation;
            Vector3 parentScale = target->lossyScale();
            // Dividing by a zero parent scale is avoided by keeping the world value on that axis:
            // world 6 under parent 2 gives 3, under parent 0 it stays 6.
            auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
            _localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z));
        }
        else
        {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    MarkChanged();
    // Comes before the notifications, so hooks run with the new links, pose and activity in place.
    owner->RefreshActiveInHierarchy();

    SceneAccess::NotifyParentChanged(*owner);
    if (oldParent)
        SceneAccess::NotifyComponents(*oldParent, &Component::EngineTransformChildrenChanged);
    if (target != nullptr && target->gameObjectRaw() != nullptr)
    {
        Ptr<GameObject> newParentObject =
            std::static_pointer_cast<GameObject>(target->gameObjectRaw()->weak_from_this().lock());
        SceneAccess::NotifyComponents(*newParentObject, &Component::EngineTransformChildrenChanged);
    }
}

Ptr<Transform> Transform::root() const
{
    const Transform* node = this;
    while (node->_parent != nullptr)
        node = node->_parent;
    return std::static_pointer_cast<Transform>(const_cast<Transform*>(node)->weak_from_this().lock());
}

bool Transform::IsChildOf(const Ptr<Transform>& parent) const
{
    // Starts at this node, so a transform counts as a child of itself; a null argument answers
    // false.
    for (const Transform* node = this; node != nullptr; node = node->_parent)
        if (node == parent.get())
            return true;
    return false;
}

Ptr<Transform> Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeException("Transform child out of bounds");
    return _children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const
{
    const std::vector<Ptr<GameObject>>* siblings = Siblings();
    GameObject* owner = gameObjectRaw();
    if (siblings == nullptr || owner == nullptr)
        return 0;
    for (size_t index = 0; index < siblings->size(); ++index)
        if ((*siblings)[index].get() == owner)
            return static_cast<int>(index);
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Ptr<GameObject>>* siblings = Siblings();
    GameObject* owner = gameObjectRaw();
    if (siblings == nullptr || owner == nullptr || siblings->empty())
        return;
    auto current = std::find_if(siblings->begin(), siblings->end(),
                                [owner](const Ptr<GameObject>& sibling) { return sibling.get() == owner; });
    if (current == siblings->end())
        return;
    int last = static_cast<int>(siblings->size()) - 1;
    int target = std::clamp(index, 0, last);
    int from = static_cast<int>(current - siblings->begin());
    if (from == target)
        return;
    Ptr<GameObject> moving = std::move(*current);
    siblings->erase(current);
    // The target stays the final position after the erase: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D. An index of 10 was clamped to 3 above.
    siblings->insert(siblings->begin() + target, std::move(moving));
    if (_parent != nullptr && _parent->gameObjectRaw() != nullptr)
    {
        Ptr<GameObject> parentObject =
            std::static_pointer_cast<GameObject>(_parent->gameObjectRaw()->weak_from_this().lock());
        SceneAccess::NotifyComponents(*parentObject, &Component::EngineTransformChildrenChanged);
    }
}

// Goes down one level per segment: "Arm/Hand" looks for a child Arm, then for Hand in it. The
// first child with the name is followed without going back, so a second Arm is not tried when the
// first has no Hand. An empty path answers this transform.
Ptr<Transform> Transform::Find(std::string_view path) const
{
    const Transform* node = this;
    while (!path.empty())
    {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Extra slashes are ignored: "/Arm//Hand" works like "Arm/Hand".
        if (segment.empty())
            continue;
        const Transform* next = nullptr;
        for (const Ptr<GameObject>& child : node->_children)
        {
            if (child->Name() == segment)
            {
                next = child->transformRaw();
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        node = next;
    }
    return std::static_pointer_cast<Transform>(const_cast<Transform*>(node)->weak_from_this().lock());
}

void Transform::DetachChildren()
{
    while (!_children.empty())
    {
        Ptr<GameObject> child = _children.front();
        child->transformRaw()->SetParent(nullptr, true);
        // SetParent can return without moving the child, for instance when it is no longer alive;
        // removing it here keeps the loop from running forever.
        if (!_children.empty() && _children.front() == child)
            _children.erase(_children.begin());
    }
}

void Transform::SetLocalPosition(Vector3 value)
{
    _localPosition = value;
    MarkChanged();
}

void Transform::SetLocalPositionRaw(Vector3 value)
{
    _localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion value)
{
    _localRotation = value;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 value)
{
    _localScale = value;
    MarkChanged();
}

// Does not stop at nodes that are already dirty, so _hasChanged is raised on each descendant every
// time, and a change near the root costs a walk over the whole subtree.
void Transform::MarkChanged()
{
    _hasChanged = true;
    _worldDirty = true;
    for (const Ptr<GameObject>& child : _children)
        if (Transform* childTransform = child->transformRaw())
            childTransform->MarkChanged();
}

// A clean node returns its cached values without looking at its parent, so a change to a local
// value has to be followed by MarkChanged. With no rotation or scaling, a parent at x 1 and a
// child at local x 2 give world x 3.
void Transform::UpdateWorld() const
{
    if (!_worldDirty)
        return;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent != nullptr)
    {
        _parent->UpdateWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
        // Multiplied per axis, so the skew of a rotated child under an unevenly scaled parent
        // shows in _localToWorld but not here.
        _lossyScale = Vector3::Scale(_parent->_lossyScale, _localScale);
    }
    else
    {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
}

Vector3 Transform::position() const
{
    UpdateWorld();
    return _localToWorld.GetPosition();
}

void Transform::SetPosition(Vector3 value)
{
    // Under an unrotated, unscaled parent at x 10, a world x of 12 is stored as 2.
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const
{
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion value)
{
    // Solves world = parent * local for local, hence the inverse on the left.
    SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const
{
    UpdateWorld();
    return _lossyScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    UpdateWorld();
    return _localToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

// Uses the rotation alone, so unlike TransformVector the length does not depend on scale.
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Translate(Vector3 translation, Space relativeTo)
{
    // The Self offset is rotated but not scaled: (0, 0, 1) moves one world unit even at scale 5.
    if (relativeTo == Space::Self)
        SetPosition(position() + TransformDirection(translation));
    else
        SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo)
{
    Quaternion turn = Quaternion::Euler(eulerAngles);
    // Multiplying on the right turns about the object's own axes, on the left about the world's;
    // the two orders give different results.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

} // namespace Engine
