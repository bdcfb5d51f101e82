/*
 * Checks the DateTimeHelper texts and conversions against fixed expected values. Span builds the
 * inputs, and one table sends each span through the text formats together, so that their different
 * treatment of the same zero, long or negative span shows side by side. The later tests turn to
 * dividers, input given as seconds or ticks, rounding, rejected input and epoch times. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/formatting/DateTimeHelper.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace DateTimeHelper = Helpers::DateTimeHelper;
using Helpers::TimeDisplayFormat;
using Helpers::TimeSpan;

// Sums the parts without limiting them, so 65 seconds and 1 minute 5 seconds give the same span. A
// negative span is made by negating the result.
TimeSpan Span(int days, int hours, int minutes, int seconds)
{
    return std::chrono::duration_cast<TimeSpan>(std::chrono::days(days) + std::chrono::hours(hours) +
                                                std::chrono::minutes(minutes) + std::chrono::seconds(seconds));
}

// One span with its expected texts. The first four are written with a blank as divider, the
// digital one with that format's default divider.
struct SpanCase
{
    TimeSpan span;
    std::string full;
    std::string relevant;
    std::string highestTwo;
    std::string highestOne;
    std::string digital;
};

TEST(DateTimeHelperTest, SpanTextsInEveryFormat)
{
    // The full form pads to two digits but lets longer values grow, as in 123d. The relevant form
    // drops fields that are not above zero, so both 0 and -5 seconds give the empty text. The
    // highest-two form starts at the largest field in use and takes the next one even when it is
    // 0: 1 h 0 m 5 s becomes "1h 00m" and the 5 seconds are lost.
    const std::vector<SpanCase> cases = {
        {Span(0, 0, 0, 0), "00d 00h 00m 00s", "", "0s", "0s", "00:00"},
        {Span(0, 0, 5, 3), "00d 00h 05m 03s", "5m 3s", "5m 03s", "5m", "05:03"},
        {Span(0, 1, 0, 5), "00d 01h 00m 05s", "1h 5s", "1h 00m", "1h", "01:00:05"},
        {Span(0, 1, 5, 3), "00d 01h 05m 03s", "1h 5m 3s", "1h 05m", "1h", "01:05:03"},
        {Span(1, 2, 5, 3), "01d 02h 05m 03s", "1d 2h 5m 3s", "1d 02h", "1d", "01:02:05:03"},
        // With days the hours field is written even when 0, so the text cannot read as 1 h 5 m 3 s.
        {Span(1, 0, 5, 3), "01d 00h 05m 03s", "1d 5m 3s", "1d 00h", "1d", "01:00:05:03"},
        {Span(2, 3, 0, 0), "02d 03h 00m 00s", "2d 3h", "2d 03h", "2d", "02:03:00:00"},
        {Span(123, 0, 0, 9), "123d 00h 00m 09s", "123d 9s", "123d 00h", "123d", "123:00:00:09"},
        {Span(0, 0, 0, 42), "00d 00h 00m 42s", "42s", "42s", "42s", "00:42"},
        {-Span(0, 0, 0, 5), "00d 00h 00m -05s", "", "-5s", "-5s", "00:00"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(DateTimeHelper::TimeSpanToString(testCase.span, " "), testCase.full);
        EXPECT_EQ(DateTimeHelper::TimeSpanToStringRelevantValues(testCase.span, " "), testCase.relevant);
        EXPECT_EQ(DateTimeHelper::TimeSpanToStringHighest2(testCase.span, " "), testCase.highestTwo);
        EXPECT_EQ(DateTimeHelper::TimeSpanToStringHighestOne(testCase.span, " "), testCase.highestOne);
        EXPECT_EQ(DateTimeHelper::TimeSpanToIntervalDigital(testCase.span), testCase.digital);
        // The "-" has no effect here: the expected text still has colons, because the digital
        // format does not take the divider passed to ToFormattedString.
        EXPECT_EQ(DateTimeHelper::ToFormattedString(testCase.span, TimeDisplayFormat::Digital, "-"), testCase.digital);
        EXPECT_EQ(DateTimeHelper::ToFormattedString(testCase.span, TimeDisplayFormat::HighestTwo, " "),
                  testCase.highestTwo);
    }
}

TEST(DateTimeHelperTest, DividersAndOtherInputForms)
{
    EXPECT_EQ(DateTimeHelper::TimeSpanToString(Span(1, 2, 3, 4)), "01d02h03m04s");
    EXPECT_EQ(DateTimeHelper::TimeSpanToStringRelevantValues(Span(0, 1, 0, 5)), "1h5s");
    EXPECT_EQ(DateTimeHelper::TimeSpanToIntervalDigital(Span(0, 1, 5, 3), ""), "010503");
    EXPECT_EQ(DateTimeHelper::TimeSpanToIntervalDigital(Span(0, 0, 5, 3), "."), "05.03");
    EXPECT_EQ(DateTimeHelper::TimeToIntervalDigital(3725.0), "01:02:05");
    EXPECT_EQ(DateTimeHelper::TimeToStringHighest2(65.0f, " "), "1m 05s");
    EXPECT_EQ(DateTimeHelper::TicksToStringHighestOne(36'000'000'000), "1h");
    EXPECT_EQ(DateTimeHelper::TimeToStringRelevantValues(0.0004, " "), ""); // rounds to 0 ms
    // One count is 100 ns, so the rounded 1001 ms are 10,010,000 counts.
    EXPECT_EQ(DateTimeHelper::FromSeconds(1.0005).count(), 10'010'000);     // 1000.5 ms rounds away from zero
    // NaN and a finite but far too large value fail with different exception types, which callers
    // can tell apart.
    EXPECT_THROW(DateTimeHelper::FromSeconds(std::nan("")), Engine::ArgumentException);
    EXPECT_THROW(DateTimeHelper::FromSeconds(1e300), Engine::OverflowException);
    // Unlike the digital format, the full format does use the given divider, and it keeps its unit
    // letters.
    EXPECT_EQ(DateTimeHelper::ToFormattedString(Span(0, 0, 1, 1), TimeDisplayFormat::Full, ":"), "00d:00h:01m:01s");
    EXPECT_THROW(DateTimeHelper::ToFormattedString(Span(0, 0, 1, 1), static_cast<TimeDisplayFormat>(9)),
                 Engine::ArgumentOutOfRangeException);
}

// The prefix 596523 checked at the end is the largest int, 2,147,483,647, divided by 3600 with the
// fraction dropped. A result of 0 from rfind means that the text starts with it.
TEST(DateTimeHelperTest, FormatTimeIntervalDigital)
{
    struct Case
    {
        float seconds;
        std::string expected;
    };
    // Fractions are cut, so 59.9 stays "00:59" instead of turning into a minute, and negative
    // input counts as 0. The hours field appears from 3600 seconds on, so "10:00" is ten minutes
    // and "10:00:00" is ten hours.
    const std::vector<Case> cases = {{3725.0f, "01:02:05"}, {65.0f, "01:05"},       {0.0f, "00:00"},  {-3.0f, "00:00"},
                                     {59.9f, "00:59"},      {36000.0f, "10:00:00"}, {600.0f, "10:00"}};
    for (const auto& testCase : cases)
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalDigital(testCase.seconds), testCase.expected) << testCase.seconds;
    // Beyond the int range the saturated hours leave a huge minutes field; its products must not overflow.
    for (const float seconds : {5e9f, 1e10f, std::numeric_limits<float>::max()})
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalDigital(seconds).rfind("596523:", 0), 0u) << seconds;
}

TEST(DateTimeHelperTest, EpochConversionsUseTheClockValue)
{
    // The last three digits are milliseconds: the millisecond form must return them unchanged,
    // while the form in seconds drops the 123.
    const Helpers::DateTime moment = DateTimeHelper::FromEpochTime(1'700'000'000'123);
    EXPECT_EQ(DateTimeHelper::ToEpochTimeMilliseconds(moment), 1'700'000'000'123);
    EXPECT_EQ(DateTimeHelper::ToEpochTimeInSeconds(moment), 1'700'000'000);
    EXPECT_EQ(DateTimeHelper::ToEpochTime(moment), DateTimeHelper::TimeSpanSinceEpoch(moment));
    EXPECT_EQ(DateTimeHelper::ToEpochTimeMilliseconds(DateTimeHelper::EpochDateTime), 0);
    // -1.5 seconds is cut toward zero to -1; rounding down would give -2.
    EXPECT_EQ(DateTimeHelper::ToEpochTimeInSeconds(DateTimeHelper::FromEpochTime(-1500)), -1); // truncated
    EXPECT_THROW(DateTimeHelper::FromEpochTime(std::numeric_limits<int64_t>::max()),
                 Engine::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Vesk::Utils::Tests
