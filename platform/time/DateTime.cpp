/*
 * Converts between calendar fields and a single count of 100 ns ticks, and does range-checked
 * arithmetic on that count. Construction turns a date into days with DaysFromCivil and scales them
 * to ticks; the calendar getters go back through Civil, while the time-of-day getters need only
 * division and remainder. Public construction and Add throw when a value leaves the range, whereas
 * clock readings and conversions between local time and UTC are clamped. The private Unchecked
 * constructor skips the check, so its callers must already have ticks within 0..MAX_TICKS.
 */
#include "platform/time/DateTime.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Clock.h"

namespace Engine
{
namespace
{
using TimeSpans::TICKS_PER_DAY;
using TimeSpans::TICKS_PER_HOUR;
using TimeSpans::TICKS_PER_MILLISECOND;
using TimeSpans::TICKS_PER_MINUTE;
using TimeSpans::TICKS_PER_SECOND;

// Days from 1970-01-01 to a civil date (any proleptic Gregorian year).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
    // Years are counted from March, so a leap day falls at the very end and the month formula
    // needs no leap case. For 1970-01-01 the year becomes 1969, era 4, year of era 369 and day of
    // year 306; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so negative years are shifted first to get the
    // floor: year -1 belongs to era -1 as year 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// 719162 days. The assertion below stops the build if the calendar formula and the epoch constant
// in the header disagree.
constexpr int64_t DAYS_BEFORE_EPOCH = -DaysFromCivil(1, 1, 1);
static_assert(DAYS_BEFORE_EPOCH * TICKS_PER_DAY == DateTime::UNIX_EPOCH_TICKS);

// The offset is read at each call and is not asked for a particular date, so values from any
// season shift by the offset in force now.
int64_t LocalOffsetTicks() { return std::chrono::duration_cast<TimeSpan>(Clock::Current().LocalUtcOffset()).count(); }

void CheckRange(int64_t ticks)
{
    if (ticks < 0 || ticks > DateTime::MAX_TICKS)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.",
                                          "ticks");
}

int64_t DateTicks(int year, int month, int day)
{
    // The order matters: DaysInMonth throws its own exception for a bad year or month, so it may
    // run only after both have passed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    return (DaysFromCivil(year, month, day) + DAYS_BEFORE_EPOCH) * TICKS_PER_DAY;
}
} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) { CheckRange(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : _ticks(DateTicks(year, month, day)), _kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.", "millisecond");
    // The day is at its midnight and the checked time is below 24 hours, so the sum stays within
    // MAX_TICKS without another check.
    _ticks += hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND +
              millisecond * TICKS_PER_MILLISECOND;
}

DateTime DateTime::UtcNow() { return FromSystemTime(Clock::UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point utc)
{
    // Rounds down rather than toward zero, so times before 1970 fall into the tick that contains
    // them: -150 ns becomes -2 ticks, not -1.
    const auto sinceEpoch = std::chrono::floor<TimeSpan>(utc.time_since_epoch()).count();
    const int64_t lower = -UNIX_EPOCH_TICKS;
    const int64_t upper = MAX_TICKS - UNIX_EPOCH_TICKS;
    // Clamping comes before the epoch is added, so the sum runs from exactly 0 to MAX_TICKS and
    // cannot overflow.
    return DateTime(std::clamp<int64_t>(sinceEpoch, lower, upper) + UNIX_EPOCH_TICKS, DateTimeKind::Utc, Unchecked{});
}

// 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month)
{
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("Year must be between 1 and 9999.", "year");
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("Month must be between one and twelve.", "month");
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const
{
    // Inverse of DaysFromCivil (days since 1970-01-01 shifted to start on 0000-03-01).
    const int64_t z = _ticks / TICKS_PER_DAY - DAYS_BEFORE_EPOCH + 719468;
    const int64_t era = z / 146097; // z is never negative here
    const int64_t dayOfEra = z - era * 146097;
    // Removes the leap days so that dividing by 365 gives the year. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 yields year 399; without the last term it would yield 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March and 11 is February. Day of year 306 gives (1530 + 2) / 153 = 10, which is
    // January, and day 306 - 306 + 1 = 1.
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // Uses the month just stored, so it must come last: January and February belong to the next
    // civil year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const
{
    // Each of these getters runs the whole calendar computation; Deconstruct yields all three
    // fields for the price of one.
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return day;
}

int DateTime::Hour() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
int DateTime::Millisecond() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind, Unchecked{}); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(_ticks % TICKS_PER_DAY); }

DateTime DateTime::Clamped(int64_t ticks, DateTimeKind kind)
{
    // Near the ends of the range a conversion can therefore lose time: tick 0 taken as local at
    // +02:00 stays 0 in UTC, and converting back gives 02:00.
    return DateTime(std::clamp<int64_t>(ticks, 0, MAX_TICKS), kind, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    return Clamped(_ticks - LocalOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    return Clamped(_ticks + LocalOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const
{
    int64_t ticks = 0;
    // A span can be large enough to overflow 64 bits, which is undefined for plain signed
    // addition, so overflow is tested before the range.
    if (__builtin_add_overflow(_ticks, span.count(), &ticks) || ticks < 0 || ticks > MAX_TICKS)
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.",
                                          "value");
    return DateTime(ticks, _kind, Unchecked{});
}

DateTime operator-(DateTime value, TimeSpan span)
{
    // The smallest span has no positive counterpart, so it must be refused before the negation
    // below.
    if (span == TimeSpans::MinValue)
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.",
                                          "value");
    return value.Add(-span);
}

int32_t DateTime::GetHashCode() const
{
    return static_cast<int32_t>(static_cast<uint32_t>(_ticks) ^ static_cast<uint32_t>(_ticks >> 32));
}

} // namespace Engine
