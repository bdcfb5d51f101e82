/*
 * Builds, splits, prints and parses durations held as a signed 64-bit count of 100 ns ticks.
 * Floating-point counts share one helper that rounds to whole milliseconds, while integer
 * components are summed exactly and checked once. Parsing first reads an unsigned magnitude, then
 * applies the sign and checks the tick range. Printing works on an unsigned magnitude too, because
 * the minimum span has no positive twin.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/time/TextScanner.h"

namespace Engine::TimeSpans
{
namespace
{
constexpr const char* TOO_LONG = "TimeSpan overflowed because the duration is too long.";
constexpr int64_t MAX_DAYS = std::numeric_limits<int64_t>::max() / TICKS_PER_DAY;

TimeSpan FromUnits(double value, double millisecondsPerUnit)
{
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Half a millisecond is added away from zero and the cast below truncates: 0.5 becomes 1, -0.5
    // becomes -1 and 1.4999 stays 1.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0.0 ? 0.5 : -0.5);
    // The largest whole milliseconds a tick count holds; the comparison also refuses infinities.
    constexpr double LIMIT = static_cast<double>(std::numeric_limits<int64_t>::max() / TICKS_PER_MILLISECOND);
    // LIMIT is small enough for a double to hold exactly, so a value that passes cannot overflow
    // the multiplication.
    if (!(milliseconds <= LIMIT && milliseconds >= -LIMIT))
        throw OverflowException(TOO_LONG);
    return TimeSpan(static_cast<int64_t>(milliseconds) * TICKS_PER_MILLISECOND);
}

// Magnitude in ticks with the sign, checked against the tick range.
bool MakeSpan(bool negative, uint64_t magnitude, TimeSpan& result)
{
    constexpr uint64_t MAX_POSITIVE = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // A negative span may be one tick longer: 2^63 passes with the sign and becomes the minimum,
    // negated as unsigned because int64_t cannot hold it.
    if (magnitude > MAX_POSITIVE + (negative ? 1 : 0))
        return false;
    result = TimeSpan(negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

// The character after the first number decides its unit: days before '.', hours before ':', days
// when neither follows. Unread text is left for TryParse to refuse.
bool ParseBody(TextScanner& scanner, uint64_t& magnitude)
{
    int64_t first = 0;
    if (!scanner.TryExactDigits(1, 8, first))
        return false;
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    bool hasSeconds = false;
    if (scanner.TryChar('.'))
    {
        days = first;
        if (!scanner.TryExactDigits(1, 2, hours) || !scanner.TryChar(':') || !scanner.TryExactDigits(1, 2, minutes))
            return false;
        hasSeconds = scanner.TryChar(':');
        if (hasSeconds && !scanner.TryExactDigits(1, 2, seconds))
            return false;
    }
    else if (scanner.TryChar(':'))
    {
        hours = first;
        if (!scanner.TryExactDigits(1, 2, minutes))
            return false;
        hasSeconds = scanner.TryChar(':');
        if (hasSeconds)
        {
            if (!scanner.TryExactDigits(1, 2, seconds))
                return false;
            // One more colon shows that the first number was days, so the values move up one unit,
            // largest first so that none is overwritten before it is copied. "1:02:03:04" turns
            // from 1 h 2 min 3 s into 1 day 2 h 3 min, then reads 4 s.
            if (scanner.TryChar(':'))
            {
                // d:h:mm:ss
                days = hours;
                hours = minutes;
                minutes = seconds;
                if (!scanner.TryExactDigits(1, 2, seconds))
                    return false;
            }
        }
    }
    else
        days = first;
    // A fraction belongs to the seconds only.
    if (hasSeconds && scanner.TryChar('.') && !scanner.TryFractionTicks(fraction))
        return false;
    // The day limit, 10675199, keeps the unsigned sum below from wrapping: eight digits allow
    // 99999999 days, about 8.64e19 ticks, which is past 2^64. A sum that is only past the signed
    // range is refused by MakeSpan.
    if (days > MAX_DAYS || hours > 23 || minutes > 59 || seconds > 59)
        return false;
    magnitude = static_cast<uint64_t>(days) * TICKS_PER_DAY + static_cast<uint64_t>(hours) * TICKS_PER_HOUR +
                static_cast<uint64_t>(minutes) * TICKS_PER_MINUTE + static_cast<uint64_t>(seconds) * TICKS_PER_SECOND +
                static_cast<uint64_t>(fraction);
    return true;
}
} // namespace

// Division and % truncate toward zero, so a remainder keeps the span's sign: -90 minutes gives
// Hours -1 and Minutes -30.
int32_t Days(TimeSpan span) { return static_cast<int32_t>(span.count() / TICKS_PER_DAY); }
int32_t Hours(TimeSpan span) { return static_cast<int32_t>((span.count() / TICKS_PER_HOUR) % 24); }
int32_t Minutes(TimeSpan span) { return static_cast<int32_t>((span.count() / TICKS_PER_MINUTE) % 60); }
int32_t Seconds(TimeSpan span) { return static_cast<int32_t>((span.count() / TICKS_PER_SECOND) % 60); }
int32_t Milliseconds(TimeSpan span) { return static_cast<int32_t>((span.count() / TICKS_PER_MILLISECOND) % 1000); }

// The count becomes a double before the division, which keeps the fraction; beyond 2^53 ticks,
// about 28.5 years, the last ticks may be rounded.
double TotalDays(TimeSpan span) { return static_cast<double>(span.count()) / TICKS_PER_DAY; }
double TotalHours(TimeSpan span) { return static_cast<double>(span.count()) / TICKS_PER_HOUR; }
double TotalMinutes(TimeSpan span) { return static_cast<double>(span.count()) / TICKS_PER_MINUTE; }
double TotalSeconds(TimeSpan span) { return static_cast<double>(span.count()) / TICKS_PER_SECOND; }
double TotalMilliseconds(TimeSpan span) { return static_cast<double>(span.count()) / TICKS_PER_MILLISECOND; }

TimeSpan FromDays(double days) { return FromUnits(days, 86'400'000.0); }
TimeSpan FromHours(double hours) { return FromUnits(hours, 3'600'000.0); }
TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, 60'000.0); }
TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, 1'000.0); }
TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, 1.0); }

TimeSpan FromComponents(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds)
{
    // Each product of a 64-bit count and a tick factor fits 128 bits, and so does their sum.
    const __int128 ticks = static_cast<__int128>(days) * TICKS_PER_DAY + static_cast<__int128>(hours) * TICKS_PER_HOUR +
                           static_cast<__int128>(minutes) * TICKS_PER_MINUTE +
                           static_cast<__int128>(seconds) * TICKS_PER_SECOND +
                           static_cast<__int128>(milliseconds) * TICKS_PER_MILLISECOND;
    // Only the total is checked, so parts may cancel: 25 hours and -60 minutes give 24 hours.
    if (ticks > std::numeric_limits<int64_t>::max() || ticks < std::numeric_limits<int64_t>::min())
        throw ArgumentOutOfRangeException(TOO_LONG);
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::string ToConstantString(TimeSpan span)
{
    const int64_t ticks = span.count();
    const uint64_t magnitude = ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t days = magnitude / TICKS_PER_DAY;
    const uint64_t hours = magnitude / TICKS_PER_HOUR % 24;
    const uint64_t minutes = magnitude / TICKS_PER_MINUTE % 60;
    const uint64_t seconds = magnitude / TICKS_PER_SECOND % 60;
    // Ticks below one second, padded to seven digits when printed: 1500 ms leaves 5000000, and a
    // single tick is written as .0000001.
    const uint64_t fraction = magnitude % TICKS_PER_SECOND;
    std::string text = ticks < 0 ? "-" : "";
    if (days != 0)
        text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

bool TryParse(std::string_view text, TimeSpan& result)
{
    // Set first, so that each failing return below leaves zero whatever the caller passed in.
    result = Zero;
    TextScanner scanner(text);
    scanner.SkipWhiteSpace();
    const bool negative = scanner.TryChar('-');
    uint64_t magnitude = 0;
    if (!ParseBody(scanner, magnitude))
        return false;
    scanner.SkipWhiteSpace();
    // The end is tested before MakeSpan can write, so "1 2" fails with the result still zero.
    return scanner.AtEnd() && MakeSpan(negative, magnitude, result);
}

} // namespace Engine::TimeSpans
