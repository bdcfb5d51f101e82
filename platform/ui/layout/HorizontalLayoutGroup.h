#pragma once

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Lays out its children in one row, left to right (see HorizontalOrVerticalLayoutGroup).
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Engine
