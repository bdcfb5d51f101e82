/*
 * Covers decoding with malformed and repeated pieces, encoding on its own, and the round trip
 * through both. The two limits of DecodeParameters have tests of their own, which also look for
 * the warning in a log held in memory. For this the fixture adds a sink to the global logger and
 * silences stderr, and undoes both after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/utilities/UriUtils.h"
#include "platform/diagnostics/Log.h"

using Vesk::Core::Utils::UriUtils;
using Map = UriUtils::ParameterMap;

namespace
{

class UriUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::AddSink(log);
    }
    void TearDown() override
    {
        Engine::Logger::RemoveSink(log);
        Engine::Logger::SetStderrEnabled(true);
    }

    std::shared_ptr<Engine::MemoryLogSink> log = std::make_shared<Engine::MemoryLogSink>();
};

} // namespace

TEST_F(UriUtilsTest, DecodeParametersReadsPiecesAndRenamesRepeatedKeys)
{
    struct Case
    {
        const char* query;
        Map expected;
    };
    // In the first row "b=" keeps an empty value, while "=3" and "c" are skipped. In the third the
    // query itself has taken a2, so the repeated a moves on to a3; in the fourth the repeat took
    // a2 first, and the literal a2 becomes a22.
    const Case cases[] = {
        {"x?a=1&a=2&b=&=3&c&a=4", {{"a", "1"}, {"a2", "2"}, {"b", ""}, {"a3", "4"}}},
        {"a=1&a=2&a=3", {{"a", "1"}, {"a2", "2"}, {"a3", "3"}}},
        {"a=1&a2=x&a=3", {{"a", "1"}, {"a2", "x"}, {"a3", "3"}}},
        {"a=1&a=2&a2=y", {{"a", "1"}, {"a2", "2"}, {"a22", "y"}}},
        {"k=v=w", {{"k", "v=w"}}},
        {"?", {}},
        {"", {}},
        {"&&=&x", {}},
        {"p?q?k=v", {{"q?k", "v"}}}, // only the first "?" starts the query
    };
    for (const Case& item : cases)
        EXPECT_EQ(UriUtils::DecodeParameters(item.query), item.expected) << item.query;
}

TEST_F(UriUtilsTest, DecodeParametersUnescapesWhatTheOldEncodingStored)
{
    // The old encoding escaped only values, as a whole URI: spaces and "%" escaped, "+" and reserved kept.
    const Map decoded = UriUtils::DecodeParameters("title=Hello%20World&link=a+b&pct=100%25&raw=50%&odd=%4&k%3Dy=1");
    // "50%" and "%4" lack two hex digits and stay as written. %3D is decoded after the split, so
    // it ends up inside the key k=y.
    const Map expected = {{"title", "Hello World"}, {"link", "a+b"}, {"pct", "100%"},
                          {"raw", "50%"},           {"odd", "%4"},   {"k=y", "1"}};
    EXPECT_EQ(decoded, expected);
}

TEST_F(UriUtilsTest, ValuesAndKeysWithDelimitersSurviveEncodeThenDecode)
{
    // The mixed value looks like a query with an escape in it: its "%" is written as %25, so "%20"
    // comes back as text and not as a space.
    const Map original = {{"amp", "a&b"},          {"eq", "x=y"},           {"pct", "100%"},     {"space", "a b"},
                          {"plus", "1+1"},         {"mixed", "?a=1&b=%20"}, {"utf8", "café ☕"}, {"empty", ""},
                          {"key with & = %", "v"}, {"plain", "abc123"}};
    EXPECT_EQ(UriUtils::DecodeParameters(UriUtils::Encode(original)), original);
    // The url goes again at its "?", which is the first one in the text because a "?" in the data
    // is escaped.
    EXPECT_EQ(UriUtils::DecodeParameters(UriUtils::Encode(original, "app://open")), original);
}

TEST_F(UriUtilsTest, EncodeEscapesAsDataAndPutsTheUrlInFront)
{
    EXPECT_EQ(UriUtils::Encode(Map{{"k", "a b"}}), "k=a%20b");
    EXPECT_EQ(UriUtils::Encode(Map{{"k", "a b"}}, "https://x.io/p"), "https://x.io/p?k=a%20b");
    EXPECT_EQ(UriUtils::Encode(Map{{"a", "1"}, {"b", "2"}}), "a=1&b=2");
    EXPECT_EQ(UriUtils::Encode(Map{{"a&b", "c=d"}}), "a%26b=c%3Dd");
    // é is two bytes in UTF-8, C3 and A9, each escaped on its own.
    EXPECT_EQ(UriUtils::Encode(Map{{"k", "é-._~"}}), "k=%C3%A9-._~");
    EXPECT_EQ(UriUtils::Encode(Map{}), "");
    EXPECT_EQ(UriUtils::Encode(Map{}, "app://x"), "app://x?");
    // A vector keeps the caller's order, where a map would put a before z.
    const std::vector<std::pair<std::string, std::string>> ordered = {{"z", "1"}, {"a", "2"}};
    EXPECT_EQ(UriUtils::Encode(ordered), "z=1&a=2");
}

TEST_F(UriUtilsTest, EscapedBytesThatAreNotUtf8BecomeReplacementCharacters)
{
    // FF cannot occur in UTF-8 and becomes U+FFFD (EF BF BD); %41 is A. The expected literal is
    // split because a hex escape takes in all hex digits that follow, and the A would join \xBD.
    EXPECT_EQ(UriUtils::DecodeParameters("k=%FF%41"), (Map{{"k", "\xEF\xBF\xBD"
                                                                 "A"}}));
    EXPECT_EQ(UriUtils::UnescapeDataString("%e2%98%95"), "☕");
}

TEST_F(UriUtilsTest, OverLongQueryIsRefused)
{
    // "k=" takes 2 bytes, so this query has exactly 65,536, the longest accepted; one more byte
    // tips it over.
    std::string query = "k=" + std::string(UriUtils::MAX_QUERY_LENGTH - 2, 'v');
    EXPECT_EQ(UriUtils::DecodeParameters(query).size(), 1u);
    query += 'v';
    EXPECT_TRUE(UriUtils::DecodeParameters(query).empty());
    EXPECT_TRUE(log->ContainsFragment("refused"));
}

TEST_F(UriUtilsTest, EntriesBeyondTheLimitAreDropped)
{
    std::string query;
    for (int index = 0; index < UriUtils::MAX_PARAMETER_COUNT + 50; ++index)
        query += "a=" + std::to_string(index) + "&";
    const Map decoded = UriUtils::DecodeParameters(query);
    ASSERT_EQ(decoded.size(), static_cast<std::size_t>(UriUtils::MAX_PARAMETER_COUNT));
    EXPECT_EQ(decoded.at("a"), "0");
    EXPECT_EQ(decoded.at("a2"), "1");
    // The first entry keeps the name a and the nth gets suffix n, so the 256th, the last one kept,
    // is a256 with the value 255.
    const std::string last = "a" + std::to_string(UriUtils::MAX_PARAMETER_COUNT);
    EXPECT_EQ(decoded.at(last), std::to_string(UriUtils::MAX_PARAMETER_COUNT - 1));
    EXPECT_TRUE(log->ContainsFragment("dropped"));
}
