/*
 * Checks a serialisable date-time through its JSON form, its asset form, its text converters, its
 * comparisons and the helper functions around it. Much turns on the kind (Utc, Local or
 * Unspecified), which travels in the text and counts for equality but not for order or hash.
 * Failure differs by route: JSON throws and keeps the old value, whereas the asset reader and the
 * converters fall back to the minimum date. Tests that involve local time set the fixture's clock
 * offset first, so their results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/time/DateTimeExtensions.h"
#include "data/time/UDateTime.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::DataStructures::UDateTimeTests
{
namespace
{
using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Json;

// Built without a kind, so it counts as Unspecified; tests that need another kind pass it through
// Kind, which relabels it without moving the ticks.
const DateTime MARCH_5 = DateTime(2024, 3, 5, 14, 7, 9);

DateTime Kind(DateTime value, DateTimeKind kind) { return DateTime::SpecifyKind(value, kind); }

// Starts from a default value, which has no text form yet, so the result comes from the JSON
// alone.
UDateTime Read(const std::string& text)
{
    UDateTime value;
    from_json(Engine::ParseJson(text), value);
    return value;
}

// The fixture supplies the adjustable clock and the captured log used below.
class UDateTimeTest : public Engine::EngineFixture
{
};

TEST_F(UDateTimeTest, UtcTextRoundTripsWithItsKindAndEveryTick)
{
    const std::string text = R"({"_dateTime":"2024-03-05T14:07:09.1234567Z"})";
    const UDateTime value = Read(text);
    // A tick is 100 ns, so 1,234,567 ticks are the .1234567 of the text. The kind is checked
    // separately because tick counts do not carry it.
    EXPECT_EQ(value.Value().Ticks(), (MARCH_5 + Engine::TimeSpan(1'234'567)).Ticks());
    EXPECT_EQ(value.Value().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Engine::ToJsonText(Json(value)), text);
}

TEST_F(UDateTimeTest, JsonTextDropsTrailingFractionZerosAndWritesTheKindsDesignator)
{
    // The Local row takes its +02:00 from this offset.
    clock().SetLocalUtcOffset(2h);
    struct Case
    {
        DateTime value;
        std::string text;
    };
    // Ten ticks are one microsecond, hence six fraction digits in the last row. An Unspecified
    // value gets no designator at all.
    const std::vector<Case> cases = {
        {Kind(MARCH_5, DateTimeKind::Utc), "2024-03-05T14:07:09Z"},
        {MARCH_5 + 500ms, "2024-03-05T14:07:09.5"},
        {Kind(MARCH_5 + Engine::TimeSpan(10), DateTimeKind::Local), "2024-03-05T14:07:09.000001+02:00"},
    };
    for (const auto& c : cases)
    {
        const Json json = UDateTime(c.value);
        EXPECT_EQ(json.at("_dateTime").get<std::string>(), c.text);
        const UDateTime back = json.get<UDateTime>();
        // Equals compares the kind too, so this also proves that the designator was read back
        // properly.
        EXPECT_TRUE(back.Equals(UDateTime(c.value))) << c.text;
    }
}

TEST_F(UDateTimeTest, AMissingMemberGivesTheMinimumUnlessTheValueAlreadyHasItsText)
{
    const UDateTime fresh;
    EXPECT_TRUE(fresh.Equals(UDateTime(DateTime::UnixEpoch())));
    EXPECT_FALSE(fresh.SerializedText().has_value());

    // Reading replaces the epoch a default value starts with: with no text to parse, the result is
    // tick 0, not 1970.
    const UDateTime read = Read("{}");
    EXPECT_EQ(read.Value().Ticks(), 0);
    EXPECT_EQ(read.Value().Kind(), DateTimeKind::Unspecified);

    // A value made from a date-time carries its text form, so populating it with nothing keeps it.
    UDateTime populated(Kind(MARCH_5, DateTimeKind::Utc));
    // The unknown member is ignored, which makes this object equivalent to an empty one.
    from_json(Engine::ParseJson(R"({"Other":1})"), populated);
    EXPECT_TRUE(populated.Equals(UDateTime(Kind(MARCH_5, DateTimeKind::Utc))));
}

TEST_F(UDateTimeTest, WrongKindsAndTextsThatAreNoDateTimeThrowAndKeepTheValue)
{
    // The first three texts are not objects and the rest hold an unusable member. An empty text is
    // an error here, although the asset form accepts it silently.
    const std::vector<std::string> bad = {
        R"("2024-03-05T14:07:09Z")",
        "[]",
        "null",
        R"({"_dateTime":5})",
        R"({"_dateTime":null})",
        R"({"_dateTime":"yesterday"})",
        R"({"_dateTime":""})",
        R"({"_dateTime":"2024-13-01T00:00:00Z"})",
    };
    for (const auto& text : bad)
    {
        // A new value for each text keeps one failure from affecting the next case.
        UDateTime value(MARCH_5);
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
        EXPECT_TRUE(value.Equals(UDateTime(MARCH_5))) << text;
    }
}

TEST_F(UDateTimeTest, ConvertersUseTheRoundTripPatternAndGiveTheMinimumForBadText)
{
    // The converter always writes seven fraction digits, whereas the JSON form drops trailing
    // zeros.
    EXPECT_EQ(UDateTime::ConvertToString(Kind(MARCH_5, DateTimeKind::Utc)), "2024-03-05T14:07:09.0000000Z");
    EXPECT_EQ(UDateTime::ConvertToString(MARCH_5 + 1ms), "2024-03-05T14:07:09.0010000");
    // The last text is well formed but names a day that does not exist, as February 2024 has 29
    // days.
    for (const char* text : {"", "not a date", "2024-02-30T00:00:00"})
    {
        const DateTime parsed = UDateTime::ConvertToDateTime(text);
        EXPECT_EQ(parsed.Ticks(), 0) << text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << text;
    }
    UDateTime value(MARCH_5 + 1ms);
    value.OnBeforeSerialize();
    EXPECT_EQ(value.SerializedText(), "2024-03-05T14:07:09.0010000");
    EXPECT_EQ(value.JsonDateTimeProperty(), MARCH_5 + 1ms);
    // The display text puts the month first and leaves out the millisecond.
    EXPECT_EQ(value.ToString(), "03/05/2024 14:07:09");
}

TEST_F(UDateTimeTest, SameTicksOfDifferentKindsCompareAndHashAlikeButAreNotEqual)
{
    const UDateTime utc(Kind(MARCH_5, DateTimeKind::Utc));
    const UDateTime local(Kind(MARCH_5, DateTimeKind::Local));
    // CompareTo returning 0 therefore does not imply Equals; code that sorts and then looks for
    // duplicates must choose which of the two it means.
    EXPECT_EQ(utc.CompareTo(local), 0);
    EXPECT_EQ(utc.CompareTo(local.Value()), 0);
    EXPECT_EQ(utc.GetHashCode(), local.GetHashCode());
    EXPECT_FALSE(utc.Equals(local));
    EXPECT_EQ(utc.CompareTo(UDateTime(MARCH_5 + 1s)), -1);
}

TEST_F(UDateTimeTest, UtcNormalisationShiftsLocalValuesButOnlyRelabelsUnspecifiedOnes)
{
    // Local time runs 90 minutes behind UTC, so 14:07:09 local is 15:37:09 UTC.
    clock().SetLocalUtcOffset(-90min);
    const UDateTime local(Kind(MARCH_5, DateTimeKind::Local));
    const UDateTime unspecified(MARCH_5);
    // The comparison of date-times ignores the kind, so each result needs a second check on its
    // kind.
    EXPECT_EQ(DateTimeExtensions::ConvertToUtc(local).Value(), MARCH_5 + 90min);
    EXPECT_EQ(DateTimeExtensions::ConvertToUtc(local).Value().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ConvertToUtc(unspecified).Value(), MARCH_5);
    EXPECT_EQ(DateTimeExtensions::ConvertToUtc(unspecified).Value().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(unspecified.UTC(), MARCH_5 + 90min); // the platform's conversion treats it as local
    // The opposite direction subtracts the offset, giving 12:37:09 local.
    EXPECT_EQ(UDateTime(Kind(MARCH_5, DateTimeKind::Utc)).Local(), MARCH_5 - 90min);
}

TEST_F(UDateTimeTest, AssetFormReadsTheTextAndReportsOneThatIsNoDateTime)
{
    Engine::AssetDatabase database("unused");
    Engine::TypeRegistry types;
    Engine::AssetLoadContext context(database, types, "offers/Spring.json", nullptr);

    UDateTime start;
    start.ReadFields(Engine::ParseJson(R"({"_dateTime":"2024-03-05T14:07:09.0000000Z"})"), context);
    EXPECT_TRUE(start.Equals(UDateTime(Kind(MARCH_5, DateTimeKind::Utc))));

    // Both texts end at the minimum, replacing the date the value held, but only the second is
    // reported. That is why the shared context counts one error, not two.
    for (const char* text : {R"({"_dateTime":""})", R"({"_dateTime":"soon"})"})
    {
        UDateTime value(MARCH_5);
        value.ReadFields(Engine::ParseJson(text), context);
        EXPECT_EQ(value.Value().Ticks(), 0) << text;
    }
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'soon' is no date-time"));
}

TEST_F(UDateTimeTest, IntervalsIncludeBothEndsAndRefuseAReversedOne)
{
    EXPECT_TRUE(DateTimeExtensions::IsInInterval(MARCH_5, MARCH_5, MARCH_5 + 1s));
    EXPECT_TRUE(DateTimeExtensions::IsInInterval(MARCH_5 + 1s, MARCH_5, MARCH_5 + 1s));
    EXPECT_FALSE(DateTimeExtensions::IsInInterval(MARCH_5 + 2s, MARCH_5, MARCH_5 + 1s));
    // This instant equals the given start, yet a reversed interval contains nothing. The single
    // log entry expected below comes from this call; the three before it log nothing.
    EXPECT_FALSE(DateTimeExtensions::IsInInterval(MARCH_5 + 1s, MARCH_5 + 1s, MARCH_5));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[DateTimeExtensions] Start time is after end time!"), 1);

    const DateTime midnight = DateTimeExtensions::OnMidnight(Kind(MARCH_5 + 1ms, DateTimeKind::Local));
    // This passes for a Local value because the comparison looks at ticks only; the next line
    // checks that the kind survived.
    EXPECT_EQ(midnight, DateTime(2024, 3, 5));
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::WithKind(MARCH_5, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

} // namespace
} // namespace Vesk::DataStructures::UDateTimeTests
