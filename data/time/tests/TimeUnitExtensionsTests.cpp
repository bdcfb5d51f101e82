/*
 * Checks how a span is read, rewritten and cut down by time unit, using one sample whose days to
 * ticks all differ so that a mixed-up unit changes the result. The unit functions treat one
 * component alone, the lowest-unit ones treat the chosen unit as the smallest on show, and the
 * highest-unit ones as the largest. The last test covers units outside the enum and numbers that
 * cannot become a span.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "data/time/TimeUnitExtensions.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures::TimeUnitExtensionsTests
{
namespace
{
using namespace std::chrono_literals;
using namespace TimeUnitExtensions;
using Engine::TimeSpan;
using Engine::TimeSpans::FromComponents;

// 1 day, 2 hours, 3 minutes, 4 seconds, 5 milliseconds and 6 ticks.
const TimeSpan S = FromComponents(1, 2, 3, 4, 5) + TimeSpan(6);

// The reading rows and the short strings are matched to this array by position, so a change of
// order here must be made there too.
constexpr TimeUnit ALL[] = {TimeUnit::None,    TimeUnit::Milliseconds, TimeUnit::Seconds,
                            TimeUnit::Minutes, TimeUnit::Hours,        TimeUnit::Days};

TEST(TimeUnitExtensionsTest, ReadingsFollowTheUnitTable)
{
    struct Row
    {
        double unit, lowest, highest;
    };
    // For Seconds, the unit is 4, the lowest reading adds the milliseconds as a fraction (4.005),
    // and the highest folds in the larger units: 86400 + 7200 + 180 + 4 = 93784. The lowest
    // readings from Seconds to Hours leave out the 6 ticks.
    const Row rows[] = {
        {0, 0, 0},
        {5, 5, Engine::TimeSpans::TotalMilliseconds(S)},
        {4, 4.005, 93784},
        {3, 3.0 + 4.005 / 60, 1563},
        {2, 2.0 + (3 * 60 + 4.005) / 3600, 26},
        {1, Engine::TimeSpans::TotalDays(S), 1},
    };
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_DOUBLE_EQ(GetUnitValue(S, ALL[i]), rows[i].unit) << i;
        EXPECT_DOUBLE_EQ(GetLowestUnitValue(S, ALL[i]), rows[i].lowest) << i;
        EXPECT_DOUBLE_EQ(GetHighestUnitValue(S, ALL[i]), rows[i].highest) << i;
    }
    EXPECT_DOUBLE_EQ(GetSingleUnitValue(90min, TimeUnit::Hours), 1.5);
}

TEST(TimeUnitExtensionsTest, WritingsFollowTheUnitTable)
{
    struct Row
    {
        TimeUnit unit;
        TimeSpan with, lowest, highest;
    };
    // Each row writes 10. Replacing only the unit keeps the rest, ticks included, so 4 seconds
    // becoming 10 is S + 6s. The lowest form clears everything below the unit, and the highest
    // form drops everything above it along with the odd ticks.
    const Row rows[] = {
        {TimeUnit::None, S, S, S},
        {TimeUnit::Milliseconds, S + 5ms, FromComponents(1, 2, 3, 4, 10), 10ms},
        {TimeUnit::Seconds, S + 6s, FromComponents(1, 2, 3, 10), 10s + 5ms},
        {TimeUnit::Minutes, S + 7min, FromComponents(1, 2, 10, 0), 10min + 4s + 5ms},
        {TimeUnit::Hours, S + 8h, FromComponents(1, 10, 0, 0), 10h + 3min + 4s + 5ms},
        {TimeUnit::Days, S + 9 * 24h, FromComponents(10, 0, 0, 0), 240h + 2h + 3min + 4s + 5ms},
    };
    for (const auto& row : rows)
    {
        const int i = static_cast<int>(row.unit);
        EXPECT_EQ(WithUnitValue(S, row.unit, 10), row.with) << i;
        EXPECT_EQ(WithLowestUnitValue(S, row.unit, 10), row.lowest) << i;
        EXPECT_EQ(WithHighestUnitValue(S, row.unit, 10), row.highest) << i;
    }
    // A fraction of a second is carried into milliseconds, but a fraction of a millisecond is cut
    // off, so 7.9 gives 7.
    EXPECT_EQ(WithLowestUnitValue(S, TimeUnit::Seconds, 1.5), FromComponents(1, 2, 3, 1, 500));
    EXPECT_EQ(WithLowestUnitValue(S, TimeUnit::Milliseconds, 7.9), FromComponents(1, 2, 3, 4, 7));
    EXPECT_EQ(FromSingleUnitValue(S, TimeUnit::Minutes, 1.5), 90s);
    EXPECT_EQ(FromSingleUnitValue(S, TimeUnit::None, 3), TimeSpan(0));
}

TEST(TimeUnitExtensionsTest, SnapDropsEverythingBelowTheUnit)
{
    EXPECT_EQ(SnapToUnit(S, TimeUnit::None), S);
    EXPECT_EQ(SnapToUnit(S, TimeUnit::Milliseconds), S); // ticks below a millisecond included
    EXPECT_EQ(SnapToUnit(S, TimeUnit::Seconds), FromComponents(1, 2, 3, 4));
    EXPECT_EQ(SnapToUnit(S, TimeUnit::Minutes), FromComponents(1, 2, 3, 0));
    EXPECT_EQ(SnapToUnit(S, TimeUnit::Hours), FromComponents(1, 2, 0, 0));
    EXPECT_EQ(SnapToUnit(S, TimeUnit::Days), FromComponents(1, 0, 0, 0));
    // Negative spans are cut toward zero; rounding down would give minus 1 day 3 hours.
    EXPECT_EQ(SnapToUnit(-S, TimeUnit::Hours), -FromComponents(1, 2, 0, 0));
}

TEST(TimeUnitExtensionsTest, ShortStringsAndUnitsOutOfRange)
{
    const char* expected[] = {"", "ms", "s", "m", "h", "D"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ToShortString(ALL[i]), expected[i]);
    const auto bad = static_cast<TimeUnit>(6);
    // Requires the exception to name the offending parameter; an exception of another type escapes
    // the lambda and fails the test.
    const auto expectNamed = [](auto call) {
        try
        {
            call();
            ADD_FAILURE() << "no exception";
        }
        catch (const Engine::ArgumentOutOfRangeException& error)
        {
            EXPECT_EQ(error.ParamName(), "timeUnit");
        }
    };
    expectNamed([&] { ToShortString(bad); });
    expectNamed([&] { GetUnitValue(S, bad); });
    expectNamed([&] { WithHighestUnitValue(S, static_cast<TimeUnit>(-1), 1); });
    expectNamed([&] { SnapToUnit(S, bad); });
    expectNamed([&] { FromSingleUnitValue(S, bad, 1); });
    // None is refused when reading a whole span in one unit, though FromSingleUnitValue accepts it
    // and gives zero.
    expectNamed([&] { GetSingleUnitValue(S, TimeUnit::None); });
    // 2e7 days of 864,000,000,000 ticks come to about 1.7e19, beyond a signed 64-bit count.
    EXPECT_THROW(WithUnitValue(TimeSpan::max(), TimeUnit::Days, 2e7), Engine::OverflowException);
    EXPECT_THROW(WithLowestUnitValue(S, TimeUnit::Milliseconds, std::nan("")), Engine::ArgumentException);
}

} // namespace
} // namespace Vesk::DataStructures::TimeUnitExtensionsTests
