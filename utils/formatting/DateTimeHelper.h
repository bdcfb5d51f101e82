#pragma once

// Time-span texts ("01d 02h 03m 04s", "1h 5s", "01:05:03") and Unix-epoch conversions.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace Vesk::Utils::Helpers
{

/// A duration in ticks of 100 ns: the engine's span (a span's Days, Hours, Minutes and Seconds are read from it).
using TimeSpan = Engine::TimeSpan;
/// A date-time as its clock value in ticks from 1970-01-01 00:00:00; no time-zone kind is attached, so
/// differences use the clock values as they stand.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

/// How ToFormattedString writes a span. Authored data stores the numbers.
enum class TimeDisplayFormat : int32_t
{
    Full = 0,
    RelevantValues = 1,
    HighestTwo = 2,
    HighestOne = 3,
    Digital = 4,
};

namespace DateTimeHelper
{

/// 1970-01-01 00:00:00.
inline constexpr DateTime EpochDateTime{};

/// Whole days of the span (truncated toward zero).
int32_t Days(TimeSpan span);
/// Hours of the span beyond its days (-23..23).
int32_t Hours(TimeSpan span);
/// Minutes beyond the hours (-59..59).
int32_t Minutes(TimeSpan span);
/// Seconds beyond the minutes (-59..59).
int32_t Seconds(TimeSpan span);

/// The span of a number of seconds, rounded to whole milliseconds (halves away from zero). NaN throws
/// ArgumentException, a span beyond the tick range throws OverflowException.
TimeSpan FromSeconds(double seconds);

/// "{days:D2}d{divider}{hours:D2}h{divider}{minutes:D2}m{divider}{seconds:D2}s".
std::string TimeSpanToString(TimeSpan span, std::string_view divider = {});
/// TimeSpanToString of seconds.
std::string TimeToString(float secs, std::string_view divider = {});
/// TimeSpanToString of seconds.
std::string TimeToString(double secs, std::string_view divider = {});
/// TimeSpanToString of ticks.
std::string TicksToString(int64_t ticks, std::string_view divider = {});

/// The parts that are not zero ("1h", "5s", ...) joined by the divider; the empty text for a zero span.
std::string TimeSpanToStringRelevantValues(TimeSpan span, std::string_view divider = {});
/// TimeSpanToStringRelevantValues of seconds.
std::string TimeToStringRelevantValues(float secs, std::string_view divider = {});
/// TimeSpanToStringRelevantValues of seconds.
std::string TimeToStringRelevantValues(double secs, std::string_view divider = {});
/// TimeSpanToStringRelevantValues of ticks.
std::string TicksToStringRelevantValues(int64_t ticks, std::string_view divider = {});

/// The two highest units from the first one present: "2d 03h", "1h 05m", "3m 07s", else "9s".
std::string TimeSpanToStringHighest2(TimeSpan span, std::string_view divider = {});
/// TimeSpanToStringHighest2 of seconds.
std::string TimeToStringHighest2(float secs, std::string_view divider = {});
/// TimeSpanToStringHighest2 of seconds.
std::string TimeToStringHighest2(double secs, std::string_view divider = {});
/// TimeSpanToStringHighest2 of ticks.
std::string TicksToStringHighest2(int64_t ticks, std::string_view divider = {});

/// The highest unit present: "2d", "1h", "3m", else "9s" (the divider is not used).
std::string TimeSpanToStringHighestOne(TimeSpan span, std::string_view divider = {});
/// TimeSpanToStringHighestOne of seconds.
std::string TimeToStringHighestOne(float secs, std::string_view divider = {});
/// TimeSpanToStringHighestOne of seconds.
std::string TimeToStringHighestOne(double secs, std::string_view divider = {});
/// TimeSpanToStringHighestOne of ticks.
std::string TicksToStringHighestOne(int64_t ticks, std::string_view divider = {});

/// "mm:ss", "hh:mm:ss" or "dd:hh:mm:ss" (hours written also when 0 once days are); "00:00" for no time left.
std::string TimeSpanToIntervalDigital(TimeSpan span, std::string_view divider = ":");
/// TimeSpanToIntervalDigital of seconds.
std::string TimeToIntervalDigital(float secs, std::string_view divider = ":");
/// TimeSpanToIntervalDigital of seconds.
std::string TimeToIntervalDigital(double secs, std::string_view divider = ":");
/// TimeSpanToIntervalDigital of ticks.
std::string TicksToIntervalDigital(int64_t ticks, std::string_view divider = ":");

/// The span in the chosen display format (Digital always uses ":"); other values throw ArgumentOutOfRangeException.
std::string ToFormattedString(TimeSpan span, TimeDisplayFormat format, std::string_view divider = {});

/// "mm:ss", or "hh:mm:ss" from one hour on; "00:00" for negative seconds.
std::string FormatTimeIntervalDigital(float secs);

/// The span from EpochDateTime to dateTime.
TimeSpan ToEpochTime(DateTime dateTime);
/// The span from EpochDateTime to dateTime.
TimeSpan TimeSpanSinceEpoch(DateTime dateTime);
/// Milliseconds since the epoch, truncated.
int64_t ToEpochTimeMilliseconds(DateTime dateTime);
/// Seconds since the epoch, truncated.
int64_t ToEpochTimeInSeconds(DateTime dateTime);
/// EpochDateTime plus epochTime milliseconds; ArgumentOutOfRangeException outside years 1 to 9999.
DateTime FromEpochTime(int64_t epochTime);

} // namespace DateTimeHelper

} // namespace Vesk::Utils::Helpers
