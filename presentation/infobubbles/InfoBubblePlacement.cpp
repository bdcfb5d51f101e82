/*
 * Sorts bubble placements into those above and those below the target, and turns each into the
 * state name for the bubble's arrow layout. IsTop and IsBottom together cover the six members
 * without overlap, so a value outside the enum belongs to neither group.
 */
#include "presentation/infobubbles/InfoBubblePlacement.h"

#include "ui/EnumArguments.h"

namespace Vesk::InfoBubbles::InfoBubblePlacementExtensions
{

bool IsTop(InfoBubblePlacement placement)
{
    return placement == InfoBubblePlacement::TopMiddle || placement == InfoBubblePlacement::TopLeft ||
           placement == InfoBubblePlacement::TopRight;
}

bool IsBottom(InfoBubblePlacement placement)
{
    return placement == InfoBubblePlacement::BottomMiddle || placement == InfoBubblePlacement::BottomLeft ||
           placement == InfoBubblePlacement::BottomRight;
}

std::string ToString(InfoBubblePlacement placement)
{
    switch (placement)
    {
    case InfoBubblePlacement::TopMiddle:
        return "TopMiddle";
    case InfoBubblePlacement::TopLeft:
        return "TopLeft";
    case InfoBubblePlacement::TopRight:
        return "TopRight";
    case InfoBubblePlacement::BottomMiddle:
        return "BottomMiddle";
    case InfoBubblePlacement::BottomLeft:
        return "BottomLeft";
    case InfoBubblePlacement::BottomRight:
        return "BottomRight";
    }
    // Each member returns inside the switch, so only a number cast to the enum from outside its
    // range, such as 6, gets this far.
    UI::EnumArguments::ThrowOutOfRange("placement", static_cast<int64_t>(placement));
}

} // namespace Vesk::InfoBubbles::InfoBubblePlacementExtensions
