/*
 * Checks the arithmetic that places a repeating timer's expirations on a fixed grid of instants,
 * and the clock readings that timers are based on. The grid points are the start plus whole
 * multiples of the duration, in both directions. The next expiration is strictly after the given
 * instant, the last one is at or before it. The grid tests pass in every instant themselves and
 * need no clock; the clock test sets the fixture's clock and UTC offset first.
 */
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/testing/EngineFixture.h"
#include "progression/timers/TimerUtils.h"

namespace TimerUtilsTests
{

using Engine::DateTime;
using Engine::TimeSpan;
using namespace Vesk::Timer;
namespace TimeSpans = Engine::TimeSpans;

struct Cycle
{
    const char* name;
    DateTime now;
    TimeSpan duration;
    // Empty leaves the choice of grid to GetNextCycleExpiration. Such a row checks `next` only,
    // because the other call is given a real start.
    std::optional<DateTime> start;
    DateTime next;
    DateTime last;
};

TEST(TimerUtilsTest, CyclesEndOnTheGridCountedFromTheStart)
{
    const TimeSpan day = TimeSpans::FromDays(1);
    const TimeSpan week = TimeSpans::FromDays(7);
    // In the third row 3 January is exactly one week before the start, so it is itself a grid
    // point: `last` is that instant and `next` is the start. In the fourth the grid runs 10, 17,
    // 24 January, and the 20th at 06:00 falls between the last two.
    const Cycle cycles[] = {
        {"a day from 1970 at 15:00", DateTime(2024, 5, 6, 15, 0, 0), day, std::nullopt, DateTime(2024, 5, 7),
         DateTime(2024, 5, 6)},
        {"on a grid point: a whole period more", DateTime(2024, 5, 6), day, DateTime(1970, 1, 1), DateTime(2024, 5, 7),
         DateTime(2024, 5, 6)},
        {"before the start: the start itself", DateTime(2024, 1, 3), week, DateTime(2024, 1, 10), DateTime(2024, 1, 10),
         DateTime(2024, 1, 3)},
        {"a week from a sale's start", DateTime(2024, 1, 20, 6, 0, 0), week, DateTime(2024, 1, 10),
         DateTime(2024, 1, 24), DateTime(2024, 1, 17)},
    };
    for (const Cycle& cycle : cycles)
    {
        SCOPED_TRACE(cycle.name);
        EXPECT_EQ(TimerUtils::GetNextCycleExpiration(cycle.now, cycle.duration, cycle.start), cycle.next);
        if (cycle.start)
        {
            int64_t number = 99;
            EXPECT_EQ(TimerUtils::GetLastCycleExpiration(cycle.now, cycle.duration, number, *cycle.start), cycle.last);
        }
    }
    // The worked example: a daily timer started at 15:00 lasts 9 hours.
    const DateTime afternoon(1970, 1, 1, 15, 0, 0);
    EXPECT_EQ(TimerUtils::GetNextCycleExpiration(afternoon, day) - afternoon, TimeSpans::FromHours(9));
}

// The number rounds down, not towards zero: 150 minutes are 2.5 cycles and give 2, while one
// minute before the start gives -1 and 61 minutes before it give -2. Rounding towards zero would
// give 0 and -1 there and put the last expiration after the given instant.
TEST(TimerUtilsTest, TheCycleNumberIsTheFloorOfTheWholeCyclesPassed)
{
    const DateTime start(2024, 1, 1);
    const TimeSpan hour = TimeSpans::FromHours(1);
    struct Case
    {
        TimeSpan offset;
        int64_t number;
    };
    for (const Case& c : {Case{TimeSpans::FromMinutes(150), 2}, Case{hour, 1}, Case{TimeSpans::Zero, 0},
                          Case{-TimeSpans::FromMinutes(1), -1}, Case{-hour, -1}, Case{-TimeSpans::FromMinutes(61), -2}})
    {
        // No case expects 99, so a call that left the number unwritten would fail.
        int64_t number = 99;
        const DateTime last = TimerUtils::GetLastCycleExpiration(start + c.offset, hour, number, start);
        EXPECT_EQ(number, c.number) << TimeSpans::TotalMinutes(c.offset);
        EXPECT_EQ(last, start + hour * c.number);
    }
    // Without a start the grid begins at the minimum date.
    EXPECT_EQ(TimerUtils::GetLastCycleExpiration(DateTime(2024, 5, 6, 15, 30, 0), hour),
              DateTime(2024, 5, 6, 15, 0, 0));
}

TEST(TimerUtilsTest, AnEmptyCycleOrOneLeavingTheDateRangeIsRefused)
{
    const DateTime now(2024, 1, 1);
    int64_t number = 99;
    EXPECT_THROW(TimerUtils::GetNextCycleExpiration(now, TimeSpans::Zero), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(TimerUtils::GetLastCycleExpiration(now, -TimeSpans::FromDays(1), number, now),
                 Engine::ArgumentOutOfRangeException);
    // The next grid point would lie past the largest date, so the call throws instead of returning
    // a wrapped or clamped date.
    EXPECT_THROW(TimerUtils::GetNextCycleExpiration(DateTime::MaxValue(), TimeSpans::FromDays(1)),
                 Engine::ArgumentOutOfRangeException);
}

class TimerClockTest : public Engine::EngineFixture
{
};

// 23:00 UTC on 5 March with an offset of two hours is 01:00 on 6 March locally, so Today must
// follow the local date, not the UTC one.
TEST_F(TimerClockTest, NowAndUtcNowAreOneInstantOfTheInstalledClock)
{
    clock().SetNow(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours(23));
    clock().SetLocalUtcOffset(std::chrono::hours(2));
    EXPECT_EQ(TimerUtils::UtcNow(), DateTime(2024, 3, 5, 23, 0, 0));
    EXPECT_EQ(TimerUtils::Now(), DateTime(2024, 3, 6, 1, 0, 0));
    EXPECT_EQ(TimerUtils::Now().Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(TimerUtils::Today(), DateTime(2024, 3, 6));
}

} // namespace TimerUtilsTests
