#pragma once

// The timers' clock and their cycle arithmetic. Every reading comes from the platform's installed clock, so tests
// move time by setting it.

#include <cstdint>
#include <optional>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Vesk::Timer::TimerUtils
{

/// The device's current local date and time.
Engine::DateTime Now();
/// The current UTC date and time, the same instant as Now.
Engine::DateTime UtcNow();
/// The local date at 00:00.
Engine::DateTime Today();

/// The end of the running cycle: cyclesStart + duration x (floor((currentTime - cyclesStart) / duration) + 1), so a
/// time exactly on a grid point gives the next point and a time before the start gives the start. A missing start
/// is 1970-01-01 00:00 of currentTime's kind. ArgumentOutOfRangeException for a duration that is not positive or a
/// result outside the date range.
Engine::DateTime GetNextCycleExpiration(Engine::DateTime currentTime, Engine::TimeSpan duration,
                                        std::optional<Engine::DateTime> cyclesStart = std::nullopt);

/// The start of the running cycle: cyclesStartTime + (whole durations passed by currentTime) x duration. A missing
/// start is the minimum date. ArgumentOutOfRangeException as GetNextCycleExpiration.
Engine::DateTime GetLastCycleExpiration(Engine::DateTime currentTime, Engine::TimeSpan duration,
                                        std::optional<Engine::DateTime> cyclesStartTime = std::nullopt);

/// The same from an explicit start, with cycleNumber = floor((time - cyclesStart) / cycleLength), negative before
/// the start. ArgumentOutOfRangeException as GetNextCycleExpiration (cycleNumber is written first).
Engine::DateTime GetLastCycleExpiration(Engine::DateTime time, Engine::TimeSpan cycleLength, int64_t& cycleNumber,
                                        Engine::DateTime cyclesStart);

} // namespace Vesk::Timer::TimerUtils
