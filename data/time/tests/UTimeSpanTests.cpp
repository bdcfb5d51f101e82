/*
 * Checks a serialisable duration and the range built from two of them, in JSON and in asset form.
 * The span tests settle which of the current and former names wins, what null, missing, empty and
 * unreadable texts give, and that a wrong JSON kind leaves the value untouched. The range tests
 * then rely on the same span form for each end and add the rules for unset ends. Captured log
 * messages show which inputs are reported and which pass silently.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/time/UTimeSpan.h"
#include "data/time/UTimeSpanRange.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::DataStructures::UTimeSpanTests
{
namespace
{
using namespace std::chrono_literals;
using Engine::Json;
using Engine::TimeSpan;

// Starts from a span without a text form, so a missing member yields zero rather than an earlier
// value.
UTimeSpan Read(const std::string& text)
{
    UTimeSpan value;
    from_json(Engine::ParseJson(text), value);
    return value;
}

// The base class captures the log, so tests can count messages as well as check values.
class UTimeSpanTest : public Engine::LogCaptureTest
{
};

TEST_F(UTimeSpanTest, FormerMemberReadsAndIsWrittenBackUnderTheCurrentName)
{
    const UTimeSpan value = Read(R"({"_timeSpan":"00:30:00"})");
    EXPECT_EQ(value.Value(), 30min);
    EXPECT_EQ(Engine::ToJsonText(Json(value)), R"({"TimeSpan":"00:30:00"})");
}

TEST_F(UTimeSpanTest, TheLaterOfTheTwoMembersWinsAndANullFormerOneIsIgnored)
{
    struct Case
    {
        const char* text;
        TimeSpan expected;
    };
    // The first two rows hold the same members in opposite order, so the result follows position,
    // not name. In the fourth, the null current member comes last and clears the 20 minutes
    // already read. The fifth has a day part: 1 day 2 hours is 26h.
    const std::vector<Case> cases = {
        {R"({"TimeSpan":"00:10:00","_timeSpan":"00:20:00"})", 20min},
        {R"({"_timeSpan":"00:20:00","TimeSpan":"00:10:00"})", 10min},
        {R"({"TimeSpan":"00:10:00","_timeSpan":null})", 10min},
        {R"({"_timeSpan":"00:20:00","TimeSpan":null})", TimeSpan(0)},
        {R"({"TimeSpan":"1.02:03:04.5000000"})", 26h + 3min + 4500ms},
        {R"({})", TimeSpan(0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.text).Value(), c.expected) << c.text;
    // A missing or cleared text reads as zero without an error; only a text that fails to parse is
    // logged.
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(UTimeSpanTest, ATextThatIsNoDurationReadsAsZeroAndIsLogged)
{
    EXPECT_EQ(Read(R"({"TimeSpan":"half an hour"})").Value(), TimeSpan(0));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[UTimeSpan] 'half an hour' is no time span; it reads as 00:00:00."),
              1);
}

TEST_F(UTimeSpanTest, WrongJsonKindsThrowAndKeepTheValue)
{
    // The last text has a valid member before the bad one, so it would change the value if members
    // were applied as they were read.
    for (const char* text : {R"("00:30:00")", "null", "[]", R"({"TimeSpan":1800})", R"({"_timeSpan":{}})",
                             R"({"TimeSpan":"00:10:00","_timeSpan":true})"})
    {
        UTimeSpan value(5min);
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
        EXPECT_EQ(value.Value(), 5min) << text;
    }
}

TEST_F(UTimeSpanTest, ConstructorsBuildFromComponentsAndCompareByTicks)
{
    // Three numbers start at hours and four at days, so the same leading 1 and 2 mean 1h 2min here
    // and 26h below.
    EXPECT_EQ(UTimeSpan(1, 2, 3).Value(), 1h + 2min + 3s);
    EXPECT_EQ(UTimeSpan(1, 2, 3, 4).Value(), 26h + 3min + 4s);
    EXPECT_EQ(UTimeSpan(0, 0, 0, 1, 500).Value(), 1500ms);
    // A lone integer counts ticks, not seconds.
    EXPECT_EQ(UTimeSpan(int64_t{7}).Value(), TimeSpan(7));
    // INT32_MAX days would need about 1.9e21 ticks, far more than 64 bits can count.
    EXPECT_THROW(UTimeSpan(INT32_MAX, 23, 0, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(UTimeSpan(1min).CompareTo(UTimeSpan(2min)), -1);
    EXPECT_TRUE(UTimeSpan(60s).Equals(UTimeSpan(1min)));
    // The high half is 3 and the low half 5, and 3 XOR 5 is 6.
    EXPECT_EQ(UTimeSpan(TimeSpan(0x0000000300000005)).GetHashCode(), 6);
    // Populating a span made from a value with an object that lacks both members keeps the value.
    UTimeSpan kept(5min);
    from_json(Engine::ParseJson("{}"), kept);
    EXPECT_EQ(kept.Value(), 5min);
}

TEST_F(UTimeSpanTest, AssetFormReadsTheCurrentOrTheFormerField)
{
    Engine::AssetDatabase database("unused");
    Engine::TypeRegistry types;
    Engine::AssetLoadContext context(database, types, "quests/Daily.json", nullptr);
    struct Case
    {
        const char* text;
        TimeSpan expected;
    };
    // In the third row the asset reader keeps the current field's 2 hours; the JSON reader, given
    // its own names in that order, would take the later 5 minutes.
    const std::vector<Case> cases = {
        {R"({"_TimeSpan":"02:00:00"})", 2h},
        {R"({"_timeSpan":"00:05:00"})", 5min},
        {R"({"_TimeSpan":"02:00:00","_timeSpan":"00:05:00"})", 2h},
        {R"({"_TimeSpan":""})", TimeSpan(0)},
        {R"({"_TimeSpan":"later"})", TimeSpan(0)},
    };
    for (const auto& c : cases)
    {
        UTimeSpan value;
        value.ReadFields(Engine::ParseJson(c.text), context);
        EXPECT_EQ(value.Value(), c.expected) << c.text;
    }
    // The context is shared by all rows, so the count of one belongs to "later" and shows that the
    // empty text went unreported.
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
}

TEST_F(UTimeSpanTest, RangeIncludesBothEndsAndReadsUnsetEndsAsZero)
{
    const UTimeSpanRange range(1min, 2min);
    EXPECT_TRUE(range.IsInRange(1min));
    EXPECT_TRUE(range.IsInRange(2min));
    // One tick past the end is already outside, as the comparison has no tolerance.
    EXPECT_FALSE(range.IsInRange(2min + TimeSpan(1)));
    EXPECT_EQ(range.Duration(), 1min);
    EXPECT_EQ(UTimeSpanRange(3s).Duration(), TimeSpan(0));

    // With both ends unset the range still contains exactly one instant, zero, but is written with
    // nulls so that the unset state survives a round trip.
    const UTimeSpanRange unset;
    EXPECT_EQ(unset.Start(), TimeSpan(0));
    EXPECT_TRUE(unset.IsInRange(TimeSpan(0)));
    EXPECT_FALSE(unset.IsInRange(TimeSpan(1)));
    EXPECT_EQ(Engine::ToJsonText(Json(unset)), R"({"Start":null,"End":null})");
}

TEST_F(UTimeSpanTest, RangeJsonRoundTripsAndPopulatesEndsInPlace)
{
    const UTimeSpanRange range(1min, 90min);
    const Json json = range;
    EXPECT_EQ(Engine::ToJsonText(json), R"({"Start":{"TimeSpan":"00:01:00"},"End":{"TimeSpan":"01:30:00"}})");
    const UTimeSpanRange back = json.get<UTimeSpanRange>();
    EXPECT_EQ(back.Start(), 1min);
    EXPECT_EQ(back.End(), 90min);

    UTimeSpanRange populated(1min, 90min);
    // The end is given under the former name, which works because each end goes through the span's
    // own reader.
    from_json(Engine::ParseJson(R"({"Start":null,"End":{"_timeSpan":"00:02:00"}})"), populated);
    EXPECT_FALSE(populated.StoredStart().has_value());
    EXPECT_EQ(populated.End(), 2min);

    UTimeSpanRange unchanged(1min, 90min);
    // The null start is acceptable and is read before the bad end, so an unchanged start proves
    // that nothing is applied until both ends are read.
    EXPECT_THROW(from_json(Engine::ParseJson(R"({"Start":null,"End":"00:02:00"})"), unchanged), Engine::JsonException);
    EXPECT_EQ(unchanged.Start(), 1min);
    EXPECT_THROW(from_json(Engine::ParseJson("[]"), unchanged), Engine::JsonException);
}

} // namespace
} // namespace Vesk::DataStructures::UTimeSpanTests
