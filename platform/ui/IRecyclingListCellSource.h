#pragma once

#include "platform/object/Object.h"

namespace Engine
{

class GameObject;
class RecyclingVerticalList;

/// What a recycling list shows when its cells come from several templates: how many cells, how long each is along
/// the list, and the cell object for an index, which the source takes from the list (`GetCellView` of a template)
/// and fills. The list asks only for the cells it shows.
class IRecyclingListCellSource
{
public:
    virtual ~IRecyclingListCellSource() = default;
    /// Number of cells (data index 0 is the first).
    virtual int GetNumberOfCells(RecyclingVerticalList& list) = 0;
    /// Length of the cell at `dataIndex` along the list (its height, or its width in a horizontal list).
    virtual float GetCellViewSize(RecyclingVerticalList& list, int dataIndex) = 0;
    /// The filled cell for `dataIndex`, taken from `list.GetCellView(template)`; null shows nothing there.
    virtual Ptr<GameObject> GetCellView(RecyclingVerticalList& list, int dataIndex) = 0;
};

} // namespace Engine
