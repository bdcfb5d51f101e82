#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Engine
{

/// Lays out children in one row or one column: `spacing` apart, in sibling order or reversed. On the main axis
/// each child gets its minimum size, growing towards its preferred size as room allows, then a share of what is
/// left by its flexible size; on the other axis it fills the inner space between its minimum and (when flexible)
/// the whole or else its preferred size. A child's sizes are its layout sizes where the group controls that axis
/// (`childControlWidth` / `childControlHeight`), else its current size, which the group keeps; force-expand counts
/// every child as flexible 1 at least. All switches default to off: children keep their sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    /// Space between neighbouring children.
    float spacing() const { return _spacing; }
    /// Sets the spacing (a value that is not finite is ignored).
    void SetSpacing(float value);
    /// Whether children share the width left over even without a flexible width.
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    /// Sets width force-expand.
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    /// Whether children share the height left over even without a flexible height.
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    /// Sets height force-expand.
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    /// Whether the group sets the children's widths.
    bool childControlWidth() const { return _childControlWidth; }
    /// Sets whether the group sets the children's widths.
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    /// Whether the group sets the children's heights.
    bool childControlHeight() const { return _childControlHeight; }
    /// Sets whether the group sets the children's heights.
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    /// Whether children are laid out from the last to the first.
    bool reverseArrangement() const { return _reverseArrangement; }
    /// Sets the reverse arrangement.
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

    /// Reads the group's fields, "spacing", "childForceExpandWidth", "childForceExpandHeight", "childControlWidth",
    /// "childControlHeight" and "reverseArrangement".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    /// Works out the group's sizes on `axis`; `isVertical` tells which axis children follow each other on.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places (and where controlled, sizes) the children on `axis`.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes
    {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _reverseArrangement = false;
};

} // namespace Engine
