#pragma once

#include "platform/object/Object.h"

namespace Engine
{

class GameObject;
class RecyclingVerticalList;

/// What a recycling vertical list shows: how many rows, how tall each is, and what a row holds. The list asks only
/// for the rows it shows.
class IRecyclingListDataSource
{
public:
    virtual ~IRecyclingListDataSource() = default;
    /// Number of rows (data index 0 is the top row).
    virtual int GetRowCount(RecyclingVerticalList& list) = 0;
    /// Height of the row at `dataIndex`, in the content's units.
    virtual float GetRowHeight(RecyclingVerticalList& list, int dataIndex) = 0;
    /// Fills `row` (made from the list's row template, perhaps showing another index before) for `dataIndex`.
    virtual void SetRow(RecyclingVerticalList& list, const Ptr<GameObject>& row, int dataIndex) = 0;
};

} // namespace Engine
