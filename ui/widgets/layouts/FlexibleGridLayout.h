#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/object/EnumRange.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Vesk::CustomUI
{

/// How a flexible grid picks its rows and columns.
enum class FitType : int32_t
{
    /// As many rows as columns, the cells filling the rect.
    Uniform = 0,
    /// A square count, rows trimmed to the children; cells fill the rect.
    Width = 1,
    /// A square count, columns trimmed to the children; cells fill the rect.
    Height = 2,
    /// The set number of rows.
    FixedRows = 3,
    /// The set number of columns.
    FixedColumns = 4,
};

/// A grid whose cell size follows its rect: the children fill rows left to right, top to bottom. It works on the
/// toolkit's horizontal input pass; the other passes do nothing. Only upper child alignments are laid out: a middle
/// or lower one is reported once and laid out as upper.
class FlexibleGridLayout : public Engine::LayoutGroup
{
public:
    FitType GetFitType() const { return m_FitType; }
    void SetFitType(FitType value) { SetProperty(m_FitType, value); }
    /// Rows: set for `FixedRows`, worked out by the other fit types.
    int32_t Rows() const { return m_Rows; }
    void SetRows(int32_t value) { SetProperty(m_Rows, value); }
    /// Columns: set for `FixedColumns`, worked out by the other fit types.
    int32_t Columns() const { return m_Columns; }
    void SetColumns(int32_t value) { SetProperty(m_Columns, value); }
    /// Space between neighbouring cells.
    Engine::Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Engine::Vector2 value) { SetProperty(m_Spacing, value); }
    /// Cell width: set when not expanding in x, else worked out.
    float CellWidth() const { return m_CellWidth; }
    void SetCellWidth(float value) { SetProperty(m_CellWidth, value); }
    /// Cell height: set when not expanding in y, else worked out.
    float CellHeight() const { return m_CellHeight; }
    void SetCellHeight(float value) { SetProperty(m_CellHeight, value); }
    /// True to widen the cells to the rect.
    bool ExpandToFitX() const { return m_ExpandToFitX; }
    void SetExpandToFitX(bool value) { SetProperty(m_ExpandToFitX, value); }
    /// True to heighten the cells to the rect.
    bool ExpandToFitY() const { return m_ExpandToFitY; }
    void SetExpandToFitY(bool value) { SetProperty(m_ExpandToFitY, value); }
    /// True to derive the free side of a cell from the other by the aspect ratio.
    bool UseAspectRatio() const { return m_UseAspectRatio; }
    void SetUseAspectRatio(bool value) { SetProperty(m_UseAspectRatio, value); }
    /// Width over height of a cell (default 1).
    float AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float value) { SetProperty(m_AspectRatio, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    /// Reads the group's fields and "_FitType", "_Rows", "_Columns", "_Spacing", "_CellWidth", "_CellHeight",
    /// "_ExpandToFitX", "_ExpandToFitY", "_UseAspectRatio", "_AspectRatio".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void WorkOutCells(int32_t childCount);
    float ChildX(int32_t column, int32_t inRow) const;

    FitType m_FitType = FitType::Uniform;
    int32_t m_Rows = 0;
    int32_t m_Columns = 0;
    Engine::Vector2 m_Spacing;
    float m_CellWidth = 0.0f;
    float m_CellHeight = 0.0f;
    bool m_ExpandToFitX = false;
    bool m_ExpandToFitY = false;
    bool m_UseAspectRatio = false;
    float m_AspectRatio = 1.0f;
    bool _alignmentReported = false;
};

} // namespace Vesk::CustomUI

template <> struct Engine::EnumRange<Vesk::CustomUI::FitType>
{
    static constexpr Vesk::CustomUI::FitType First = Vesk::CustomUI::FitType::Uniform;
    static constexpr Vesk::CustomUI::FitType Last = Vesk::CustomUI::FitType::FixedColumns;
};
