#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/RectOffset.h"

namespace Engine
{

/// Base of components that lay out the child rectangles of their own: padding, child alignment, the children
/// taking part (active, with a UI rectangle, not ignoring layout), and the passes a subclass fills in. The group
/// is also a layout element: its sizes are what its children need. Custom groups override the four passes; the
/// base's horizontal input pass gathers the children and must run first.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup, public IAssetFieldReader
{
public:
    /// Space kept free inside the rectangle's edges.
    const RectOffset& padding() const { return _padding; }
    /// Sets the padding.
    void SetPadding(RectOffset padding);
    /// Where children sit when they do not fill the rectangle.
    TextAnchor childAlignment() const { return _childAlignment; }
    /// Sets the child alignment.
    void SetChildAlignment(TextAnchor alignment);

    /// Gathers the children taking part; subclasses then work out their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;

    float minWidth() const override { return _totalMin.x; }
    float preferredWidth() const override { return _totalPreferred.x; }
    float flexibleWidth() const override { return _totalFlexible.x; }
    float minHeight() const override { return _totalMin.y; }
    float preferredHeight() const override { return _totalPreferred.y; }
    float flexibleHeight() const override { return _totalFlexible.y; }
    int layoutPriority() const override { return 0; }

    /// Reads "padding" ({"left", "right", "top", "bottom"}) and "childAlignment".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// The children taking part, in sibling order, as gathered by the last horizontal input pass.
    const std::vector<Ptr<RectTransform>>& rectChildren() const { return _rectChildren; }
    /// Stores the group's own sizes on one axis (0 horizontal, 1 vertical).
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// The group's sizes on an axis as last stored.
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    /// 0, 0.5 or 1: how far along the free space children sit on an axis (vertically measured from the top).
    float GetAlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpaceWithoutPadding` starts on an axis, from the left or top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Places a child `position` from the left (axis 0) or top (axis 1) edge, keeping its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    /// Places and sizes a child on an axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    /// Size of the group's own rectangle on an axis.
    float RectSize(int axis) const;
    /// Queues the group's layout for rebuilding.
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    /// Stores `value` and marks the layout dirty when it differs.
    template <class T> void SetProperty(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Ptr<RectTransform>> _rectChildren;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
};

} // namespace Engine
