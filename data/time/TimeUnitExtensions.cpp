/*
 * Reads and writes a time span one unit at a time, by splitting it into day, hour, minute, second
 * and millisecond components and rebuilding it from the ones to keep. The Lowest pair leaves the
 * components above the unit out of the edit, the Highest pair those below it. Where a setter adds
 * the new value as a span of its own, an oversized value carries into the larger units.
 */
#include "data/time/TimeUnitExtensions.h"

#include <cmath>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/NumericConversion.h"

namespace Vesk::DataStructures::TimeUnitExtensions
{
namespace
{
using Engine::TimeSpan;
namespace TimeSpans = Engine::TimeSpans;

// Being noreturn, it can end a function that returns a value without a dummy return after it.
[[noreturn]] void ThrowOutOfRange()
{
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "timeUnit");
}

void Check(TimeUnit timeUnit)
{
    // Relies on the enumerators running without gaps from None to Days. None passes, so each
    // caller has to handle it.
    if (timeUnit < TimeUnit::None || timeUnit > TimeUnit::Days)
        ThrowOutOfRange();
}

// The components of a span, each with the sign of the whole.
struct Parts
{
    // Minus 90 minutes splits into h = -1 and m = -30, so a rebuild needs no separate sign.
    int64_t d, h, m, s, ms;
};

Parts Split(TimeSpan span)
{
    return {TimeSpans::Days(span), TimeSpans::Hours(span), TimeSpans::Minutes(span), TimeSpans::Seconds(span),
            TimeSpans::Milliseconds(span)};
}

TimeSpan Build(int64_t d, int64_t h, int64_t m, int64_t s, int64_t ms)
{
    return TimeSpans::FromComponents(d, h, m, s, ms);
}

// F(v): the span of v units, rounded to whole milliseconds.
TimeSpan Units(TimeUnit timeUnit, double value)
{
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        return TimeSpans::FromMilliseconds(value);
    case TimeUnit::Seconds:
        return TimeSpans::FromSeconds(value);
    case TimeUnit::Minutes:
        return TimeSpans::FromMinutes(value);
    case TimeUnit::Hours:
        return TimeSpans::FromHours(value);
    case TimeUnit::Days:
        return TimeSpans::FromDays(value);
    // None has no length and ends up here, so callers that accept None must return before calling
    // Units.
    default:
        ThrowOutOfRange();
    }
}

TimeSpan Plus(TimeSpan a, TimeSpan b)
{
    int64_t ticks = 0;
    // Signed overflow is undefined in C++, so the sum is checked as it is made instead of being
    // inspected afterwards.
    if (__builtin_add_overflow(a.count(), b.count(), &ticks))
        throw Engine::OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(ticks);
}
} // namespace

std::string ToShortString(TimeUnit timeUnit)
{
    switch (timeUnit)
    {
    case TimeUnit::None:
        return "";
    case TimeUnit::Milliseconds:
        return "ms";
    case TimeUnit::Seconds:
        return "s";
    case TimeUnit::Minutes:
        return "m";
    case TimeUnit::Hours:
        return "h";
    case TimeUnit::Days:
        return "D";
    }
    // Reached only by a number cast to TimeUnit that matches no enumerator. Without a default
    // label, the compiler can warn when a new unit is not handled.
    ThrowOutOfRange();
}

double GetUnitValue(TimeSpan span, TimeUnit timeUnit)
{
    Check(timeUnit);
    const Parts p = Split(span);
    // The order must follow the numbering of TimeUnit: Seconds is 2 and picks p.s, and slot 0
    // answers for None. Check has already kept the index within the array.
    const int64_t values[] = {0, p.ms, p.s, p.m, p.h, p.d};
    return static_cast<double>(values[static_cast<int>(timeUnit)]);
}

TimeSpan WithUnitValue(TimeSpan span, TimeUnit timeUnit, double value)
{
    Check(timeUnit);
    if (timeUnit == TimeUnit::None)
        return span;
    // Adds the difference instead of rebuilding, which keeps the ticks below a millisecond.
    // Setting Minutes of 01:30:00 to 45 adds 15 minutes and gives 01:45:00; setting 75 adds 45 and
    // gives 02:15:00.
    return Plus(span, Units(timeUnit, value - GetUnitValue(span, timeUnit)));
}

double GetLowestUnitValue(TimeSpan span, TimeUnit timeUnit)
{
    Check(timeUnit);
    const Parts p = Split(span);
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        return static_cast<double>(p.ms);
    case TimeUnit::Seconds:
        return TimeSpans::TotalSeconds(Build(0, 0, 0, p.s, p.ms));
    case TimeUnit::Minutes:
        return TimeSpans::TotalMinutes(Build(0, 0, p.m, p.s, p.ms));
    case TimeUnit::Hours:
        // One day and 02:30:00 loses its day here and reads as 2.5.
        return TimeSpans::TotalHours(Build(0, p.h, p.m, p.s, p.ms));
    case TimeUnit::Days:
        // No larger component exists to drop, so the span is used whole, without a rebuild.
        return TimeSpans::TotalDays(span);
    default:
        return 0.0;
    }
}

