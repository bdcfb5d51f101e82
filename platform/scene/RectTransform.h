#pragma once

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Transform.h"

namespace Engine
{

/// A Transform laid out inside its parent's rectangle: anchors (fractions of the parent rectangle),
/// a pivot (fraction of its own rectangle) and the position of the pivot relative to the anchors.
/// Every change keeps the anchored positions of this rectangle and those below it. A RectTransform
/// without a RectTransform parent is sized by sizeDelta alone and anchored at its parent's origin.
/// Behaviours on an object whose rectangle changed size hear OnRectTransformDimensionsChange once the change
/// is complete (the rectangles below it included).
class RectTransform : public Transform
{
public:
    /// An axis of the rectangle.
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    /// An edge of the parent rectangle.
    enum class Edge
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    /// Lower-left anchor as a fraction of the parent rectangle.
    Vector2 anchorMin() const { return _anchorMin; }
    /// Sets the lower-left anchor.
    void SetAnchorMin(Vector2 value);
    /// Upper-right anchor as a fraction of the parent rectangle.
    Vector2 anchorMax() const { return _anchorMax; }
    /// Sets the upper-right anchor.
    void SetAnchorMax(Vector2 value);
    /// The point the rectangle turns and scales around, as a fraction of its own size.
    Vector2 pivot() const { return _pivot; }
    /// Sets the pivot.
    void SetPivot(Vector2 value);
    /// Position of the pivot relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    /// Sets the position of the pivot relative to the anchor reference point.
    void SetAnchoredPosition(Vector2 value);
    /// Size added to the distance between the anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    /// Sets the size added to the distance between the anchors.
    void SetSizeDelta(Vector2 value);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vector2 value);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of its parent on that edge's axis, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local space (its origin at the pivot).
    Rect rect() const;
    /// The rectangle this one is anchored in: the parent's rect, or for a root its own size.
    Rect parentRect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    /// Corners in world space, same order.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

private:
    Vector2 AnchorReference() const;
    RectTransform* RectParent() const;
    struct SavedLayout
    {
        RectTransform* rect;
        Vector2 anchored;
        Vector2 size;
    };
    template <class Change> void ChangeKeepingAnchoredPositions(Change change);
    void CollectAnchored(std::vector<SavedLayout>& saved);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
