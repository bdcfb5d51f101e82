/*
 * Tells which season states count as active and turns a state into text.
 */
#include "liveops/seasons/SeasonState.h"

namespace Vesk::Seasonality
{

bool SeasonStateExtensions::IsActiveState(SeasonState state)
{
    return state == SeasonState::Announced || state == SeasonState::InProgress || state == SeasonState::Overtime;
}

std::string ToString(SeasonState state)
{
    // There is no default label, so compilers can warn about an enumerator without a case. A value
    // outside the enumeration, such as 9, leaves the switch and becomes "9".
    switch (state)
    {
    case SeasonState::Undefined:
        return "Undefined";
    case SeasonState::Upcoming:
        return "Upcoming";
    case SeasonState::Announced:
        return "Announced";
    case SeasonState::InProgress:
        return "InProgress";
    case SeasonState::Overtime:
        return "Overtime";
    case SeasonState::Ended:
        return "Ended";
    case SeasonState::Invalid:
        return "Invalid";
    }
    return std::to_string(static_cast<int32_t>(state));
}

} // namespace Vesk::Seasonality
