#pragma once

#include <cstdint>
#include <string>

#include "platform/object/EnumRange.h"

namespace Vesk::Seasonality
{

/// Where a season stands on its own UTC timeline.
enum class SeasonState : int32_t
{
    /// New, never evaluated.
    Undefined = 0,
    /// Before the earliest start of the season or of any of its timed modules.
    Upcoming = 1,
    /// After that earliest start, before the season's own start.
    Announced = 2,
    /// Between the season's start and its end.
    InProgress = 3,
    /// After the season's end, before the latest end of any timed module.
    Overtime = 4,
    /// After everything.
    Ended = 5,
    /// No valid identifier or no definition.
    Invalid = 6,
};

namespace SeasonStateExtensions
{
/// True for Announced, InProgress and Overtime.
bool IsActiveState(SeasonState state);
} // namespace SeasonStateExtensions

/// The state's name ("InProgress"); the number for a value outside the enumeration.
std::string ToString(SeasonState state);

} // namespace Vesk::Seasonality

template <> struct Engine::EnumRange<Vesk::Seasonality::SeasonState>
{
    static constexpr auto First = Vesk::Seasonality::SeasonState::Undefined,
                          Last = Vesk::Seasonality::SeasonState::Invalid;
};
