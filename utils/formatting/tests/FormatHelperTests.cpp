/*
 * Checks how FormatHelper groups digits and pads decimals, first on ready-made texts and then on
 * numbers it turns into text itself. The text cases go through both the returning and the in-place
 * overload, which must agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "utils/formatting/FormatHelper.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace FormatHelper = Helpers::FormatHelper;

TEST(FormatHelperTest, FormatNumberGroupsAndPadsTexts)
{
    struct Case
    {
        std::string text;
        int32_t decimals;
        std::string separator;
        std::string expected;
    };
    // A sign does not count as a digit, so "-123456" gives "-123,456" and not "-,123,456". The
    // decimals are a minimum: "1234.5" gains one zero, while "1.2345" keeps its four places. The
    // text is not checked for being a number, so "NaN" is padded too.
    const std::vector<Case> cases = {
        {"1234567890123", 0, ",", "1,234,567,890,123"},
        {"-123", 0, ",", "-123"},
        {"-1234", 0, ",", "-1,234"},
        {"-123456", 0, ",", "-123,456"},
        {"+1234", 0, ",", "+1,234"},
        {"123", 0, ",", "123"},
        {"1234", 0, "", "1234"},
        {"1234567", 0, " . ", "1 . 234 . 567"},
        {"1234.5", 2, ",", "1,234.50"},
        {"12", 2, ",", "12.00"},
        {"1.2345", 2, ",", "1.2345"},
        {"1000000", 1, "'", "1'000'000.0"},
        {"NaN", 2, ",", "NaN.00"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(FormatHelper::FormatNumber(std::string_view(testCase.text), testCase.decimals, testCase.separator),
                  testCase.expected)
            << testCase.text;
        // The in-place overload changes its argument, so it gets a copy. Comparing addresses
        // proves that it returns that same string.
        std::string builder = testCase.text;
        EXPECT_EQ(&FormatHelper::FormatNumber(builder, testCase.decimals, testCase.separator), &builder);
        EXPECT_EQ(builder, testCase.expected);
    }
}

TEST(FormatHelperTest, NumbersUseTheInvariantGeneralFormat)
{
    EXPECT_EQ(FormatHelper::FormatNumber(1234567890123.0, 0, ","), "1,234,567,890,123");
    EXPECT_EQ(FormatHelper::FormatNumber(-123, 0, ","), "-123");
    EXPECT_EQ(FormatHelper::FormatNumber(-1234, 0, ","), "-1,234");
    // A float is written with 7 significant digits, so 1234.5678 ends as 1234.568.
    EXPECT_EQ(FormatHelper::FormatNumber(1234.5678f), "1234.568");
    EXPECT_EQ(FormatHelper::FormatNumber(0.1 + 0.2), "0.3"); // 15 significant digits
    EXPECT_EQ(FormatHelper::GeneralText(1e20), "1E+20");

    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234567.5, 2, true), "1,234,567.50");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234567.5, 0, false), "1234567.5");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(1234567), "1,234,567");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(12345.5f), "12,345.5");
    // The magnitude of this value does not fit in int64_t, so negating it before grouping would
    // overflow.
    EXPECT_EQ(FormatHelper::FormatLargeNumber(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatHelper::FormatLargeNumber(std::string_view("98765"), 1, true), "98,765.0");
}

} // namespace
} // namespace Vesk::Utils::Tests
