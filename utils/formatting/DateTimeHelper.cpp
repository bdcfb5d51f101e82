/*
 * Writes time spans as text in five styles and converts date-times to and from Unix time. Each
 * style has one function that works on a TimeSpan; its variants for float seconds, double seconds
 * and ticks go through Written, which first turns the amount into a span with SpanOf.
 * ToFormattedString picks a style at run time. FormatTimeIntervalDigital stands apart: it does its
 * own arithmetic on float seconds and has no days part.
 */
#include "utils/formatting/DateTimeHelper.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumericConversion.h"
#include "platform/time/TimeSpan.h"
#include "utils/math/OutOfRange.h"

namespace Vesk::Utils::Helpers::DateTimeHelper
{
namespace
{
using Engine::TimeSpans::TICKS_PER_MILLISECOND;
using Engine::TimeSpans::TICKS_PER_SECOND;
// The range of a date-time relative to 1970: 0001-01-01 up to the end of 9999-12-31.
constexpr int64_t MIN_EPOCH_TICKS = -621'355'968'000'000'000;
// The last allowed tick, inclusive: 253,402,300,800 seconds of 10,000,000 ticks each, less one.
constexpr int64_t MAX_EPOCH_TICKS = 2'534'023'007'999'999'999;

// Pads to at least two digits and never cuts: 5 gives "05", 120 stays "120".
std::string D2(int32_t value) { return Engine::FormatInvariant(value, "D2"); }
std::string D1(int32_t value) { return Engine::FormatInvariant(value, "D1"); }

// The span of an amount of time given in seconds (float or double) or in ticks.
TimeSpan SpanOf(float secs) { return FromSeconds(static_cast<double>(secs)); }
TimeSpan SpanOf(double secs) { return FromSeconds(secs); }
// The argument type decides the unit: an int64_t means ticks of 100 ns, so 50,000,000 is 5 s,
// while a float or double means seconds. Ticks also skip the rounding to milliseconds that
// FromSeconds applies.
TimeSpan SpanOf(int64_t ticks) { return Engine::TimeSpans::FromTicks(ticks); }

using SpanFormat = std::string (*)(TimeSpan, std::string_view);

// An amount of time written by one of the span forms: the seconds and ticks forms of each are this.
template <SpanFormat format, class Amount> std::string Written(Amount amount, std::string_view divider)
{
    // The type of amount selects the SpanOf overload; the style is a template argument, so each
    // pairing is fixed at compile time.
    return format(SpanOf(amount), divider);
}
} // namespace

// The engine's span operations, under the names this helper has always offered.
int32_t Days(TimeSpan span) { return Engine::TimeSpans::Days(span); }
int32_t Hours(TimeSpan span) { return Engine::TimeSpans::Hours(span); }
int32_t Minutes(TimeSpan span) { return Engine::TimeSpans::Minutes(span); }
int32_t Seconds(TimeSpan span) { return Engine::TimeSpans::Seconds(span); }
TimeSpan FromSeconds(double seconds) { return Engine::TimeSpans::FromSeconds(seconds); }

// Writes all four units, zero or not. With a " " divider, 93,784 s is 1 day, 2 hours, 3 minutes
// and 4 seconds and gives "01d 02h 03m 04s".
std::string TimeSpanToString(TimeSpan span, std::string_view divider)
{
    std::string text = D2(Days(span));
    text.append("d").append(divider).append(D2(Hours(span)));
    text.append("h").append(divider).append(D2(Minutes(span)));
    text.append("m").append(divider).append(D2(Seconds(span))).append("s");
    return text;
}
std::string TimeToString(float secs, std::string_view divider) { return Written<TimeSpanToString>(secs, divider); }
std::string TimeToString(double secs, std::string_view divider) { return Written<TimeSpanToString>(secs, divider); }
std::string TicksToString(int64_t ticks, std::string_view divider) { return Written<TimeSpanToString>(ticks, divider); }

std::string TimeSpanToStringRelevantValues(TimeSpan span, std::string_view divider)
{
    std::string text;
    // Puts the divider before every part but the first, so skipped units leave no leading, doubled
    // or trailing divider.
    const auto appendPart = [&](const std::string& part) {
        if (!text.empty())
            text.append(divider);
        text.append(part);
    };
    // Every unit is tested by itself, so gaps close up: 3,605 s with a " " divider gives "1h 5s".
    // The parts of a negative span are never above zero, so it gives the empty text, as zero does.
    if (Days(span) > 0)
        appendPart(D1(Days(span)) + "d");
    if (Hours(span) >= 1)
        appendPart(D1(Hours(span)) + "h");
    if (Minutes(span) > 0)
        appendPart(D1(Minutes(span)) + "m");
    if (Seconds(span) > 0)
        appendPart(std::to_string(Seconds(span)) + "s");
    return text;
}
std::string TimeToStringRelevantValues(float secs, std::string_view divider)
{
    return Written<TimeSpanToStringRelevantValues>(secs, divider);
}
std::string TimeToStringRelevantValues(double secs, std::string_view divider)
{
    return Written<TimeSpanToStringRelevantValues>(secs, divider);
}
std::string TicksToStringRelevantValues(int64_t ticks, std::string_view divider)
{
    return Written<TimeSpanToStringRelevantValues>(ticks, divider);
}

std::string TimeSpanToStringHighest2(TimeSpan span, std::string_view divider)
{
    // The first unit present decides the pair, and the second is written even when it is zero:
    // 3,600 s with a " " divider gives "1h 00m". Lower units are dropped, not rounded in.
    if (Days(span) >= 1)
        return D1(Days(span)) + "d" + std::string(divider) + D2(Hours(span)) + "h";
    if (Hours(span) >= 1)
        return D1(Hours(span)) + "h" + std::string(divider) + D2(Minutes(span)) + "m";
    if (Minutes(span) >= 1)
        return D1(Minutes(span)) + "m" + std::string(divider) + D2(Seconds(span)) + "s";
    // Below one minute there is no second unit; zero gives "0s".
    return std::to_string(Seconds(span)) + "s";
}
std::string TimeToStringHighest2(float secs, std::string_view divider)
{
    return Written<TimeSpanToStringHighest2>(secs, divider);
}
std::string TimeToStringHighest2(double secs, std::string_view divider)
{
    return Written<TimeSpanToStringHighest2>(secs, divider);
}
std::string TicksToStringHighest2(int64_t ticks, std::string_view divider)
{
    return Written<TimeSpanToStringHighest2>(ticks, divider);
}

// The unused divider stays in the signature so that the function matches SpanFormat and can be
// passed to Written.
std::string TimeSpanToStringHighestOne(TimeSpan span, std::string_view /*divider*/)
{
    // Cuts instead of rounding: 172,799 s, one second short of two days, gives "1d".
    if (Days(span) >= 1)
        return D1(Days(span)) + "d";
    if (Hours(span) >= 1)
        return D1(Hours(span)) + "h";
    if (Minutes(span) >= 1)
        return D1(Minutes(span)) + "m";
    return std::to_string(Seconds(span)) + "s";
}
std::string TimeToStringHighestOne(float secs, std::string_view divider)
{
    return Written<TimeSpanToStringHighestOne>(secs, divider);
}
std::string TimeToStringHighestOne(double secs, std::string_view divider)
{
    return Written<TimeSpanToStringHighestOne>(secs, divider);
}
std::string TicksToStringHighestOne(int64_t ticks, std::string_view divider)
{
    return Written<TimeSpanToStringHighestOne>(ticks, divider);
}

std::string TimeSpanToIntervalDigital(TimeSpan span, std::string_view divider)
{
    // Zero and negative spans end here, so no part written below can be negative.
    if (span.count() <= 0)
        return "00:00";
    std::string text;
    const bool writeDays = Days(span) > 0;
    // Hours are written whenever days are, so 1 d 0 h 5 m 3 s cannot read as 1 h 5 m 3 s.
    const bool writeHours = writeDays || Hours(span) >= 1;
    if (writeDays)
        text.append(D2(Days(span)));
    if (writeHours)
    {
        if (writeDays)
            text.append(divider);
        text.append(D2(Hours(span)));
    }
    // Minutes and seconds are always written; they need a divider in front only if days or hours
    // came before. 86,703 s gives "01:00:05:03", 65 s gives "01:05".
    if (writeDays || writeHours)
        text.append(divider);
    text.append(D2(Minutes(span))).append(divider).append(D2(Seconds(span)));
    return text;
}
std::string TimeToIntervalDigital(float secs, std::string_view divider)
{
    return Written<TimeSpanToIntervalDigital>(secs, divider);
}
std::string TimeToIntervalDigital(double secs, std::string_view divider)
{
    return Written<TimeSpanToIntervalDigital>(secs, divider);
}
std::string TicksToIntervalDigital(int64_t ticks, std::string_view divider)
{
    return Written<TimeSpanToIntervalDigital>(ticks, divider);
}

std::string ToFormattedString(TimeSpan span, TimeDisplayFormat format, std::string_view divider)
{
    switch (format)
    {
    case TimeDisplayFormat::Full:
        return TimeSpanToString(span, divider);
    case TimeDisplayFormat::RelevantValues:
        return TimeSpanToStringRelevantValues(span, divider);
    case TimeDisplayFormat::HighestTwo:
        return TimeSpanToStringHighest2(span, divider);
    case TimeDisplayFormat::HighestOne:
        return TimeSpanToStringHighestOne(span, divider);
    case TimeDisplayFormat::Digital:
        // Passes ":" instead of the caller's divider, whose default is empty and would run the
        // numbers together.
        return TimeSpanToIntervalDigital(span, ":");
    }
    // Reached when the number is none of the enumerators, which a value cast from stored data can
    // be. A new enumerator needs its own case above, or it ends here too.
    throw OutOfRangeError("format", static_cast<int32_t>(format));
}

// Hours grow past 23 because there is no days part: 90,000 s gives "25:00:00", where
// TimeToIntervalDigital gives "01:01:00:00".
std::string FormatTimeIntervalDigital(float secs)
{
    if (secs < 0.0f)
        return "00:00";
    // Saturates because a plain cast of a float beyond the int range is undefined in C++.
    const auto truncate = [](float value) { return Engine::SaturatingCast<int32_t>(value); };
    // Each unit is what remains after the larger ones. For 3,725.5 s: hours 1, minutes 62 - 60 =
    // 2, seconds 3,725.5 - 120 - 3,600 = 5.5, cut to 5, giving "01:02:05".
    const int32_t hours = truncate(secs) / 3600;
    const int32_t minutes = truncate(secs / 60.0f) - 60 * hours;
    // In 64 bits: past about 4.3e9 s the saturated hours leave minutes so large that 60 * minutes leaves int.
    const int32_t seconds =
        truncate(secs - static_cast<float>(int64_t{60} * minutes) - static_cast<float>(int64_t{3600} * hours));
    const auto twoDigits = [](int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); };
    if (hours == 0)
        return twoDigits(minutes) + ":" + twoDigits(seconds);
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

TimeSpan ToEpochTime(DateTime dateTime) { return dateTime - EpochDateTime; }
TimeSpan TimeSpanSinceEpoch(DateTime dateTime) { return dateTime - EpochDateTime; }

// Integer division truncates toward zero, so a moment less than one millisecond before 1970 gives
// 0, not -1.
int64_t ToEpochTimeMilliseconds(DateTime dateTime) { return ToEpochTime(dateTime).count() / TICKS_PER_MILLISECOND; }
int64_t ToEpochTimeInSeconds(DateTime dateTime) { return ToEpochTime(dateTime).count() / TICKS_PER_SECOND; }

DateTime FromEpochTime(int64_t epochTime)
{
    int64_t ticks = 0;
    // The overflow test has to come first: after an overflow ticks holds a wrapped value that
    // could fall inside the allowed range.
    if (__builtin_mul_overflow(epochTime, TICKS_PER_MILLISECOND, &ticks) || ticks < MIN_EPOCH_TICKS ||
        ticks > MAX_EPOCH_TICKS)
        throw Engine::ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.", "value");
    return EpochDateTime + TimeSpan(ticks);
}

} // namespace Vesk::Utils::Helpers::DateTimeHelper
