/*
 * Reads the clock and finds the borders of repeating cycles in whole ticks. The cycle functions
 * share two steps: WholeCyclesPassed counts cycles, rounding down, and CycleBoundary turns a count
 * back into a date. No state is kept between calls, and refused input leaves as an exception.
 */
#include "progression/timers/TimerUtils.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Timer::TimerUtils
{
namespace
{

int64_t WholeCyclesPassed(Engine::DateTime time, Engine::TimeSpan cycleLength, Engine::DateTime cyclesStart)
{
    // Tested first, because a zero length would divide by zero below.
    if (cycleLength <= Engine::TimeSpans::Zero)
        throw Engine::ArgumentOutOfRangeException("The cycle length must be positive", "duration");
    // Ticks are exact where seconds in floating point are not; both lie within 0..MAX_TICKS, so the difference fits.
    const int64_t passed = time.Ticks() - cyclesStart.Ticks();
    const int64_t length = cycleLength.count();
    // Division truncates toward zero, so an uneven negative quotient is one too high: -5 ticks
    // over 10 give 0, corrected to -1, while -10 over 10 give -1 and stay.
    int64_t cycles = passed / length;
    if (passed % length != 0 && passed < 0)
        --cycles;
    return cycles;
}

// cyclesStart + cycles x cycleLength, refused when it leaves the date range.
Engine::DateTime CycleBoundary(Engine::DateTime cyclesStart, Engine::TimeSpan cycleLength, int64_t cycles)
{
    // A start plus a length near the int64 limit overflows 64 bits, so the sum is formed in 128
    // and narrowed only after the range check.
    const __int128 ticks = static_cast<__int128>(cyclesStart.Ticks()) +
                           static_cast<__int128>(cycles) * static_cast<__int128>(cycleLength.count());
    if (ticks < 0 || ticks > Engine::DateTime::MAX_TICKS)
        throw Engine::ArgumentOutOfRangeException("The cycle boundary lies outside the date range", "duration");
    return Engine::DateTime(static_cast<int64_t>(ticks), cyclesStart.Kind());
}

} // namespace

Engine::DateTime Now() { return Engine::DateTime::Now(); }

Engine::DateTime UtcNow() { return Engine::DateTime::UtcNow(); }

Engine::DateTime Today() { return Now().Date(); }

Engine::DateTime GetNextCycleExpiration(Engine::DateTime currentTime, Engine::TimeSpan duration,
                                        std::optional<Engine::DateTime> cyclesStart)
{
    const Engine::DateTime start = cyclesStart.value_or(Engine::DateTime(1970, 1, 1, currentTime.Kind()));
    // With a 10 s cycle, 25 s after the start gives count 2 and the boundary at 30 s; exactly 30 s
    // gives count 3 and 40 s.
    return CycleBoundary(start, duration, WholeCyclesPassed(currentTime, duration, start) + 1);
}

Engine::DateTime GetLastCycleExpiration(Engine::DateTime currentTime, Engine::TimeSpan duration,
                                        std::optional<Engine::DateTime> cyclesStartTime)
{
    int64_t cycleNumber = 0;
    return GetLastCycleExpiration(currentTime, duration, cycleNumber,
                                  cyclesStartTime.value_or(Engine::DateTime::MinValue()));
}

Engine::DateTime GetLastCycleExpiration(Engine::DateTime time, Engine::TimeSpan cycleLength, int64_t& cycleNumber,
                                        Engine::DateTime cyclesStart)
{
    // Cleared before the count can throw, so a refused length leaves 0.
    cycleNumber = 0;
    cycleNumber = WholeCyclesPassed(time, cycleLength, cyclesStart);
    return CycleBoundary(cyclesStart, cycleLength, cycleNumber);
}

} // namespace Vesk::Timer::TimerUtils
