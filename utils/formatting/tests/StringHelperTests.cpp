/*
 * Checks the text helpers of StringHelper (ordinal suffixes, padding, random ids, natural sorting)
 * and the word parsing of BooleanHelper. Mostly these are tables of inputs and expected results.
 * Where an exception's message matters, a try block replaces the usual throw check, with FAIL
 * covering the case that nothing is thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/formatting/BooleanHelper.h"
#include "utils/formatting/StringHelper.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace StringHelper = Helpers::StringHelper;
namespace BooleanHelper = Helpers::BooleanHelper;

TEST(StringHelperTest, OrdinalSuffixes)
{
    // Numbers ending in 11, 12 or 13 take "th" in spite of their last digit, so 112 differs from
    // 22.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"},   {11, "th"}, {12, "th"}, {13, "th"},
        {21, "st"}, {22, "nd"}, {112, "th"}, {101, "st"}, {0, ""},    {-1, ""},
    };
    for (const auto& [number, suffix] : cases)
        EXPECT_EQ(StringHelper::GetOrdinalSuffix(number), suffix) << number;
}

TEST(StringHelperTest, LeadingCharsCountCodePoints)
{
    EXPECT_EQ(StringHelper::AddLeadingChars("7", U'0', 3), "007");
    EXPECT_EQ(StringHelper::AddLeadingChars("1234", U'0', 3), "1234");
    // The letter é takes more than one byte in UTF-8 but counts as one character, so two dots are
    // added. Counting bytes would add too few.
    EXPECT_EQ(StringHelper::AddLeadingChars("é", U'·', 3), "··é");
    std::string builder = "x:";
    // This overload appends: the "x:" already in the builder stays and does not count toward the
    // length of 2.
    StringHelper::AddLeadingChars("5", U' ', 2, builder);
    EXPECT_EQ(builder, "x: 5");
}

TEST(StringHelperTest, GloballyUniqueIdsHaveTheAskedLength)
{
    const std::string id = StringHelper::GetGloballyUniqueID();
    EXPECT_EQ(id.size(), 15u);
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    EXPECT_NE(StringHelper::GetGloballyUniqueID(22), StringHelper::GetGloballyUniqueID(22));
    // The 16 bytes of a UUID make 24 Base64 characters, two of them "=" padding, which is why 22
    // is the longest id.
    EXPECT_EQ(StringHelper::GetGloballyUniqueID(22).size(), 22u);
    EXPECT_EQ(StringHelper::GetGloballyUniqueID(0), "");
    try
    {
        StringHelper::GetGloballyUniqueID(23);
        FAIL() << "expected ArgumentOutOfRangeException";
    }
    catch (const Engine::ArgumentOutOfRangeException& exception)
    {
        EXPECT_STREQ(exception.what(), "Max Guid length is 22! Entered: 23");
    }
}

// Between "item2a" and "item02b" the digit runs both count as 2, so the letters after them decide.
// "item2" runs out of text before either and sorts first by its length.
TEST(StringHelperTest, NaturalOrder)
{
    std::vector<std::string> names = {"item10", "item2", "Item1", "item02b", "a", "item2a", "item"};
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return StringHelper::CompareAlphanum(x, y) < 0; });
    // Text runs that differ only in case order lower case first, before any number is looked at.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "item", "item2", "item2a", "item02b", "item10", "Item1"}));
    // The right-hand number does not fit in 64 bits, so these digit runs cannot be compared by
    // converting them to integers.
    EXPECT_LT(StringHelper::CompareAlphanum("x99999999999999999999", "x100000000000000000000"), 0); // no overflow

    StringHelper::AlphanumComparatorFast comparer;
    EXPECT_LT(comparer.Compare(Engine::Any(std::string("item2")), Engine::Any(std::string("item10"))), 0);
    // The 0 here means that the values cannot be compared, not that they are equal.
    EXPECT_EQ(comparer.Compare(Engine::Any(std::string("item2")), Engine::Any(5)), 0);
    EXPECT_EQ(comparer.Compare(Engine::Any(), Engine::Any(std::string("a"))), 0);

    // The int runs against the expected order, so the result can come only from the name. Plain
    // text order would also put "lvl10" before "lvl9".
    struct ByName : StringHelper::AlphanumComparatorFastOf<std::pair<std::string, int>>
    {
        std::string GetSortedString(const std::pair<std::string, int>& item) const override { return item.first; }
    };
    EXPECT_GT(ByName().Compare(std::pair<std::string, int>{"lvl10", 1}, std::pair<std::string, int>{"lvl9", 2}), 0);
}

TEST(BooleanHelperTest, ReadsConfigurationWords)
{
    // Letter case does not matter, and a trailing line break is accepted.
    for (const char* word : {"1", "true", "T", "YES", "y", "On", "true\n"})
    {
        EXPECT_TRUE(BooleanHelper::ToBoolean(word)) << word;
        // It starts as the opposite of the expected value, so a parse that returns true without
        // writing it would be noticed.
        bool result = false;
        EXPECT_TRUE(BooleanHelper::TryParseBoolean(word, result));
        EXPECT_TRUE(result);
    }
    // The empty text is a valid false, not a parse error.
    for (const char* word : {"0", "False", "f", "NO", "n", "off", ""})
    {
        EXPECT_FALSE(BooleanHelper::ToBoolean(word)) << word;
        bool result = true;
        EXPECT_TRUE(BooleanHelper::TryParseBoolean(word, result));
        EXPECT_FALSE(result);
    }
    // A failed parse also writes the output: the true set here has to come back as false.
    bool result = true;
    EXPECT_FALSE(BooleanHelper::TryParseBoolean("maybe", result));
    EXPECT_FALSE(result);
    try
    {
        BooleanHelper::ToBoolean("maybe");
        FAIL() << "expected FormatException";
    }
    catch (const Engine::FormatException& exception)
    {
        EXPECT_STREQ(exception.what(), "ConfigValue 'maybe' is not a boolean value");
    }
}

} // namespace
} // namespace Vesk::Utils::Tests
