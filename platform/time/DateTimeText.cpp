/*
 * Writes date-times as invariant text and reads them back. The writers share WholeSeconds for the
 * ISO layout and KindDesignator for the suffix. The parsers walk a TextScanner from left to right,
 * collect the day and the time of day as separate tick counts, and add them only after the whole
 * text has matched. The general parser hands over to the ISO parser when the text does not start
 * like a slashed date. Bad input is reported by returning false, so ranges are checked before any
 * DateTime constructor that could throw.
 */
#include "platform/time/DateTimeText.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/runtime/Clock.h"
#include "platform/time/TextScanner.h"

namespace Engine::DateTimeText
{
namespace
{
using TimeSpans::TICKS_PER_HOUR;
using TimeSpans::TICKS_PER_MINUTE;
using TimeSpans::TICKS_PER_SECOND;

// Writes `value` as exactly `digits` decimal digits (it is never negative here).
char* PutDigits(char* out, int64_t value, int digits)
{
    // Fills from the right, padding with zeros: 7 in two digits is "07". Digits beyond the width
    // are dropped, and no terminator is written.
    for (int i = digits - 1; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

// yyyy-MM-ddTHH:mm:ss, written by hand: this runs for every date of every save.
std::string WholeSeconds(DateTime value)
{
    int year = 0, month = 0, day = 0;
    value.Deconstruct(year, month, day);
    // Exactly the 14 digits and 5 separators; there is no room for a terminator, so the string is
    // built from the pointer range.
    char buffer[19];
    char* out = PutDigits(buffer, year, 4);
    *out++ = '-';
    out = PutDigits(out, month, 2);
    *out++ = '-';
    out = PutDigits(out, day, 2);
    *out++ = 'T';
    out = PutDigits(out, value.Hour(), 2);
    *out++ = ':';
    out = PutDigits(out, value.Minute(), 2);
    *out++ = ':';
    out = PutDigits(out, value.Second(), 2);
    return std::string(buffer, out);
}

std::string KindDesignator(DateTimeKind kind)
{
    if (kind == DateTimeKind::Utc)
        return "Z";
    if (kind != DateTimeKind::Local)
        return {};
    const int64_t minutes = Clock::Current().LocalUtcOffset().count();
    // The sign is split off first because division and remainder keep it: -90 minutes must give
    // "-01:30", not a minus on both parts.
    const int64_t magnitude = std::llabs(minutes);
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// "+hh:mm", "+hhmm" or "+hh" (or '-') into signed minutes.
bool TryOffset(TextScanner& scanner, int64_t& offsetMinutes)
{
    const bool negative = scanner.TryChar('-');
    if (!negative && !scanner.TryChar('+'))
        return false;
    int64_t hours = 0;
    int64_t minutes = 0;
    // Not the exact form: in "+0530" two more digits follow the hours, and TryExactDigits would
    // reject them.
    if (!scanner.TryDigits(2, 2, hours))
        return false;
    if (scanner.TryChar(':'))
    {
        if (!scanner.TryExactDigits(2, 2, minutes))
            return false;
    }
    else if (!scanner.TryExactDigits(2, 2, minutes))
        minutes = 0; // "+hh": whatever follows must be the end
    // +14:00 is the largest offset accepted; +14:01 fails on the total.
    if (hours > 14 || minutes > 59 || hours * 60 + minutes > 14 * 60)
        return false;
    offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    return true;
}
// The ticks of a day that exists in the calendar; false for one that does not.
bool TryDateTicks(int64_t year, int64_t month, int64_t day, int64_t& ticks)
{
    // The year has no upper check here, and DaysInMonth throws above 9999. Callers must pass at
    // most four digits, as both parsers do.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month)))
        return false;
    ticks = DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)).Ticks();
    return true;
}

// H:mm[:ss[.f]] (the hour with at least minHourDigits digits) into the ticks since midnight.
bool TryTimeOfDay(TextScanner& scanner, int minHourDigits, int64_t& ticks)
{
    int64_t hour = 0, minute = 0, second = 0, fraction = 0;
    // Minutes are mandatory, and a fraction is read only after seconds, so "12:30.5" leaves ".5"
    // behind for the caller's end check to reject.
    if (!scanner.TryExactDigits(minHourDigits, 2, hour) || !scanner.TryChar(':') ||
        !scanner.TryExactDigits(2, 2, minute))
        return false;
    if (scanner.TryChar(':'))
    {
        if (!scanner.TryExactDigits(2, 2, second))
            return false;
        if (scanner.TryChar('.') && !scanner.TryFractionTicks(fraction))
            return false;
    }
    // Neither 24:00 nor a leap second is accepted, so the result is always shorter than one day.
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    ticks = hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND + fraction;
    return true;
}
} // namespace

std::string ToRoundTripString(DateTime value)
{
    return fmt::format("{}.{:07}{}", WholeSeconds(value), value.Ticks() % TICKS_PER_SECOND,
                       KindDesignator(value.Kind()));
}

std::string ToIsoString(DateTime value)
{
    std::string text = WholeSeconds(value);
    if (const int64_t fraction = value.Ticks() % TICKS_PER_SECOND; fraction != 0)
    {
        char digits[8] = {'.'};
        PutDigits(digits + 1, fraction, 7);
        // The array holds the point and seven digits without a terminator. Trimming stops at the
        // latest at a nonzero digit, which exists because the fraction is not 0: 5000000 becomes
        // ".5".
        size_t length = sizeof digits;
        while (digits[length - 1] == '0')
            --length;
        text.append(digits, length);
    }
    return text += KindDesignator(value.Kind());
}

std::string ToGeneralString(DateTime value)
{
    // Fractions and the kind are not written, so parsing this text back gives whole seconds of
    // unspecified kind.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", value.Month(), value.Day(), value.Year(), value.Hour(),
                       value.Minute(), value.Second());
}

bool TryParseIso(std::string_view text, DateTime& result)
{
    // Set up front so that every early return leaves the minimum value in the result.
    result = DateTime::MinValue();
    TextScanner scanner(text);
    scanner.SkipWhiteSpace();
    int64_t year = 0, month = 0, day = 0, ticks = 0, timeOfDay = 0;
    if (!scanner.TryExactDigits(4, 4, year) || !scanner.TryChar('-') || !scanner.TryExactDigits(2, 2, month) ||
        !scanner.TryChar('-') || !scanner.TryExactDigits(2, 2, day) || !TryDateTicks(year, month, day, ticks))
        return false;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetMinutes = 0;
    bool hasOffset = false;
    // A designator is looked for only after a time of day, so "2024-01-01Z" stops at the Z and
    // fails the end check.
    if (scanner.TryChar('T') || scanner.TryChar(' '))
    {
        if (!TryTimeOfDay(scanner, 2, timeOfDay))
            return false;
        if (scanner.TryChar('Z'))
            kind = DateTimeKind::Utc;
        else if (scanner.Peek() == '+' || scanner.Peek() == '-')
        {
            if (!TryOffset(scanner, offsetMinutes))
                return false;
            hasOffset = true;
        }
    }
    scanner.SkipWhiteSpace();
    if (!scanner.AtEnd())
        return false;
    // With an offset, this sum is the wall time at that offset. For 2024-01-01T01:00+02:00, taking
    // away 120 minutes gives 23:00 UTC on the previous day.
    ticks += timeOfDay;
    if (hasOffset)
    {
        // The instant in UTC must exist; its local time is clamped like every conversion to local time.
        ticks -= offsetMinutes * TICKS_PER_MINUTE;
        // Checked here because the constructor would throw instead of returning false.
        if (ticks < 0 || ticks > DateTime::MAX_TICKS)
            return false;
        result = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
        return true;
    }
    // An existing day plus less than 24 hours is within range, so this cannot throw.
    result = DateTime(ticks, kind);
    return true;
}

bool TryParseGeneral(std::string_view text, DateTime& result)
{
    result = DateTime::MinValue();
    TextScanner scanner(text);
    scanner.SkipWhiteSpace();
    int64_t year = 0, month = 0, day = 0, ticks = 0, timeOfDay = 0;
    // The fallback gets the full text again, since this scanner may have moved. Once the slashed
    // layout has matched, there is no fallback: 13/01/2024 simply fails, as the month comes first.
    if (!scanner.TryExactDigits(1, 2, month) || !scanner.TryChar('/') || !scanner.TryExactDigits(1, 2, day) ||
        !scanner.TryChar('/') || !scanner.TryExactDigits(4, 4, year))
        return TryParseIso(text, result);
    if (!TryDateTicks(year, month, day, ticks))
        return false;
    scanner.SkipWhiteSpace();
    // White space before the time needs no explicit test: a digit directly after the year would
    // already have failed the four-digit match.
    if (!scanner.AtEnd() && !TryTimeOfDay(scanner, 1, timeOfDay))
        return false;
    scanner.SkipWhiteSpace();
    if (!scanner.AtEnd())
        return false;
    result = DateTime(ticks + timeOfDay);
    return true;
}

} // namespace Engine::DateTimeText
