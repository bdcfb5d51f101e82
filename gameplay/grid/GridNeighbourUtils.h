#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vector2Int.h"
#include "platform/object/EnumRange.h"

namespace Cogfront
{

/// The four neighbours of a cell, in the order a source gear's marker passes them turning clockwise.
enum class GridNeighbourDirection : int32_t
{
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
};

/// The sense a gear turns in its slot: (x + y) mod 2, so meshed neighbours turn in opposite senses.
enum class RotationDirection : int32_t
{
    Clockwise = 0,
    CounterClockwise = 1,
};

namespace GridNeighbourUtils
{

/// The cell offsets of the directions, indexed by `GridNeighbourDirection` (increasing y is up).
inline constexpr std::array<Engine::Vector2Int, 4> GRID_NEIGHBOUR_OFFSET_COORDS{
    Engine::Vector2Int(0, 1), Engine::Vector2Int(1, 0), Engine::Vector2Int(0, -1), Engine::Vector2Int(-1, 0)};

/// The checkerboard sense of the cell at `position` (a negative coordinate counts by its parity).
inline RotationDirection RotationDirectionOf(Engine::Vector2Int position)
{
    return ((position.x + position.y) % 2) != 0 ? RotationDirection::CounterClockwise : RotationDirection::Clockwise;
}

/// "Clockwise" or "CounterClockwise": the state names of a direction display.
const char* RotationDirectionName(RotationDirection direction);

} // namespace GridNeighbourUtils

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::GridNeighbourDirection>
{
    static constexpr auto First = Cogfront::GridNeighbourDirection::Top, Last = Cogfront::GridNeighbourDirection::Left;
};
template <> struct Engine::EnumRange<Cogfront::RotationDirection>
{
    static constexpr auto First = Cogfront::RotationDirection::Clockwise,
                          Last = Cogfront::RotationDirection::CounterClockwise;
};
