/*
 * Sizes a grid's cells from its rect and puts the children into them row by row. One horizontal
 * input pass does the work for both axes: it settles the row and column counts, then the cell
 * size, then sets each child's position and size. The counts and sizes go into the same members
 * that the setters and asset fields fill, so a computed value replaces an authored one and is what
 * the next pass starts from.
 */
#include "ui/widgets/layouts/FlexibleGridLayout.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::CustomUI
{

namespace
{
// Rounds up so that a part-filled row or column counts: 5 children over 2 columns give (5 + 1) / 2
// = 3 rows. The divisor must be positive.
int32_t CeilDivide(int32_t count, int32_t divisor) { return (count + divisor - 1) / divisor; }
} // namespace

// Needs at least one child, and a positive count on the fixed side; the caller checks both, as the
// divisions here do not.
void FlexibleGridLayout::WorkOutCells(int32_t childCount)
{
    if (m_FitType == FitType::Uniform || m_FitType == FitType::Width || m_FitType == FitType::Height)
    {
        m_ExpandToFitX = true;
        m_ExpandToFitY = true;
        // The smallest square that holds the children: 5 give ceil(2.24) = 3. `Width` then keeps
        // the 3 columns and trims the rows to 2.
        const auto side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(childCount))));
        m_Rows = side;
        m_Columns = side;
    }
    if (m_FitType == FitType::Width || m_FitType == FitType::FixedColumns)
        m_Rows = CeilDivide(childCount, m_Columns);
    if (m_FitType == FitType::Height || m_FitType == FitType::FixedRows)
        m_Columns = CeilDivide(childCount, m_Rows);

    const Engine::RectOffset& pad = padding();
    const float width = RectSize(0);
    const float height = RectSize(1);
    const auto columns = static_cast<float>(m_Columns);
    const auto rows = static_cast<float>(m_Rows);
    // A zero, negative or non-finite ratio is skipped, so the free side keeps its stored size
    // instead of becoming infinite or negative.
    const bool ratioUsable = std::isfinite(m_AspectRatio) && m_AspectRatio > 0.0f;
    auto fittedHeight = [&] {
        return height / rows - 2.0f * m_Spacing.y / rows - static_cast<float>(pad.top + pad.bottom) / rows;
    };
    if (m_ExpandToFitX)
    {
        // With both sides taken from the rect, no side is left for the ratio to set.
        if (m_ExpandToFitY)
            m_UseAspectRatio = false;
        m_CellWidth =
            width / columns - 2.0f * m_Spacing.x / columns - static_cast<float>(pad.left + pad.right) / columns;
        if (m_ExpandToFitY)
            m_CellHeight = fittedHeight();
        else if (m_UseAspectRatio && ratioUsable)
            m_CellHeight = m_CellWidth / m_AspectRatio;
    }
    else if (m_ExpandToFitY)
    {
        m_CellHeight = fittedHeight();
        if (m_UseAspectRatio && ratioUsable)
            m_CellWidth = m_CellHeight * m_AspectRatio;
    }
}

float FlexibleGridLayout::ChildX(int32_t column, int32_t inRow) const
{
    const Engine::RectOffset& pad = padding();
    const float width = RectSize(0);
    const float horizontal = GetAlignmentOnAxis(0);
    if (horizontal == 0.0f)
        return (m_Spacing.x + m_CellWidth) * static_cast<float>(column) + static_cast<float>(pad.left);
    // The middle of the padded width, moved back by half of this row's own children, so a short
    // last row is centred too: in a 300 wide grid of 100 wide cells a lone child starts at 150 -
    // 50 = 100.
    if (horizontal == 0.5f)
        return (width + static_cast<float>(pad.left - pad.right)) / 2.0f +
               (static_cast<float>(column) - static_cast<float>(inRow) / 2.0f) * (m_CellWidth + m_Spacing.x);
    return width - ((m_Spacing.x + m_CellWidth) * static_cast<float>(inRow - column) + static_cast<float>(pad.right));
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const std::vector<Engine::Ptr<Engine::RectTransform>>& children = rectChildren();
    const auto childCount = static_cast<int32_t>(children.size());
    // Without children, or with a fixed count of none, there is no cell to size: the grid keeps its last layout.
    if (childCount == 0 || (m_FitType == FitType::FixedRows && m_Rows <= 0) ||
        (m_FitType == FitType::FixedColumns && m_Columns <= 0))
        return;
    WorkOutCells(childCount);
    if (GetAlignmentOnAxis(1) != 0.0f && !_alignmentReported)
    {
        _alignmentReported = true;
        VDEBUG_LOG_WARNING(Core::LogHeader::For<FlexibleGridLayout>() + "Only upper child alignments are supported; '" +
                           Name() + "' is laid out top-aligned");
    }

    const Engine::RectOffset& pad = padding();
    for (int32_t index = 0; index < childCount; ++index)
    {
        const int32_t row = index / m_Columns;
        const int32_t column = index % m_Columns;
        // The last row may hold fewer: with 7 children in 3 columns, row 2 has min(3, 7 - 6) = 1.
        const int32_t inRow = std::min(m_Columns, childCount - row * m_Columns);
        const float x = ChildX(column, inRow);
        const float y = (m_Spacing.y + m_CellHeight) * static_cast<float>(row) + static_cast<float>(pad.top);
        Engine::RectTransform& child = *children[static_cast<size_t>(index)];
        SetChildAlongAxis(child, 0, x, m_CellWidth);
        SetChildAlongAxis(child, 1, y, m_CellHeight);
    }
}

void FlexibleGridLayout::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    LayoutGroup::ReadFields(fields, context);
    context.Read(fields, "_FitType", m_FitType, Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "_Rows", m_Rows);
    context.Read(fields, "_Columns", m_Columns);
    context.Read(fields, "_Spacing", m_Spacing);
    context.Read(fields, "_CellWidth", m_CellWidth);
    context.Read(fields, "_CellHeight", m_CellHeight);
    context.Read(fields, "_ExpandToFitX", m_ExpandToFitX);
    context.Read(fields, "_ExpandToFitY", m_ExpandToFitY);
    context.Read(fields, "_UseAspectRatio", m_UseAspectRatio);
    context.Read(fields, "_AspectRatio", m_AspectRatio);
}

} // namespace Vesk::CustomUI
