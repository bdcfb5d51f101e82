/*
 * Pins down calendar arithmetic, comparison, zone conversion and text parsing of DateTime. Tests
 * that depend on the local offset use a fixture that installs a manual clock as the current one
 * and set the offset before they convert or format. Equality looks at ticks alone, so the parser
 * tests compare the kind in a separate check. Refused texts are parsed into a variable that
 * already holds a date, which shows that a failure resets it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/DateTimeText.h"

namespace Engine::DateTimeTests
{
namespace
{
using namespace std::chrono_literals;

// Installs a manual clock with a chosen local offset for one test.
class LocalOffsetTest : public ::testing::Test
{
protected:
    // The code under test finds the clock through Clock and not through a parameter, so it has to
    // be installed before the test body runs.
    LocalOffsetTest() : clock(std::make_shared<ManualClock>()) { Clock::SetCurrent(clock); }
    // Takes the manual clock out again, so that its offset does not reach later tests.
    ~LocalOffsetTest() override { Clock::SetCurrent(nullptr); }

    void SetOffset(std::chrono::minutes offset) { clock->SetLocalUtcOffset(offset); }

    // Shared with Clock, so SetOffset acts on the installed clock, even in the middle of a test.
    std::shared_ptr<ManualClock> clock;
};

TEST(DateTimeCalendar, CivilDatesMapToTicksAndBack)
{
    struct Case
    {
        int year, month, day;
        int64_t days; // since 0001-01-01
    };
    // Day counts start at 0 for 0001-01-01, so 0001-03-01 is 31 + 28 = 59. The 2000 row needs the
    // leap day of a century divisible by 400.
    const std::vector<Case> cases = {
        {1, 1, 1, 0},          {1, 3, 1, 59},        {1970, 1, 1, 719162},
        {2000, 2, 29, 730178}, {2024, 3, 5, 738949}, {9999, 12, 31, 3652058},
    };
    for (const auto& c : cases)
    {
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Ticks(), c.days * TimeSpans::TICKS_PER_DAY) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
    }
    const DateTime last(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(last.Hour(), 23);
    EXPECT_EQ(last.Millisecond(), 999);
    // The maximum is the last tick before year 10000; after .999 there remains one millisecond of
    // 10000 ticks, less one.
    EXPECT_EQ((DateTime::MaxValue() - last).count(), 9'999);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), DateTime(1970, 1, 1).Ticks());
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
}

TEST(DateTimeCalendar, DaysThatDoNotExistAndTicksOutOfRangeThrow)
{
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), ArgumentOutOfRangeException);
    // Subtracting the minimum span means adding 2^63 ticks, one more than int64_t holds, so
    // negating the span first would overflow before any range check.
    EXPECT_THROW(DateTime::MinValue() - TimeSpans::MinValue, ArgumentOutOfRangeException);
}

TEST(DateTimeCompare, EqualityOrderAndHashUseTicksOnly)
{
    const DateTime utc(2024, 3, 5, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    // The same ticks with different kinds are equal, so both hashes must agree as well.
    EXPECT_EQ(utc, local);
    EXPECT_EQ(utc.GetHashCode(), local.GetHashCode());
    EXPECT_EQ(std::hash<DateTime>{}(utc), std::hash<DateTime>{}(local));
    EXPECT_LT(utc, utc + 1s);
    EXPECT_EQ(utc.CompareTo(utc + 1s), -1);
    EXPECT_EQ((utc + 1s).CompareTo(utc), 1);
    EXPECT_EQ((utc + 90min).Date(), utc);
    EXPECT_EQ((utc + 90min).TimeOfDay(), 90min);
}

TEST_F(LocalOffsetTest, LocalConversionsUseTheClockOffsetAndTreatUnspecifiedByDirection)
{
    // At +2 h, local noon is 10:00 UTC and UTC noon is 14:00 local. An unspecified noon gives 10
    // or 14, depending on the direction asked for.
    SetOffset(120min);
    const DateTime noon(2024, 3, 5, 12, 0, 0);
    const DateTime local = DateTime::SpecifyKind(noon, DateTimeKind::Local);
    const DateTime utc = DateTime::SpecifyKind(noon, DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(noon.ToUniversalTime().Hour(), 10); // unspecified counts as local
    EXPECT_EQ(utc.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(utc.ToLocalTime().Hour(), 14);
    EXPECT_EQ(noon.ToLocalTime().Hour(), 14); // unspecified counts as UTC
    EXPECT_EQ(local.ToLocalTime().Hour(), 12);
    // Conversions near the ends clamp instead of leaving the range.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    // Two hours past the last tick cannot be represented, so the result stays at MAX_TICKS, as the
    // minimum stays at 0 above.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MAX_TICKS);
}

TEST_F(LocalOffsetTest, TextFormsWriteEveryKind)
{
    SetOffset(5h + 30min);
    const DateTime base(2024, 3, 5, 14, 7, 9);
    struct Case
    {
        DateTime value;
        std::string roundTrip;
        std::string iso;
    };
    // The round-trip form keeps seven fraction digits while the ISO form drops trailing zeros:
    // 1230 ticks give .0001230 and .000123.
    const std::vector<Case> cases = {
        {DateTime::SpecifyKind(base + TimeSpan(1'234'567), DateTimeKind::Utc), "2024-03-05T14:07:09.1234567Z",
         "2024-03-05T14:07:09.1234567Z"},
        {DateTime::SpecifyKind(base, DateTimeKind::Utc), "2024-03-05T14:07:09.0000000Z", "2024-03-05T14:07:09Z"},
        {base + 100ms, "2024-03-05T14:07:09.1000000", "2024-03-05T14:07:09.1"},
        {base + TimeSpan(1'230), "2024-03-05T14:07:09.0001230", "2024-03-05T14:07:09.000123"},
        {DateTime::SpecifyKind(base, DateTimeKind::Local), "2024-03-05T14:07:09.0000000+05:30",
         "2024-03-05T14:07:09+05:30"},
        {DateTime(1, 1, 1), "0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DateTimeText::ToRoundTripString(c.value), c.roundTrip);
        EXPECT_EQ(DateTimeText::ToIsoString(c.value), c.iso);
        // Both texts must read back to the same ticks and kind. For the +05:30 row this holds
        // because the clock still has the offset the text was written with.
        for (const std::string& text : {c.roundTrip, c.iso})
        {
            DateTime parsed;
            ASSERT_TRUE(DateTimeText::TryParseIso(text, parsed)) << text;
            EXPECT_EQ(parsed.Ticks(), c.value.Ticks()) << text;
            EXPECT_EQ(parsed.Kind(), c.value.Kind()) << text;
        }
    }
    // The offset is taken from the clock when the text is written, so the same local value keeps
    // its digits and now ends in -03:00.
    SetOffset(-3h);
    EXPECT_EQ(DateTimeText::ToIsoString(DateTime::SpecifyKind(base, DateTimeKind::Local)), "2024-03-05T14:07:09-03:00");
    EXPECT_EQ(DateTimeText::ToGeneralString(base), "03/05/2024 14:07:09");
}

TEST_F(LocalOffsetTest, ParserKeepsTheKindAndConvertsOffsetsToDeviceLocalTime)
{
    SetOffset(60min);
    struct Case
    {
        std::string text;
        DateTime expected;
        DateTimeKind kind;
    };
    const DateTime day(2024, 3, 5);
    // The device is at +01:00. 14:07:09.5+02:00 is 12:07:09.5 UTC and so 13:07:09.5 local;
    // 14:07:09-0130 is 15:37:09 UTC and so 16:37:09 local. A Z text keeps its digits and stays
    // UTC.
    const std::vector<Case> accepted = {
        {"2024-03-05", day, DateTimeKind::Unspecified},
        {" 2024-03-05 14:07 ", day + 14h + 7min, DateTimeKind::Unspecified},
        {"2024-03-05T14:07:09.5+02:00", day + 13h + 7min + 9500ms, DateTimeKind::Local},
        {"2024-03-05T14:07:09-0130", day + 16h + 37min + 9s, DateTimeKind::Local},
        {"2024-03-05T14:07:09+01", day + 14h + 7min + 9s, DateTimeKind::Local},
        {"2024-03-05T00:00:00Z", day, DateTimeKind::Utc},
    };
    for (const auto& c : accepted)
    {
        DateTime parsed;
        ASSERT_TRUE(DateTimeText::TryParseIso(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    // 0001-01-01T00:00:00+01:00 is refused because its UTC instant lies an hour before the first
    // tick, even though the device's own hour would bring it back to 0. The 9999 row is the same
    // case at the other end.
    const std::vector<std::string> refused = {
        "",
        "2024-3-5",
        "2024-02-30",
        "0000-01-01",
        "2024-03-05T25:00",
        "2024-03-05T14:60",
        "2024-03-05T14:07:09.12345678Z",
        "2024-03-05T14:07:09+15:00",
        "2024-03-05T14:07:09+01:",
        "2024-03-05Tx",
        "2024-03-05T14:07:09Z junk",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
        "20240-03-05",
        "2024-03-05T14:07:09.",
        "2024-03-05Z",
    };
    for (const auto& text : refused)
    {
        // Starts from a real date, so the zero checked below must come from the parser.
        DateTime parsed = day;
        EXPECT_FALSE(DateTimeText::TryParseIso(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), 0) << text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << text;
    }
}

TEST(DateTimeGeneralText, ParsesTheGeneralPatternWithoutKindAndFallsBackToIso)
{
    const DateTime day(2024, 3, 5);
    // The month comes first. Month, day and hour may have one digit, but minutes need two, as the
    // refused 14:7 shows.
    const std::vector<std::pair<std::string, DateTime>> accepted = {
        {"03/05/2024 14:07:09", day + 14h + 7min + 9s},
        {"3/5/2024 4:07", day + 4h + 7min},
        {" 03/05/2024 ", day},
        {"03/05/2024 14:07:09.25", day + 14h + 7min + 9250ms},
        {"2024-03-05T14:07:09", day + 14h + 7min + 9s},
    };
    for (const auto& [text, expected] : accepted)
    {
        DateTime parsed;
        ASSERT_TRUE(DateTimeText::TryParseGeneral(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), expected.Ticks()) << text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << text;
    }
    // The braced list holds string literals, so each pass builds its own std::string. 13/05/2024
    // fails because 13 is read as the month.
    for (const std::string text : {"", "13/05/2024", "02/30/2024", "03/05/24", "03/05/2024 24:00", "03/05/2024 14:7",
                                   "03/05/2024 x", "03/05/2024 14:07:09 PM", "03-05-2024"})
    {
        DateTime parsed = day;
        EXPECT_FALSE(DateTimeText::TryParseGeneral(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), 0) << text;
    }
    DateTime roundTrip;
    ASSERT_TRUE(DateTimeText::TryParseGeneral(DateTimeText::ToGeneralString(day + 23h + 59min), roundTrip));
    EXPECT_EQ(roundTrip, day + 23h + 59min);
}

} // namespace
} // namespace Engine::DateTimeTests
