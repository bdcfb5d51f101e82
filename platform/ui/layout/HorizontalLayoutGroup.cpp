/*
 * Runs the shared row-or-column layout with isVertical false, so children follow each other on
 * axis 0 and are sized and aligned separately on axis 1.
 */
#include "platform/ui/layout/HorizontalLayoutGroup.h"

namespace Engine
{

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

} // namespace Engine
