#pragma once

#include "data/time/TimeUnit.h"

namespace Vesk::DataStructures
{

/// Tells the editor the largest and smallest unit to show for a span field (attach with MemberAttribute); the
/// running game does not read it.
class TimeSpanDrawerSettingsAttribute
{
public:
    /// Days down to seconds.
    TimeSpanDrawerSettingsAttribute() = default;
    /// The given units.
    TimeSpanDrawerSettingsAttribute(TimeUnit highest, TimeUnit lowest) : HighestUnit(highest), LowestUnit(lowest) {}
    /// `highest` down to milliseconds when drawMilliseconds is set, else to seconds.
    TimeSpanDrawerSettingsAttribute(TimeUnit highest, bool drawMilliseconds)
        : HighestUnit(highest), LowestUnit(drawMilliseconds ? TimeUnit::Milliseconds : TimeUnit::Seconds)
    {
    }
    /// Days down to milliseconds when drawMilliseconds is set, else to seconds.
    explicit TimeSpanDrawerSettingsAttribute(bool drawMilliseconds)
        : TimeSpanDrawerSettingsAttribute(TimeUnit::Days, drawMilliseconds)
    {
    }

    /// The largest unit shown.
    TimeUnit HighestUnit = TimeUnit::Days;
    /// The smallest unit shown.
    TimeUnit LowestUnit = TimeUnit::Seconds;
};

} // namespace Vesk::DataStructures
