#pragma once

#include <vector>

#include "platform/ui/layout/LayoutGroup.h"

namespace Engine
{

/// Lays out children like words in a text: left to right, `spacingX` apart, wrapping to a new row, `spacingY`
/// below, when the next child would pass the inner width (a child wider than the row gets a row of its own).
/// Each row sits by the horizontal part of the child alignment, the rows together by its vertical part, and in a
/// row each child by the vertical part within the row's height. Children keep their sizes unless the group
/// controls an axis, where they get their preferred size. The group's preferred width is all children in one row;
/// its height is that of the rows at its current width.
class FlowLayoutGroup final : public LayoutGroup
{
public:
    /// Horizontal space between neighbours in a row.
    float spacingX() const { return _spacingX; }
    /// Sets the horizontal spacing (a value that is not finite is ignored).
    void SetSpacingX(float value);
    /// Vertical space between rows.
    float spacingY() const { return _spacingY; }
    /// Sets the vertical spacing (a value that is not finite is ignored).
    void SetSpacingY(float value);
    /// Whether children get their preferred widths.
    bool childControlWidth() const { return _childControlWidth; }
    /// Sets whether children get their preferred widths.
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    /// Whether children get their preferred heights.
    bool childControlHeight() const { return _childControlHeight; }
    /// Sets whether children get their preferred heights.
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    /// Reads the group's fields, "spacingX", "spacingY", "childControlWidth" and "childControlHeight".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    struct Row
    {
        size_t first;
        size_t count;
        float width;
        float height;
    };
    float ChildSize(const RectTransform& child, int axis) const;
    // Splits the children into rows at the current inner width (kept in `_rows`, reused every pass).
    void BuildRows();
    float RowsHeight() const;

    float _spacingX = 0.0f;
    float _spacingY = 0.0f;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    std::vector<Row> _rows;
};

} // namespace Engine
