#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Engine
{

/// Where wall-clock and monotonic time come from; swapped for a ManualClock in tests.
class IClock
{
public:
    virtual ~IClock() = default;

    /// The current UTC date and time.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    /// A monotonic counter in whole milliseconds (its origin is arbitrary).
    virtual int64_t MonotonicMilliseconds() const = 0;
    /// The same counter in seconds with sub-millisecond precision where the clock has it.
    virtual double MonotonicSeconds() const { return static_cast<double>(MonotonicMilliseconds()) / 1000.0; }
    /// Offset of local time from UTC.
    virtual std::chrono::minutes LocalUtcOffset() const = 0;
};

/// The machine's clocks: system_clock for UTC, steady_clock for the monotonic counter.
class SystemClock final : public IClock
{
public:
    /// UTC now from the system clock.
    std::chrono::system_clock::time_point Now() const override;
    /// Milliseconds of the steady clock.
    int64_t MonotonicMilliseconds() const override;
    /// Seconds of the steady clock, full precision.
    double MonotonicSeconds() const override;
    /// The local zone's current offset from UTC.
    std::chrono::minutes LocalUtcOffset() const override;
};

/// A clock that moves only when told to: tests set the date and advance time by hand.
class ManualClock final : public IClock
{
public:
    /// Starts at 2024-01-01 00:00:00 UTC, monotonic counter 0, UTC offset 0.
    ManualClock();

    /// The set UTC time (moved along by Advance).
    std::chrono::system_clock::time_point Now() const override { return _now; }
    /// Whole milliseconds advanced so far.
    int64_t MonotonicMilliseconds() const override;
    /// Seconds advanced so far, full precision.
    double MonotonicSeconds() const override;
    /// The set local offset.
    std::chrono::minutes LocalUtcOffset() const override { return _offset; }

    /// Sets the UTC time (any the clock holds, one before 1970 too) without touching the monotonic counter.
    void SetNow(std::chrono::system_clock::time_point now) { _now = now; }
    /// Sets the local offset from UTC.
    void SetLocalUtcOffset(std::chrono::minutes offset) { _offset = offset; }
    /// Moves both the UTC time and the monotonic counter forward (negative values are ignored). An amount that would
    /// take either past the latest value it can hold (about 292 years of counter, the calendar's end for the time)
    /// stops both there, by the same amount, and logs an error.
    void Advance(std::chrono::nanoseconds amount);
    /// Advance by seconds (more than the counter can hold: up to its limit, as Advance does).
    void AdvanceSeconds(double seconds);
    /// Advance by milliseconds (more than the counter can hold: up to its limit, as Advance does).
    void AdvanceMilliseconds(int64_t milliseconds);

private:
    std::chrono::system_clock::time_point _now;
    std::chrono::nanoseconds _monotonic{0};
    std::chrono::minutes _offset{0};
};

/// The process-wide clock every time reader uses (UTC now, stopwatches, real-time frames).
class Clock
{
public:
    /// The installed clock; a SystemClock until one is set.
    static IClock& Current();
    /// Installs a clock; null restores the system clock.
    static void SetCurrent(std::shared_ptr<IClock> clock);
    /// Shorthand for Current().Now().
    static std::chrono::system_clock::time_point UtcNow() { return Current().Now(); }
};

} // namespace Engine
