#pragma once

// The engine's duration: a signed count of 100-nanosecond ticks, with the component, total, factory and text
// operations of the language's standard duration type. It is a std::chrono duration, so chrono durations
// (std::chrono::minutes(30)) convert to it and arithmetic and comparisons come with it.

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Engine
{

/// A duration in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

namespace TimeSpans
{

inline constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
inline constexpr int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
inline constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

/// The zero span.
inline constexpr TimeSpan Zero{0};
/// The longest negative span (-10675199.02:48:05.4775808).
inline constexpr TimeSpan MinValue{std::numeric_limits<int64_t>::min()};
/// The longest span (10675199.02:48:05.4775807).
inline constexpr TimeSpan MaxValue{std::numeric_limits<int64_t>::max()};

/// The span of exactly these ticks.
constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

/// Whole days (truncated toward zero).
int32_t Days(TimeSpan span);
/// Hours beyond the days (-23..23, the sign of the span).
int32_t Hours(TimeSpan span);
/// Minutes beyond the hours (-59..59).
int32_t Minutes(TimeSpan span);
/// Seconds beyond the minutes (-59..59).
int32_t Seconds(TimeSpan span);
/// Milliseconds beyond the seconds (-999..999).
int32_t Milliseconds(TimeSpan span);

/// The span in days, fraction included.
double TotalDays(TimeSpan span);
/// The span in hours.
double TotalHours(TimeSpan span);
/// The span in minutes.
double TotalMinutes(TimeSpan span);
/// The span in seconds.
double TotalSeconds(TimeSpan span);
/// The span in milliseconds.
double TotalMilliseconds(TimeSpan span);

/// A span of a floating-point count of units, rounded to the nearest whole millisecond (halves away from zero).
/// NaN throws ArgumentException; a span beyond the tick range (infinities included) throws OverflowException.
TimeSpan FromDays(double days);
/// FromDays for hours.
TimeSpan FromHours(double hours);
/// FromDays for minutes.
TimeSpan FromMinutes(double minutes);
/// FromDays for seconds.
TimeSpan FromSeconds(double seconds);
/// FromDays for milliseconds.
TimeSpan FromMilliseconds(double milliseconds);

/// The span of these components, each of any sign and size; a total beyond the tick range throws
/// ArgumentOutOfRangeException "TimeSpan overflowed because the duration is too long.".
TimeSpan FromComponents(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0);

/// The constant pattern [-][d.]hh:mm:ss[.fffffff]: the days only when there are whole days, the seven fraction
/// digits only when there is a part below one second ("1.02:03:04", "00:00:01.5000000", "-00:30:00").
std::string ToConstantString(TimeSpan span);

/// Parses the invariant duration forms: "[-]d", "[-][d.]h:mm[:ss[.f]]" and "[-]d:h:mm:ss[.f]", white space around
/// allowed, hours 0..23, minutes and seconds 0..59, one to seven fraction digits. False (result zero) for anything
/// else and for a span beyond the tick range.
bool TryParse(std::string_view text, TimeSpan& result);

} // namespace TimeSpans

} // namespace Engine
