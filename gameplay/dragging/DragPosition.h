#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/math/Vector2Int.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class ABaseGearDefinition;
class ASlotController;

/// Where a drag starts or ends.
enum class DragPositionType : int32_t
{
    None = 0,
    Grid = 1,
    Shop = 2,
    Trash = 3,
};

/// A drag's start or end: the kind of place and, for the grid, the cell.
class DragPosition
{
public:
    DragPosition() = default;
    DragPosition(DragPositionType type, Engine::Vector2Int position) : _Type(type), _Position(position) {}

    DragPositionType Type() const { return _Type; }
    Engine::Vector2Int Position() const { return _Position; }

    /// A grid slot gives its cell, a shop slot (Shop, 0,0), anything else or none (None, 0,0).
    static DragPosition GetDragFromSlot(const ASlotController* slot);
    static DragPosition GetTrashPosition() { return DragPosition(DragPositionType::Trash, {}); }

    /// Equal types and, for the grid only, equal cells.
    bool operator==(const DragPosition& other) const
    {
        return _Type == other._Type && (_Type != DragPositionType::Grid || _Position == other._Position);
    }
    /// Combines the type only, so equal positions hash alike.
    size_t Hash() const { return static_cast<size_t>(_Type); }

private:
    DragPositionType _Type = DragPositionType::None;
    Engine::Vector2Int _Position;
};

/// How a drag ended.
enum class DragResultType : int32_t
{
    Returned = 0,
    Placed = 1,
    Swapped = 2,
    Merged = 3,
    Sold = 4,
};

/// The outcome of one drag.
class DragResult
{
public:
    DragResult(DragResultType result, DragPosition sourcePosition, DragPosition targetPosition,
               Engine::Ptr<ABaseGearDefinition> draggedGear)
        : _result(result), _sourcePosition(sourcePosition), _targetPosition(targetPosition),
          _draggedGear(std::move(draggedGear))
    {
    }

    DragResultType Result() const { return _result; }
    DragPosition SourcePosition() const { return _sourcePosition; }
    DragPosition TargetPosition() const { return _targetPosition; }
    /// The dragged gear's definition as it was before a merge.
    const Engine::Ptr<ABaseGearDefinition>& DraggedGear() const { return _draggedGear; }

private:
    DragResultType _result;
    DragPosition _sourcePosition;
    DragPosition _targetPosition;
    Engine::Ptr<ABaseGearDefinition> _draggedGear;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::DragPositionType>
{
    static constexpr auto First = Cogfront::DragPositionType::None, Last = Cogfront::DragPositionType::Trash;
};
template <> struct Engine::EnumRange<Cogfront::DragResultType>
{
    static constexpr auto First = Cogfront::DragResultType::Returned, Last = Cogfront::DragResultType::Sold;
};
