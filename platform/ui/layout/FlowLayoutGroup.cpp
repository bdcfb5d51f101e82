/*
 * Wraps children into rows, then reports the group's sizes and places the children from those
 * rows. The width input needs no rows, but the height input and both placement methods split them
 * again, because the group's width or a child's size may have changed in between. A row holds
 * indexes into rectChildren(), so it is good only as long as that list stays the same.
 */
#include "platform/ui/layout/FlowLayoutGroup.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Float sums of the same widths differ in their last bits; a row that fits exactly must not wrap.
constexpr float kFitTolerance = 0.001f;
} // namespace

void FlowLayoutGroup::SetSpacingX(float value)
{
    if (std::isfinite(value))
        SetProperty(_spacingX, value);
}

void FlowLayoutGroup::SetSpacingY(float value)
{
    if (std::isfinite(value))
        SetProperty(_spacingY, value);
}

float FlowLayoutGroup::ChildSize(const RectTransform& child, int axis) const
{
    const bool controlled = axis == 0 ? _childControlWidth : _childControlHeight;
    return controlled ? LayoutUtility::GetPreferredSize(child, axis) : child.rect().size()[axis];
}

// Fills rows greedily in child order. With inner width 100, spacing 10 and widths 40, 50 and 30,
// the first row takes 40 + 10 + 50 = 100, and the third child, which would bring it to 140, starts
// a second row of width 30.
void FlowLayoutGroup::BuildRows()
{
    _rows.clear();
    const float innerWidth = RectSize(0) - static_cast<float>(padding().horizontal());
    const std::vector<Ptr<RectTransform>>& children = rectChildren();
    for (size_t index = 0; index < children.size(); ++index)
    {
        const float width = ChildSize(*children[index], 0);
        const float height = ChildSize(*children[index], 1);
        if (!_rows.empty())
        {
            Row& row = _rows.back();
            if (row.width + _spacingX + width <= innerWidth + kFitTolerance)
            {
                row.width += _spacingX + width;
                row.height = std::max(row.height, height);
                ++row.count;
                continue;
            }
        }
        // The first child and each one that does not fit open a row with no width test, so no
        // child is dropped and no row is empty.
        _rows.push_back(Row{index, 1, width, height});
    }
}

float FlowLayoutGroup::RowsHeight() const
{
    float height = 0.0f;
    for (const Row& row : _rows)
        height += row.height;
    // Spacing counts only between rows: heights 20 and 30 with spacing 5 give 55. With no rows,
    // the unsigned size() - 1 would wrap to a huge number.
    if (!_rows.empty())
        height += _spacingY * static_cast<float>(_rows.size() - 1);
    return height;
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const float paddingWidth = static_cast<float>(padding().horizontal());
    float widest = 0.0f;
    float oneRow = 0.0f;
    for (const Ptr<RectTransform>& child : rectChildren())
    {
        const float width = ChildSize(*child, 0);
        widest = std::max(widest, width);
        oneRow += width;
    }
    if (!rectChildren().empty())
        oneRow += _spacingX * static_cast<float>(rectChildren().size() - 1);
    // The minimum is the widest child, as wrapping can go down to one child a row. Widths 40, 50
    // and 30 with spacing 10 and no padding give a minimum of 50 and a preferred width of 140.
    SetLayoutInputForAxis(widest + paddingWidth, oneRow + paddingWidth, 0.0f, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical()
{
    BuildRows();
    const float height = RowsHeight() + static_cast<float>(padding().vertical());
    // Minimum and preferred height are the same, since the rows follow from the current width. The
    // result is right only once that width is settled.
    SetLayoutInputForAxis(height, height, 0.0f, 1);
}

void FlowLayoutGroup::SetLayoutHorizontal()
{
    BuildRows();
    const std::vector<Ptr<RectTransform>>& children = rectChildren();
    for (const Row& row : _rows)
    {
        // Each row is aligned by its own width, so a short last row can start further in than a
        // full one above it.
        float x = GetStartOffset(0, row.width);
        for (size_t index = row.first; index < row.first + row.count; ++index)
        {
            RectTransform& child = *children[index];
            const float width = ChildSize(child, 0);
            if (_childControlWidth)
                SetChildAlongAxis(child, 0, x, width);
            else
                SetChildAlongAxis(child, 0, x);
            x += width + _spacingX;
        }
    }
}

void FlowLayoutGroup::SetLayoutVertical()
{
    BuildRows();
    const std::vector<Ptr<RectTransform>>& children = rectChildren();
    const float alignment = GetAlignmentOnAxis(1);
    // The rows are aligned as one block; after that, y only steps down from row to row.
    float y = GetStartOffset(1, RowsHeight());
    for (const Row& row : _rows)
    {
        for (size_t index = row.first; index < row.first + row.count; ++index)
        {
            RectTransform& child = *children[index];
            const float height = ChildSize(child, 1);
            // Shares out the height the child leaves free in its row: a child 20 high in a row of
            // 30 moves down by 5 at alignment 0.5.
            const float offsetInRow = (row.height - height) * alignment;
            if (_childControlHeight)
                SetChildAlongAxis(child, 1, y + offsetInRow, height);
            else
                SetChildAlongAxis(child, 1, y + offsetInRow);
        }
        y += row.height + _spacingY;
    }
}

void FlowLayoutGroup::ReadFields(const Json& fields, AssetLoadContext& context)
{
    LayoutGroup::ReadFields(fields, context);
    // Reading into a local first means a value that is not finite leaves the earlier spacing in
    // place.
    float spacing = _spacingX;
    if (context.Read(fields, "spacingX", spacing) && std::isfinite(spacing))
        _spacingX = spacing;
    spacing = _spacingY;
    if (context.Read(fields, "spacingY", spacing) && std::isfinite(spacing))
        _spacingY = spacing;
    context.Read(fields, "childControlWidth", _childControlWidth);
    context.Read(fields, "childControlHeight", _childControlHeight);
}

} // namespace Engine
