/*
 * Checks how RemoteDataValue reads one remote text as a boolean, number, vector, child or typed
 * object, and how RemoteConfigFetcher delivers such values. The value tests build their inputs
 * either from raw text or from a parsed token, because the two keep different texts and parse
 * differently. The fetcher tests issue their reads before an IRemoteDataManager is registered with
 * AGame, then register a fixed in-memory one and look at which callbacks ran, in what order and
 * with what in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/api/IRemoteDataManager.h"
#include "backend/api/RemoteConfigFetcher.h"
#include "backend/api/RemoteDataValue.h"
#include "core/testing/GameTestSupport.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace
{

using GameTests::AGame;
using Vesk::RemoteData::IRemoteDataManager;
using Vesk::RemoteData::RemoteDataValue;
namespace RemoteConfigFetcher = Vesk::RemoteConfig::RemoteConfigFetcher;

// Goes through the token constructor, so the text under test is the token written back as compact
// JSON, not the argument as typed.
RemoteDataValue FromJson(const std::string& text) { return RemoteDataValue(Engine::ParseJson(text)); }

// Covers the three ways to make a value. Text and ConfigValue input gives a token just for JSON
// objects, so "[1, 2]" has none, while FromJson accepts any JSON.
TEST(RemoteDataValueTest, TextOfATokenIsItsCompactJson)
{
    EXPECT_EQ(FromJson("{ \"a\" : [1, 2.5] }").StringValue(), "{\"a\":[1,2.5]}");
    EXPECT_EQ(FromJson("\"true\"").StringValue(), "\"true\"") << "a string keeps its quotes";
    EXPECT_FALSE(RemoteDataValue().HasValue());
    EXPECT_FALSE(RemoteDataValue(std::string()).HasValue());
    EXPECT_TRUE(RemoteDataValue(std::string("x")).HasValue());
    EXPECT_EQ(RemoteDataValue(std::string("[1, 2]")).JTokenValue(), nullptr) << "a text is read as an object only";
    ASSERT_NE(RemoteDataValue(std::string("{\"a\":1}")).JTokenValue(), nullptr);
    EXPECT_EQ(RemoteDataValue(Engine::ConfigValue("{\"a\":1}")).JTokenValue()->at("a"), 1);
}

// The patterns are anchored and see the whole text, so the JSON string "true" is refused for its
// quotes while the JSON literal true is accepted. Empty text and missing text differ: the first
// reads as false, the second raises the format error.
TEST(RemoteDataValueTest, BooleanValueReadsTheTrueAndFalseTextsAndRefusesOthers)
{
    struct Case
    {
        RemoteDataValue Value;
        int Expected; // 1 true, 0 false, -1 a format error
    };
    const Case cases[] = {
        {RemoteDataValue(std::string("Yes")), 1},
        {RemoteDataValue(std::string("ON")), 1},
        {RemoteDataValue(std::string("1")), 1},
        {RemoteDataValue(std::string("t")), 1},
        {RemoteDataValue(std::string("off")), 0},
        {RemoteDataValue(std::string("0")), 0},
        {RemoteDataValue(std::string("")), 0},
        {RemoteDataValue(std::string("FALSE")), 0},
        {RemoteDataValue(std::string("2")), -1},
        {RemoteDataValue(std::string("maybe")), -1},
        {FromJson("\"true\""), -1},
        {FromJson("true"), 1},
        {RemoteDataValue(), -1},
    };
    for (const Case& entry : cases)
    {
        const std::string text = entry.Value.StringValue().value_or("<none>");
        if (entry.Expected < 0)
        {
            try
            {
                static_cast<void>(entry.Value.BooleanValue());
                ADD_FAILURE() << text << " read as a boolean";
            }
            catch (const Engine::FormatException& error)
            {
                EXPECT_EQ(std::string(error.what()),
                          "ConfigValue '" + entry.Value.StringValue().value_or("") + "' is not a boolean value");
            }
        }
        else
            EXPECT_EQ(entry.Value.BooleanValue(), entry.Expected == 1) << text;
    }
}

// An integer read accepts a decimal point or exponent as long as the result is whole: "1.0" gives
// 1 and "2e3" gives 2000, but "1.5" is refused. A trailing minus or surrounding parentheses
// negate, so "7-" is -7 and "(12)" is -12.
TEST(RemoteDataValueTest, NumbersReadEveryStyleAndRefuseWhatIsOutOfRange)
{
    struct Case
    {
        std::string Text;
        bool Fits;
        int64_t Long;
    };
    // The currency sign is written as its two UTF-8 bytes, and its literal ends before the 5
    // because a hex escape would otherwise take that digit in too. 9223372036854775808 is one more
    // than the largest int64_t, whereas its negative is exactly the smallest.
    const Case cases[] = {
        {" 42 ", true, 42},
        {"-7", true, -7},
        {"7-", true, -7},
        {"(12)", true, -12},
        {"1,234", true, 1234},
        {"1.0", true, 1},
        {"2e3", true, 2000},
        {"\xC2\xA4"
         "5",
         true, 5},
        {"1.5", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"9223372036854775808", false, 0},
        {"-9223372036854775808", true, INT64_MIN},
    };
    // The refused rows mix texts that are no number with one that is too large, so the loop
    // accepts any exception; the checks after it pin down the types.
    for (const Case& entry : cases)
    {
        const RemoteDataValue value(entry.Text);
        if (entry.Fits)
            EXPECT_EQ(value.LongValue(), entry.Long) << entry.Text;
        else
            EXPECT_ANY_THROW(static_cast<void>(value.LongValue())) << entry.Text;
    }
    // 2147483648 is one past INT32_MAX, so it is a valid number that does not fit, which must be
    // told apart from "x1", which is no number.
    EXPECT_THROW(static_cast<void>(RemoteDataValue(std::string("2147483648")).IntValue()), Engine::OverflowException);
    EXPECT_EQ(RemoteDataValue(std::string("-2147483648")).IntValue(), INT32_MIN);
    EXPECT_THROW(static_cast<void>(RemoteDataValue(std::string("x1")).IntValue()), Engine::FormatException);
    EXPECT_DOUBLE_EQ(RemoteDataValue(std::string("1,000.25")).DoubleValue(), 1000.25);
    // Parentheses and exponent combine: 1.5e1 is 15, and the parentheses make it -15.
    EXPECT_FLOAT_EQ(RemoteDataValue(std::string("(1.5e1)")).FloatValue(), -15.0f);
    EXPECT_THROW(static_cast<void>(RemoteDataValue(std::string("1.2.3")).DoubleValue()), Engine::FormatException);
}

// The steps are joined by dots before the lookup, so {"a[1]", "x"} becomes "a[1].x" and reaches
// the second array element. No steps give a blank path and therefore the value itself, but {"a",
// ""} becomes "a." and matches nothing.
TEST(RemoteDataValueTest, ChildValuesFollowThePathOrFail)
{
    struct Case
    {
        std::string Json;
        std::vector<std::string> Path;
        bool Found;
        std::string Text;
    };
    const Case cases[] = {
        {R"({"a":{"b":5}})", {"a", "b"}, true, "5"}, {R"({"a":1})", {"a", "b"}, false, ""},
        {R"({"a":{"b":5}})", {"a", "c"}, false, ""}, {R"({"a":[{"x":"s"},{"x":true}]})", {"a[1]", "x"}, true, "true"},
        {R"({"a":[1]})", {"a[3]"}, false, ""},       {R"({"a":{"b":5}})", {}, true, R"({"a":{"b":5}})"},
        {R"({"a":{"b":5}})", {"a", ""}, false, ""},
    };
    for (const Case& entry : cases)
    {
        // The child starts with a text so that a failed lookup is seen to clear it instead of
        // leaving the old value behind.
        RemoteDataValue child(std::string("stale"));
        EXPECT_EQ(FromJson(entry.Json).TryGetChildValue(entry.Path, child), entry.Found) << entry.Json;
        EXPECT_EQ(child.StringValue().value_or(""), entry.Text) << entry.Json;
    }
    RemoteDataValue child;
    EXPECT_FALSE(RemoteDataValue(std::string("5")).TryGetChildValue("a", child)) << "no token, no children";
    EXPECT_TRUE(RemoteDataValue(std::string("{\"a\":{\"b\":[1,2]}}")).TryGetChildValue("a.b", child));
    EXPECT_EQ(child.StringValue(), "[1,2]");
}

// One child is not padded to (3, 0): fewer than two give the zero vector. A child that is present
// but not numeric raises an error instead of counting as zero.
TEST(RemoteDataValueTest, Vector2ValueTakesTheFirstTwoChildren)
{
    EXPECT_EQ(FromJson("[1.5, 2]").Vector2Value(), Engine::Vector2(1.5f, 2.0f));
    EXPECT_EQ(FromJson("[3]").Vector2Value(), Engine::Vector2::zero());
    EXPECT_EQ(RemoteDataValue().Vector2Value(), Engine::Vector2::zero());
    EXPECT_THROW(static_cast<void>(FromJson("[\"x\", 1]").Vector2Value()), Engine::FormatException);
}

// The shared serializer reads the typed values.
class RemoteDataValueLogTest : public Vesk::Saving::Testing::SaveFixture
{
};

// Typed reads hand the raw text to the serializer, not the token. That is why "12" works although
// it is no object, and why the JSON string needs its quotes to come out as word.
TEST_F(RemoteDataValueLogTest, TypedValuesReadTheTextOrLogAndGiveTheDefault)
{
    int number = 0;
    EXPECT_TRUE(RemoteDataValue(std::string("12")).TryGetTypedValue(number));
    EXPECT_EQ(number, 12);
    EXPECT_EQ(FromJson("\"word\"").TypedValue<std::string>(), "word");

    // Starting from 5 shows that a failed read overwrites the result with the type's default, here
    // 0.
    number = 5;
    EXPECT_FALSE(RemoteDataValue(std::string("{oops")).TryGetTypedValue(number));
    EXPECT_EQ(number, 0);
    const auto errors = log().Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Failed to deserialize to string to type "), std::string::npos);
    EXPECT_NE(errors[0].find("String value: {oops"), std::string::npos);
}

// Holds a fixed map of cached values.
class FixedRemoteDataManager final : public Engine::Object, public IRemoteDataManager
{
public:
    Engine::Json Values = Engine::Json::object();

    // Writes the token on both outcomes, so after a miss the caller holds an empty token and not
    // whatever it passed in.
    bool TryGetCachedValue(const std::string& id, Engine::Json& token) const override
    {
        const auto found = Values.find(id);
        token = found == Values.end() ? Engine::Json() : *found;
        return found != Values.end();
    }
};

class RemoteConfigFetcherTest : public GameTests::GameFixture
{
protected:
    // The manager is filled but left unregistered, so each test starts in the waiting state and
    // chooses itself when the service appears.
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        manager->Values["flag"] = true;
    }

    Engine::Ptr<FixedRemoteDataManager> manager = Engine::MakeObject<FixedRemoteDataManager>();
};

// GetValue returns true for a known id, an unknown id and a null callback alike. Whether the id
// exists shows only in the value the callback gets.
TEST_F(RemoteConfigFetcherTest, GetValueWaitsForTheServiceAndThenAnswersAtOnce)
{
    std::vector<std::string> read;
    // A dash stands for a value without text, which keeps an unknown id distinguishable from an
    // empty string.
    const auto record = [&read](const RemoteDataValue& value) { read.push_back(value.StringValue().value_or("-")); };
    EXPECT_TRUE(RemoteConfigFetcher::GetValue("flag", record));
    EXPECT_TRUE(RemoteConfigFetcher::GetValue("missing", record));
    EXPECT_TRUE(RemoteConfigFetcher::GetValue("flag", nullptr));
    int finished = 0;
    RemoteConfigFetcher::DoWhenFetchFinished([&finished] { ++finished; });
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(finished, 0);

    // Registering runs the waiting callbacks before RegisterService returns and in the order they
    // were asked for, so "flag" and "missing" give "true" and then the dash.
    AGame::RegisterService<IRemoteDataManager>(manager);
    EXPECT_EQ(read, (std::vector<std::string>{"true", "-"}));
    EXPECT_EQ(finished, 1);

    RemoteConfigFetcher::GetValue("flag", record);
    RemoteConfigFetcher::DoWhenFetchFinished([&finished] { ++finished; });
    EXPECT_EQ(read.size(), 3u) << "answered before GetValue returned";
    EXPECT_EQ(finished, 2);
}

// The throwing reader is queued first on purpose: its exception must end up in the log once, and
// the reader behind it must still get its value.
TEST_F(RemoteConfigFetcherTest, AThrowingReaderDoesNotKeepTheOthersFromTheirValues)
{
    bool later = false;
    RemoteConfigFetcher::GetValue("flag", [](const RemoteDataValue&) { throw Engine::InvalidOperationException("x"); });
    RemoteConfigFetcher::GetValue("flag", [&later](const RemoteDataValue& value) { later = value.BooleanValue(); });
    AGame::RegisterService<IRemoteDataManager>(manager);
    EXPECT_TRUE(later);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception).size(), 1u);
}

// The immediate read does not wait. Without the service it returns a value without content and
// logs one warning naming the id, and with the service an unknown id also reads as having no
// value.
TEST_F(RemoteConfigFetcherTest, GetValueImmediatelyBeforeTheServiceWarnsAndReadsEmpty)
{
    EXPECT_FALSE(RemoteConfigFetcher::GetValueImmediately("flag").HasValue());
    const auto warnings = log().Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'flag'"), std::string::npos);

    AGame::RegisterService<IRemoteDataManager>(manager);
    EXPECT_TRUE(RemoteConfigFetcher::GetValueImmediately("flag").BooleanValue());
    EXPECT_FALSE(RemoteConfigFetcher::GetValueImmediately("missing").HasValue());
}

} // namespace