TimeSpan WithLowestUnitValue(TimeSpan span, TimeUnit timeUnit, double value)
{
    Check(timeUnit);
    const Parts p = Split(span);
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        // NaN has no integer counterpart, so it is refused before the cast; the other units pass
        // the double on to the span factories.
        if (std::isnan(value))
            throw Engine::ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
        return Build(p.d, p.h, p.m, p.s, Engine::SaturatingCast<int32_t>(value));
    case TimeUnit::Seconds:
        return Plus(Build(p.d, p.h, p.m, 0, 0), Units(timeUnit, value));
    case TimeUnit::Minutes:
        return Plus(Build(p.d, p.h, 0, 0, 0), Units(timeUnit, value));
    case TimeUnit::Hours:
        // One day and 02:30:00 set to 5.25 keeps the day and becomes one day and 05:15:00.
        return Plus(Build(p.d, 0, 0, 0, 0), Units(timeUnit, value));
    case TimeUnit::Days:
        return Units(timeUnit, value);
    default:
        return span;
    }
}

double GetHighestUnitValue(TimeSpan span, TimeUnit timeUnit)
{
    Check(timeUnit);
    const Parts p = Split(span);
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        return TimeSpans::TotalMilliseconds(span);
    case TimeUnit::Seconds:
        return TimeSpans::TotalSeconds(Build(p.d, p.h, p.m, p.s, 0));
    case TimeUnit::Minutes:
        return TimeSpans::TotalMinutes(Build(p.d, p.h, p.m, 0, 0));
    case TimeUnit::Hours:
        // One day and 02:30:00 reads as 26: the day counts as 24 hours and the 30 minutes are
        // dropped.
        return TimeSpans::TotalHours(Build(p.d, p.h, 0, 0, 0));
    case TimeUnit::Days:
        return static_cast<double>(p.d);
    default:
        return 0.0;
    }
}

TimeSpan WithHighestUnitValue(TimeSpan span, TimeUnit timeUnit, double value)
{
    Check(timeUnit);
    const Parts p = Split(span);
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        return Units(timeUnit, value);
    case TimeUnit::Seconds:
        return Plus(Build(0, 0, 0, 0, p.ms), Units(timeUnit, value));
    case TimeUnit::Minutes:
        return Plus(Build(0, 0, 0, p.s, p.ms), Units(timeUnit, value));
    case TimeUnit::Hours:
        // Days are not kept, because they are part of the total being replaced. Writing 26 over
        // one day and 02:30:00 restores it, while writing 5 gives 05:30:00.
        return Plus(Build(0, 0, p.m, p.s, p.ms), Units(timeUnit, value));
    case TimeUnit::Days:
        return Plus(Build(0, p.h, p.m, p.s, p.ms), Units(timeUnit, value));
    default:
        return span;
    }
}

double GetSingleUnitValue(TimeSpan span, TimeUnit timeUnit)
{
    // Needs no Check: the default branch rejects None and undefined units alike.
    switch (timeUnit)
    {
    case TimeUnit::Milliseconds:
        return TimeSpans::TotalMilliseconds(span);
    case TimeUnit::Seconds:
        return TimeSpans::TotalSeconds(span);
    case TimeUnit::Minutes:
        return TimeSpans::TotalMinutes(span);
    case TimeUnit::Hours:
        return TimeSpans::TotalHours(span);
    case TimeUnit::Days:
        return TimeSpans::TotalDays(span);
    default:
        ThrowOutOfRange();
    }
}

TimeSpan FromSingleUnitValue(TimeSpan /*span*/, TimeUnit timeUnit, double value)
{
    Check(timeUnit);
    // None has to be caught here, since Units would throw for it.
    return timeUnit == TimeUnit::None ? TimeSpans::Zero : Units(timeUnit, value);
}

TimeSpan SnapToUnit(TimeSpan span, TimeUnit timeUnit)
{
    Check(timeUnit);
    const Parts p = Split(span);
    switch (timeUnit)
    {
    case TimeUnit::Seconds:
        // Dropping components truncates towards zero and never rounds: 00:01:59 snapped to Minutes
        // gives 00:01:00, and its negative gives minus 00:01:00.
        return Build(p.d, p.h, p.m, p.s, 0);
    case TimeUnit::Minutes:
        return Build(p.d, p.h, p.m, 0, 0);
    case TimeUnit::Hours:
        return Build(p.d, p.h, 0, 0, 0);
    case TimeUnit::Days:
        return Build(p.d, 0, 0, 0, 0);
    // Returned without a rebuild, so ticks below a millisecond survive for None and Milliseconds.
    default:
        return span;
    }
}

} // namespace Vesk::DataStructures::TimeUnitExtensions
