/*
 * Names a rotation sense for display; values other than `CounterClockwise` read as "Clockwise".
 */
#include "gameplay/grid/GridNeighbourUtils.h"

namespace Cogfront::GridNeighbourUtils
{

const char* RotationDirectionName(RotationDirection direction)
{
    return direction == RotationDirection::CounterClockwise ? "CounterClockwise" : "Clockwise";
}

} // namespace Cogfront::GridNeighbourUtils
