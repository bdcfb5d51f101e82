#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/ITimeSpanFormatter.h"

namespace Vesk::TimeFormatting
{

/// A unit of a time span.
enum class TimePart
{
    Days = 0,
    Hours = 1,
    Minutes = 2,
    Seconds = 3,
};

/// An authored format of the short text of a remaining or elapsed time.
class ATimeFormatter : public Engine::ScriptableObject, public Timer::ITimeSpanFormatter
{
public:
    /// The text of `timeSpan`.
    std::string Format(Engine::TimeSpan timeSpan) const override = 0;

protected:
    /// One unit: the number (at least one digit, or two with `leadingZero`), the suffix and the unit's text.
    static std::string FormatPart(int64_t value, bool leadingZero, const std::string& suffix,
                                  const std::string& unitText);
};

} // namespace Vesk::TimeFormatting
