/*
 * Checks text helpers for searching, display names, truncation, fixed-width output and blank
 * detection. Optional strings separate null from empty, and several helpers treat the two
 * differently. Text is UTF-8, and lengths count code points and not bytes, which is why many cases
 * use letters outside ASCII. Most tests run a table of inputs and print the failing one, and
 * invalid arguments are checked apart from the tables.
 */
#include "core/extensions/StringExtensions.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace StringExtensions;

TEST(StringExtensionsTest, ContainsFollowsTheComparisonRule)
{
    struct Case
    {
        std::optional<std::string> source;
        std::string toCheck;
        StringComparison comparison;
        bool expected;
    };
    // A null source contains nothing, not even the empty text, whereas an empty source does
    // contain it. Ignoring case reaches beyond ASCII, as the Cyrillic row shows, but compares
    // letter by letter, so ß does not match SS.
    const std::vector<Case> cases = {
        {std::nullopt, "a", StringComparison::Ordinal, false},
        {std::nullopt, "", StringComparison::Ordinal, false},
        {"", "", StringComparison::Ordinal, true},
        {"Hello", "", StringComparison::OrdinalIgnoreCase, true},
        {"Hello World", "World", StringComparison::Ordinal, true},
        {"Hello World", "world", StringComparison::Ordinal, false},
        {"Hello World", "wORLD", StringComparison::OrdinalIgnoreCase, true},
        {"Hello World", "wORLD", StringComparison::InvariantCultureIgnoreCase, true},
        {"Hello World", "wORLD", StringComparison::CurrentCulture, false},
        {"Grüße", "ÜSS", StringComparison::CurrentCultureIgnoreCase, false},
        {"Größe", "ÖSSE", StringComparison::OrdinalIgnoreCase, false},
        {"ПРИВЕТ мир", "привет", StringComparison::InvariantCultureIgnoreCase, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Contains(c.source, c.toCheck, c.comparison))
            << c.source.value_or("<null>") << " / " << c.toCheck;
}

TEST(StringExtensionsTest, ContainsRejectsANullTextToFindAndUnknownRules)
{
    try
    {
        Contains("abc", std::nullopt, StringComparison::Ordinal);
        FAIL() << "no exception";
    }
    catch (const Engine::ArgumentNullException& error)
    {
        EXPECT_EQ("Value cannot be null. (Parameter 'value')", error.Message());
    }
    // The source is looked at first: when it is null the answer is false, and the null search text
    // raises no exception.
    EXPECT_FALSE(Contains(std::nullopt, std::nullopt, StringComparison::Ordinal));
    EXPECT_THROW(Contains("abc", "a", static_cast<StringComparison>(42)), Engine::ArgumentException);
}

TEST(StringExtensionsTest, NicifyMakesDisplayNames)
{
    struct Case
    {
        std::string input;
        std::string expected;
    };
    // A capital gets a space before it unless it starts the text or follows a space, which splits
    // HTTPServer into single letters. An underscore turns into a space and the next letter is
    // raised, so _privateField begins with a space. Digits cause no break: level2Boss becomes
    // Level2 Boss.
    const std::vector<Case> cases = {
        {"myFieldName", "My Field Name"},     {"max_hp_value", "Max Hp Value"},
        {"_privateField", " Private Field"},  {"HTTPServer", "H T T P Server"},
        {"already Spaced", "Already Spaced"}, {"UPPER case", "U P P E R Case"},
        {"level2Boss", "Level2 Boss"},        {"", ""},
        {"über_größe", "Über Größe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Nicify(c.input)) << c.input;
}

TEST(StringExtensionsTest, TruncateCutsCodePoints)
{
    // The dots come on top of the length, so a limit of 3 returns six characters here.
    EXPECT_EQ("abc...", Truncate("abcdef", 3, true));
    EXPECT_EQ("abc", Truncate("abcdef", 3));
    // A text that fits exactly is not cut and gets no dots.
    EXPECT_EQ("abcdef", Truncate("abcdef", 6, true));
    EXPECT_EQ("abcdef", Truncate("abcdef", 60, true));
    EXPECT_EQ("", Truncate("", 0, true));
    EXPECT_EQ(std::nullopt, Truncate(std::nullopt, 3));
    // Each of these letters takes two bytes in UTF-8, so cutting after 2 bytes would return ä
    // alone.
    EXPECT_EQ("äö", Truncate("äöü", 2));
    // Empty and null texts are returned before the length is looked at.
    EXPECT_EQ("", Truncate("", -1));
    EXPECT_THROW(Truncate("abc", -1), Engine::ArgumentOutOfRangeException);
}

TEST(StringExtensionsTest, EnsureConstantLengthCutsOrPads)
{
    struct Case
    {
        std::optional<std::string> input;
        int length;
        std::optional<char32_t> padding;
        std::optional<std::string> indicator;
        std::string expected;
    };
    // Unlike the dots of Truncate, the indicator counts towards the length: cutting abcdef to 5
    // with two dots keeps three letters. It appears when text is cut, not when it is padded or
    // fits. Padding defaults to a space, and a null text is padded like an empty one.
    const std::vector<Case> cases = {
        {"abcdef", 4, std::nullopt, "~", "abc~"},
        {"abcdef", 4, std::nullopt, "", "abcd"},
        {"abcdef", 4, std::nullopt, std::nullopt, "abcd"},
        {"abcdef", 5, std::nullopt, "..", "abc.."},
        {"ab", 4, std::nullopt, "~", "ab  "},
        {"ab", 4, U'.', "~", "ab.."},
        {"ab", 4, U'·', "~", "ab··"},
        {"abcd", 4, std::nullopt, "~", "abcd"},
        {std::nullopt, 3, U'-', "~", "---"},
        {"日本語テキスト", 4, std::nullopt, "~", "日本語~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, EnsureConstantLength(c.input, c.length, c.padding, c.indicator))
            << c.input.value_or("<null>") << " to " << c.length;
    // An indicator of three characters cannot fit into a length of 2, so the call throws and
    // returns no overlong text.
    EXPECT_THROW(EnsureConstantLength("abcdef", 2, std::nullopt, "~~~"), Engine::ArgumentOutOfRangeException);
}

TEST(StringExtensionsTest, WhiteSpaceIsTheUnicodeSet)
{
    EXPECT_TRUE(IsNullEmptyOrWhitespace(std::nullopt));
    EXPECT_TRUE(IsNullEmptyOrWhitespace(""));
    EXPECT_TRUE(IsNullEmptyOrWhitespace(" \t\r\n"));
    // No-break, em and ideographic space count as blank too, so an ASCII check would not be
    // enough.
    EXPECT_TRUE(IsNullEmptyOrWhitespace("\u00A0\u2003\u3000"));
    EXPECT_FALSE(IsNullEmptyOrWhitespace(" a "));
    EXPECT_FALSE(IsNullEmptyOrWhitespace("\u200B")); // zero-width space is a format character
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
