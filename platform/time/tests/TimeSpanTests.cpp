/*
 * Checks durations through their text, their factories and their parts. Each printed case is
 * parsed back to the same ticks, both ends of the range included, and refused texts must leave
 * zero in a variable that held five minutes. The factory tests cover rounding and which exception
 * each bad input raises.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/time/TimeSpan.h"

namespace Engine::TimeSpanTests
{
namespace
{
using namespace std::chrono_literals;
using TimeSpans::FromComponents;

TEST(TimeSpanText, ConstantPatternWritesDaysAndFractionOnlyWhenPresentAndReadsBack)
{
    struct Case
    {
        TimeSpan span;
        std::string text;
    };
    // The last two rows are the ends of the range; the minimum is one tick longer than the
    // maximum, so its fraction ends in 8 and not 7.
    const std::vector<Case> cases = {
        {TimeSpans::Zero, "00:00:00"},
        {FromComponents(1, 2, 3, 4), "1.02:03:04"},
        {1500ms, "00:00:01.5000000"},
        {-30min, "-00:30:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-FromComponents(3, 0, 0, 0, 250), "-3.00:00:00.2500000"},
        {TimeSpans::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpans::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(TimeSpans::ToConstantString(testCase.span), testCase.text);
        TimeSpan parsed{};
        EXPECT_TRUE(TimeSpans::TryParse(testCase.text, parsed)) << testCase.text;
        EXPECT_EQ(parsed, testCase.span) << testCase.text;
    }
}

TEST(TimeSpanText, ParserTakesTheInvariantFormsAndRefusesEverythingElse)
{
    struct Case
    {
        std::string text;
        TimeSpan expected;
    };
    // A lone number is days, one colon means hours and minutes, and three colons put days in
    // front, so "1:02:03:04" equals "1.02:03:04".
    const std::vector<Case> accepted = {
        {"30", FromComponents(30, 0, 0, 0)},
        {"00:30", 30min},
        {"1:2:3", 1h + 2min + 3s},
        {" -1.02:03:04.5 ", -(FromComponents(1, 2, 3, 4) + 500ms)},
        {"1:02:03:04", FromComponents(1, 2, 3, 4)},
        {"1:02:03:04.0000001", FromComponents(1, 2, 3, 4) + TimeSpan(1)},
        {"23:59:59.9999999", 24h - TimeSpan(1)},
    };
    for (const auto& testCase : accepted)
    {
        TimeSpan parsed{};
        EXPECT_TRUE(TimeSpans::TryParse(testCase.text, parsed)) << testCase.text;
        EXPECT_EQ(parsed, testCase.expected) << testCase.text;
    }
    // Some rows fail on form: 1.5 lacks minutes after the hour, and 00:30.5 has a fraction without
    // seconds. Others fail on range: 10675199.02:48:05.4775808 is one tick past the maximum, yet
    // the same digits are accepted with a minus sign.
    const std::vector<std::string> refused = {
        "",
        " ",
        "abc",
        "24:00:00",
        "00:60",
        "00:00:60",
        "1.5",
        "00:30.5",
        "00:00:00.12345678",
        "00:00:00.",
        "--1",
        "1 2",
        "1:",
        "+1",
        "10675199.02:48:05.4775808",
        "-10675199.02:48:05.4775809",
        "99999999",
        "123456789:00",
    };
    for (const auto& text : refused)
    {
        // The non-zero start shows that TryParse itself clears the result.
        TimeSpan parsed = 5min;
        EXPECT_FALSE(TimeSpans::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, TimeSpans::Zero) << text;
    }
}

TEST(TimeSpanFactories, FloatingCountsRoundToWholeMillisecondsHalvesAwayFromZero)
{
    EXPECT_EQ(TimeSpans::FromMilliseconds(0.5), 1ms);
    EXPECT_EQ(TimeSpans::FromMilliseconds(-0.5), -1ms);
    EXPECT_EQ(TimeSpans::FromMilliseconds(1.4999), 1ms);
    EXPECT_EQ(TimeSpans::FromSeconds(1.5), 1500ms);
    EXPECT_EQ(TimeSpans::FromMinutes(0.5), 30s);
    EXPECT_EQ(TimeSpans::FromHours(-1.5), -90min);
    EXPECT_EQ(TimeSpans::FromDays(0.25), 6h);
}

TEST(TimeSpanFactories, NaNIsAnArgumentErrorAndTooLongAnOverflow)
{
    EXPECT_THROW(TimeSpans::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpans::FromSeconds(std::numeric_limits<double>::infinity()), OverflowException);
    // 1e12 days is finite but comes to 8.64e19 ms, far past the 9.2e14 ms that the tick count can
    // hold.
    EXPECT_THROW(TimeSpans::FromDays(-1e12), OverflowException);
    EXPECT_THROW(FromComponents(std::numeric_limits<int64_t>::max(), 0, 0, 0), ArgumentOutOfRangeException);
    // The maximum is 10675199 days and a little over 2 h 48 min, so a third hour goes past it.
    EXPECT_THROW(FromComponents(10675199, 3, 0, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(FromComponents(0, 25, -60, 0), 24h);
}

TEST(TimeSpanParts, ComponentsCarryTheSignOfTheWholeAndTotalsAreFractional)
{
    // Only the whole is negated; the parts turn negative because each is a truncated remainder of
    // a negative count.
    const TimeSpan span = -(FromComponents(1, 2, 3, 4, 5));
    EXPECT_EQ(TimeSpans::Days(span), -1);
    EXPECT_EQ(TimeSpans::Hours(span), -2);
    EXPECT_EQ(TimeSpans::Minutes(span), -3);
    EXPECT_EQ(TimeSpans::Seconds(span), -4);
    EXPECT_EQ(TimeSpans::Milliseconds(span), -5);
    EXPECT_DOUBLE_EQ(TimeSpans::TotalHours(90min), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpans::TotalDays(36h), 1.5);
    // Five ticks at 10000 ticks per millisecond.
    EXPECT_DOUBLE_EQ(TimeSpans::TotalMilliseconds(TimeSpan(5)), 0.0005);
}

} // namespace
} // namespace Engine::TimeSpanTests
