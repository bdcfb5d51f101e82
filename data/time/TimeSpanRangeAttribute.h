#pragma once

#include <string>
#include <utility>

#include "data/time/TimeUnit.h"

namespace Vesk::DataStructures
{

/// Tells the editor the allowed range of a span field by the names of the members that supply it (attach with
/// MemberAttribute); the running game does not read it.
class TimeSpanRangeAttribute
{
public:
    /// Only a maximum.
    explicit TimeSpanRangeAttribute(std::string maxGetter, bool inline_ = false,
                                    TimeUnit snappingUnit = TimeUnit::Seconds)
        : MaxGetter(std::move(maxGetter)), SnappingUnit(snappingUnit), Inline(inline_)
    {
    }
    /// A minimum and a maximum.
    TimeSpanRangeAttribute(std::string minGetter, std::string maxGetter, bool inline_ = false,
                           TimeUnit snappingUnit = TimeUnit::Seconds)
        : MinGetter(std::move(minGetter)), MaxGetter(std::move(maxGetter)), SnappingUnit(snappingUnit), Inline(inline_)
    {
    }

    /// Name of the member that supplies the minimum; empty for none.
    std::string MinGetter;
    /// Name of the member that supplies the maximum.
    std::string MaxGetter;
    /// The unit edited values snap to.
    TimeUnit SnappingUnit = TimeUnit::Seconds;
    /// Draw on one line.
    bool Inline = false;
    /// Name of a condition member under which the limits are not applied; empty for none.
    std::string DisableMinMaxIf;
};

} // namespace Vesk::DataStructures
