#pragma once

#include <string>

namespace Vesk::InfoBubbles
{

/// Where a bubble sits relative to its target; also the state names of the bubble's arrow layout.
enum class InfoBubblePlacement
{
    TopMiddle = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomMiddle = 3,
    BottomLeft = 4,
    BottomRight = 5,
};

namespace InfoBubblePlacementExtensions
{

/// True for the placements above the target.
bool IsTop(InfoBubblePlacement placement);
/// True for the placements below the target.
bool IsBottom(InfoBubblePlacement placement);
/// The member's name, the arrow layout's state for it; an unknown value raises an argument-out-of-range error.
std::string ToString(InfoBubblePlacement placement);

} // namespace InfoBubblePlacementExtensions

} // namespace Vesk::InfoBubbles
