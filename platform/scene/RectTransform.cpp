/*
 * Computes a rectangle from its parent's rectangle, the anchors, the pivot and the size delta, and
 * turns anchored positions into local ones. Sizes are not cached: rect() walks up the parent chain
 * at each call. Only the local position is stored, so a change to anchors, pivot or size goes
 * through ChangeKeepingAnchoredPositions, which saves the anchored positions of the subtree,
 * applies the change and rewrites the local positions.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneAccess.h"

namespace Engine
{

// Null for a missing parent and for a parent with a plain Transform; the layout code treats both
// as a root.
RectTransform* RectTransform::RectParent() const { return dynamic_cast<RectTransform*>(parentRaw()); }

Rect RectTransform::parentRect() const
{
    if (RectTransform* parent = RectParent())
        return parent->rect();
    return Rect(Vector2::Scale(-_pivot, _sizeDelta), _sizeDelta);
}

Rect RectTransform::rect() const
{
    Vector2 size = _sizeDelta;
    if (RectTransform* parent = RectParent())
        size = Vector2::Scale(parent->rect().size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect(Vector2::Scale(-_pivot, size), size);
}

Vector2 RectTransform::AnchorReference() const
{
    RectTransform* parent = RectParent();
    if (parent == nullptr)
        return Vector2::zero();
    Rect area = parent->rect();
    // area.min() is measured from the parent's pivot. For a parent 400 wide with pivot 0.5 it is
    // -200, so anchors 0.25 and 0.75 lie at -100 and 100; this rectangle's own pivot then picks
    // the point between them.
    Vector2 anchorMinPoint = area.min() + Vector2::Scale(area.size(), _anchorMin);
    Vector2 anchorMaxPoint = area.min() + Vector2::Scale(area.size(), _anchorMax);
    return anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, _pivot);
}

Vector2 RectTransform::anchoredPosition() const
{
    Vector3 local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Vector2 position = AnchorReference() + value;
    SetLocalPosition(Vector3(position.x, position.y, localPosition().z));
}

void RectTransform::CollectAnchored(std::vector<SavedLayout>& saved)
{
    saved.push_back(SavedLayout{this, anchoredPosition(), rect().size()});
    // A child with a plain Transform ends the descent: a RectTransform below it counts as a root,
    // so its layout does not depend on this one.
    for (const Ptr<GameObject>& child : childObjects())
        if (auto* childRect = dynamic_cast<RectTransform*>(child->transformRaw()))
            childRect->CollectAnchored(saved);
}

template <class Change> void RectTransform::ChangeKeepingAnchoredPositions(Change change)
{
    std::vector<SavedLayout> saved;
    CollectAnchored(saved);
    change();
    // Holds owning pointers, so the objects stay in memory even if a listener destroys one of
    // them.
    std::vector<Ptr<GameObject>> resized;
    for (const SavedLayout& entry : saved)
    {
        // The reference point may have moved with the change, so the saved offset is added to the
        // new one.
        Vector2 position = entry.rect->AnchorReference() + entry.anchored;
        entry.rect->SetLocalPositionRaw(Vector3(position.x, position.y, entry.rect->localPosition().z));
        if (entry.rect->rect().size() != entry.size && entry.rect->gameObjectRaw() != nullptr)
            resized.push_back(
                std::static_pointer_cast<GameObject>(entry.rect->gameObjectRaw()->weak_from_this().lock()));
    }
    // Told only once every rectangle is in place: a listener may read or change any of them.
    for (const Ptr<GameObject>& object : resized)
        SceneAccess::NotifyRectDimensionsChanged(*object);
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    ChangeKeepingAnchoredPositions([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    ChangeKeepingAnchoredPositions([&] { _anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value)
{
    ChangeKeepingAnchoredPositions([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    ChangeKeepingAnchoredPositions([&] { _sizeDelta = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moving the corner by `offset` shrinks the size by as much and shifts the pivot by its share.
    // With anchored 10, size delta 100 and pivot 0.5, offsetMin is -40; setting -20 gives size 80
    // and anchored 20, and offsetMax stays 60.
    Vector2 offset = value - offsetMin();
    Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 offset = value - offsetMax();
    Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, _pivot);
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int index = static_cast<int>(axis);
    Vector2 parentSize = RectParent() ? RectParent()->rect().size() : Vector2::zero();
    Vector2 delta = _sizeDelta;
    // Subtracts the part the anchors already supply: for a parent 400 wide and anchors 0.25 to
    // 0.75, size 300 gives a delta of 100 and size 150 gives -50.
    delta[index] = size - parentSize[index] * (_anchorMax[index] - _anchorMin[index]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int index = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    // Both anchors meet on the edge, so the parent adds nothing to the size and the delta is the
    // full length. The three writes share one change, so listeners hear of it once. The other axis
    // is untouched.
    ChangeKeepingAnchoredPositions([&] {
        _anchorMin[index] = anchor;
        _anchorMax[index] = anchor;
        _sizeDelta[index] = size;
    });
    Vector2 anchored = anchoredPosition();
    // The pivot lies inward from the edge, which is negative for a far edge. With inset 10, size
    // 50 and pivot 0.5 this gives 35 for Left and -35 for Right.
    anchored[index] = farEdge ? -inset - size * (1.0f - _pivot[index]) : inset + size * _pivot[index];
    SetAnchoredPosition(anchored);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const
{
    Rect area = rect();
    corners[0] = Vector3(area.xMin(), area.yMin(), 0.0f);
    corners[1] = Vector3(area.xMin(), area.yMax(), 0.0f);
    corners[2] = Vector3(area.xMax(), area.yMax(), 0.0f);
    corners[3] = Vector3(area.xMax(), area.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const
{
    GetLocalCorners(corners);
    Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
}

} // namespace Engine
