/*
 * Measures and places children that follow each other on one axis. CalcAlongAxis turns the
 * children's sizes into the group's totals, and SetChildrenAlongAxis reads the main axis totals
 * back to share out the size the group really got, so an axis must be measured before it is
 * placed. Both take their figures from GetChildSizes, which keeps the shares in step with the
 * totals.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const
{
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes{};
    if (controlSize)
    {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        // Equal minimum and preferred sizes keep an uncontrolled child out of the growing between
        // the two. Force-expand can still give it a larger cell, in which it is only aligned.
        sizes.min = child.rect().size()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    }
    // Raises the value to 1 but never lowers it: a child with flexible size 3 keeps it, and gets
    // three times the share of a child at 1.
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True on the axis across the flow: axis 1 for a row, axis 0 for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    for (const Ptr<RectTransform>& child : rectChildren())
    {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (alongOtherAxis)
        {
            // Across the flow children do not add up, so the group needs only the largest one plus
            // padding.
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        }
        else
        {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added spacing after each child, so the last one is taken off again. Minimums 30 and
    // 50 with spacing 10 and padding 20 give 20 + 40 + 60 - 10 = 110. Without children none was
    // added.
    if (!alongOtherAxis && !rectChildren().empty())
    {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Placement divides by preferred minus minimum, so preferred must not be the smaller one.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const float size = RectSize(axis);
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<Ptr<RectTransform>>& children = rectChildren();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

    if (alongOtherAxis)
    {
        const float innerSize = size - combinedPadding;
        for (const Ptr<RectTransform>& child : children)
        {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // The inner max keeps the upper bound from falling below the lower, which std::clamp
            // requires. In a group of 100 with inner size 80, a child with minimum 20 and
            // preferred 50 gets 50, or 80 when flexible; one with minimum 120 gets 120 and sticks
            // out.
            const float space =
                std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = GetStartOffset(axis, space);
            if (controlSize)
            {
                SetChildAlongAxis(*child, axis, start, space);
            }
            else
            {
                const float offsetInCell = (space - child->rect().size()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f)
    {
        // With nothing flexible to take the surplus, it stays empty and the alignment decides
        // where the children start. The total includes padding, which is taken off to leave the
        // length of the children and their spacing.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far between the children's minimum and preferred sizes the room allows (0 with no room to grow).
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With minimum 100, preferred 200 and size 150 the factor
    // is 0.5, so each child ends halfway between its own two sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    const size_t count = children.size();
    for (size_t step = 0; step < count; ++step)
    {
        // Reversing changes only which child is taken at each step; positions still run from the
        // left or top.
        RectTransform& child = *children[_reverseArrangement ? count - 1 - step : step];
        const ChildSizes sizes = GetChildSizes(child, axis);
        // A surplus of 60 over flexible sizes 1 and 2 gives a multiplier of 20, so the children
        // grow by 20 and 40 beyond their preferred sizes.
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleMultiplier;
        if (controlSize)
        {
            SetChildAlongAxis(child, axis, position, childSize);
        }
        else
        {
            const float offsetInCell = (childSize - child.rect().size()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, so an uncontrolled child in a larger
        // cell keeps the free room around it.
        position += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value)
{
    if (std::isfinite(value))
        SetProperty(_spacing, value);
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const Json& fields, AssetLoadContext& context)
{
    LayoutGroup::ReadFields(fields, context);
    // The local keeps a value that is not finite from replacing the current spacing.
    float spacing = _spacing;
    if (context.Read(fields, "spacing", spacing) && std::isfinite(spacing))
        _spacing = spacing;
    context.Read(fields, "childForceExpandWidth", _childForceExpandWidth);
    context.Read(fields, "childForceExpandHeight", _childForceExpandHeight);
    context.Read(fields, "childControlWidth", _childControlWidth);
    context.Read(fields, "childControlHeight", _childControlHeight);
    context.Read(fields, "reverseArrangement", _reverseArrangement);
}

} // namespace Engine
