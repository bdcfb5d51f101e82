#pragma once

// The engine's calendar instant: 100-nanosecond ticks since 0001-01-01T00:00:00 (proleptic Gregorian calendar)
// and a kind. Local time is UTC plus the installed clock's local offset (Clock::Current().LocalUtcOffset()).

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>

#include "platform/time/TimeSpan.h"

namespace Engine
{

/// What a date-time's ticks count: unknown (treated as local by ToUniversalTime, as UTC by ToLocalTime), UTC or
/// local time.
enum class DateTimeKind : int32_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

/// A date-time from 0001-01-01 to 9999-12-31T23:59:59.9999999 with its kind. Equality, order and the hash use the
/// ticks only, never the kind.
class DateTime
{
public:
    /// Ticks of 9999-12-31T23:59:59.9999999.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    /// Ticks of 1970-01-01T00:00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    /// The minimum date-time: ticks 0, kind unspecified.
    constexpr DateTime() = default;
    /// Exactly these ticks; ArgumentOutOfRangeException outside 0..MAX_TICKS.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Midnight of a calendar day; ArgumentOutOfRangeException for a day that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A calendar day and time of day (hours 0..23, minutes and seconds 0..59, milliseconds 0..999).
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// 0001-01-01T00:00:00, unspecified.
    static constexpr DateTime MinValue() { return DateTime(); }
    /// 9999-12-31T23:59:59.9999999, unspecified.
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    /// 1970-01-01T00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc); }
    /// Now in UTC, from the installed clock.
    static DateTime UtcNow();
    /// Now in local time, from the installed clock.
    static DateTime Now();
    /// A UTC system-clock time as a UTC date-time (clamped into the range).
    static DateTime FromSystemTime(std::chrono::system_clock::time_point utc);
    /// The same ticks with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind, Unchecked{}); }
    /// True for leap years of the Gregorian calendar.
    static bool IsLeapYear(int year);
    /// Days of a month (28..31); ArgumentOutOfRangeException outside years 1..9999 or months 1..12.
    static int DaysInMonth(int year, int month);

    /// Ticks since 0001-01-01T00:00:00.
    constexpr int64_t Ticks() const { return _ticks; }
    /// What the ticks count.
    constexpr DateTimeKind Kind() const { return _kind; }
    /// Calendar year (1..9999).
    int Year() const;
    /// Month (1..12).
    int Month() const;
    /// Day of the month (1..31).
    int Day() const;
    /// Hour (0..23).
    int Hour() const;
    /// Minute (0..59).
    int Minute() const;
    /// Second (0..59).
    int Second() const;
    /// Millisecond (0..999).
    int Millisecond() const;
    /// Year, month and day in one calendar computation.
    void Deconstruct(int& year, int& month, int& day) const { Civil(year, month, day); }
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    /// The time since midnight.
    TimeSpan TimeOfDay() const;

    /// As UTC: a UTC value unchanged, a local or unspecified one shifted back by the local offset (clamped into the
    /// range).
    DateTime ToUniversalTime() const;
    /// As local time: a local value unchanged, a UTC or unspecified one shifted by the local offset (clamped).
    DateTime ToLocalTime() const;

    /// The value moved by a span, same kind; ArgumentOutOfRangeException when the result leaves the range.
    DateTime Add(TimeSpan span) const;
    /// -1, 0 or 1 by ticks.
    int CompareTo(const DateTime& other) const { return _ticks < other._ticks ? -1 : (_ticks > other._ticks ? 1 : 0); }
    /// The 32-bit hash of the ticks (low half XOR high half).
    int32_t GetHashCode() const;

    friend DateTime operator+(DateTime value, TimeSpan span) { return value.Add(span); }
    friend DateTime operator-(DateTime value, TimeSpan span);
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b)
    {
        return a._ticks <=> b._ticks;
    }

private:
    struct Unchecked
    {
    };
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : _ticks(ticks), _kind(kind) {}
    static DateTime Clamped(int64_t ticks, DateTimeKind kind);
    // Year, month and day of the ticks' date.
    void Civil(int& year, int& month, int& day) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine

/// Hashes by ticks, as equality compares.
template <> struct std::hash<Engine::DateTime>
{
    size_t operator()(const Engine::DateTime& value) const noexcept { return std::hash<int64_t>{}(value.Ticks()); }
};
