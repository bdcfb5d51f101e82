/*
 * Checks how large numbers are shortened to a suffix such as K or M, from the suffix table up to
 * the formatter objects driven by settings. Shortening divides by 1000 until the magnitude is
 * below a threshold, then rounds and appends the suffix for the number of steps. The formatter
 * objects are local to their test, but settings made in one stay in force for its later
 * expectations, so the order of the lines within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/formatting/LargeNumberFormatter.h"
#include "utils/formatting/LargeNumberFormatterDefinition.h"
#include "utils/formatting/NumberFormatterDefinition.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace LargeNumberFormatter = NumberFormatting::LargeNumberFormatter;
using Mode = Helpers::MathHelper::RoundingMode;

// The two-letter suffixes start at step 5, so the generic index is the step minus 5. "AZ" is index
// 25 at step 30, "BA" index 26 at step 31, and "ZZ" index 26 * 26 - 1 = 675 at step 680. An index
// outside 0 to 675 gives the empty text.
TEST(LargeNumberFormatterTest, SuffixesPerThousandStep)
{
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}, {5, "AA"}, {6, "AB"}, {30, "AZ"}, {31, "BA"}, {680, "ZZ"},
    };
    for (const auto& [steps, suffix] : cases)
        EXPECT_EQ(LargeNumberFormatter::GetNotation(steps), suffix) << steps;
    EXPECT_EQ(LargeNumberFormatter::GetGenericNotation(0), "AA");
    EXPECT_EQ(LargeNumberFormatter::GetGenericNotation(675), "ZZ");
    EXPECT_EQ(LargeNumberFormatter::GetGenericNotation(676), "");
    EXPECT_EQ(LargeNumberFormatter::GetGenericNotation(-1), "");
}

TEST(LargeNumberFormatterTest, ConvertDoubles)
{
    // A positive limit caps the number of steps by 1000, while 0 and -1 leave it open. The minimum
    // of significant digits decides how many decimals are kept once the integer digits are
    // counted.
    struct Case
    {
        double number;
        Mode mode;
        double threshold;
        int32_t minSignificantDigits;
        int32_t limit;
        std::string expected;
    };
    // With a threshold of 1e6, 1,234,567 takes one step to 1234.567 and ends as "1,235K". With
    // 1000, 2.5e9 takes three steps to 2.5, and asking for two digits keeps the decimal. The
    // threshold is compared before rounding: 999999.5 is still below it, takes no step and then
    // rounds to "1,000,000". For 1999 with three digits, 1.999 is rounded up at two decimals to
    // "2.00K".
    const std::vector<Case> cases = {
        {1234567, Mode::Nearest, 1e6, 1, -1, "1,235K"},
        {2.5e9, Mode::Nearest, 1000, 1, -1, "2B"}, // 2.5 rounds to even
        {2.5e9, Mode::Nearest, 1000, 2, -1, "2.5B"},
        {2.5e9, Mode::Nearest, 1000, 1, 2, "2,500M"},
        {1e15, Mode::Nearest, 1000, 1, -1, "1AA"},
        {1e18, Mode::Nearest, 1000, 1, -1, "1AB"},
        {1e93, Mode::Nearest, 1000, 1, -1, "1BA"},
        {999, Mode::Nearest, 1000, 1, -1, "999"},
        {-1.5e6, Mode::Nearest, 1000, 2, -1, "-1.5M"},
        {999999, Mode::Nearest, 1e6, 1, -1, "999,999"},
        {999999.5, Mode::Nearest, 1e6, 1, -1, "1,000,000"},
        {1234567, Mode::Floor, 1e6, 2, 0, "1,234K"},
        {1999, Mode::Ceil, 1000, 3, -1, "2.00K"},
        {0, Mode::Nearest, 1000, 1, -1, "0"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(LargeNumberFormatter::Convert(testCase.number, testCase.mode, testCase.threshold,
                                                testCase.minSignificantDigits, true, testCase.limit),
                  testCase.expected)
            << testCase.number;
    EXPECT_EQ(LargeNumberFormatter::Convert(1234567.0), "1,235K");
    // Without the separator flag the digits stay together, and the limit of 2 steps stops at M.
    EXPECT_EQ(LargeNumberFormatter::Convert(2.5e9, Mode::Nearest, 1000, 1, false, 2), "2500M");
}

TEST(LargeNumberFormatterTest, ConvertNeverRunsPastTheLastSuffix)
{
    // Infinity stays above the threshold however often it is divided, so the loop has to end at
    // the last suffix.
    EXPECT_EQ(LargeNumberFormatter::Convert(std::numeric_limits<double>::infinity(), Mode::Nearest, 1000.0),
              "InfinityZZ");
    // After 680 divisions by 1000 the 5 has underflowed to 0.
    EXPECT_EQ(LargeNumberFormatter::Convert(5.0, Mode::Nearest, 0.0), "0ZZ"); // a threshold of 0 is always reached
    EXPECT_EQ(LargeNumberFormatter::Convert(5, Mode::Nearest, 0), "0ZZ");
    EXPECT_THROW(LargeNumberFormatter::Convert(5.0, static_cast<Mode>(4)), Engine::ArgumentOutOfRangeException);
}

TEST(LargeNumberFormatterTest, ConvertIntsInSinglePrecision)
{
    struct Case
    {
        int32_t number;
        Mode mode;
        int32_t threshold;
        int32_t minSignificantDigits;
        std::string expected;
    };
    // The threshold is compared with the magnitude, so negative numbers are shortened too. The
    // lowest int has no positive counterpart in 32 bits. Its -2.147 becomes "-2.14B" under Floor,
    // cut toward zero and not down to -2.15.
    const std::vector<Case> cases = {
        {1234567, Mode::Nearest, 1'000'000, 1, "1,235K"},
        {1234567, Mode::Floor, 1'000'000, 2, "1,234K"},
        {999999, Mode::Floor, 1'000'000, 2, "999,999"},
        {1500, Mode::Nearest, 1000, 2, "1.5K"},
        {-2'000'000'000, Mode::Nearest, 1000, 1, "-2B"},
        {std::numeric_limits<int32_t>::min(), Mode::Floor, 1000, 3, "-2.14B"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(LargeNumberFormatter::Convert(testCase.number, testCase.mode, testCase.threshold,
                                                testCase.minSignificantDigits),
                  testCase.expected)
            << testCase.number;
}

TEST(LargeNumberFormatterTest, TryConvertNotation)
{
    // The odd starting values show that both outputs are overwritten even when the call returns
    // false. Unlike Convert, this call compares the signed number with the threshold, so
    // -5,000,000 is not shortened.
    double shortened = 7;
    std::string notation = "x";
    EXPECT_FALSE(LargeNumberFormatter::TryConvertNotation(-5'000'000, shortened, notation));
    EXPECT_EQ(notation, "");
    EXPECT_EQ(shortened, -5'000'000);

    // The default threshold of a million stops after one step, at 2500 K. The threshold of 1000 in
    // the next call allows a second step to 2.5 M.
    EXPECT_TRUE(LargeNumberFormatter::TryConvertNotation(2'500'000, shortened, notation));
    EXPECT_EQ(shortened, 2500);
    EXPECT_EQ(notation, "K");

    EXPECT_TRUE(LargeNumberFormatter::TryConvertNotation(2'500'000, shortened, notation, Mode::Nearest, 1000));
    EXPECT_DOUBLE_EQ(shortened, 2.5);
    EXPECT_EQ(notation, "M");

    EXPECT_TRUE(LargeNumberFormatter::TryConvertNotation(1'234'567, shortened, notation, Mode::Nearest, 1000, 5, 0));
    EXPECT_DOUBLE_EQ(shortened, 1.2346); // 5 significant digits need 4 decimals
    // A false result means that no suffix applies, yet the number is still rounded to two
    // decimals.
    EXPECT_FALSE(LargeNumberFormatter::TryConvertNotation(12.345, shortened, notation));
    EXPECT_DOUBLE_EQ(shortened, 12.34); // 12.345 * 100 is 1234.4999... in binary
}

TEST(NumberFormatterDefinitionTest, CodeDefaults)
{
    // Without any settings the number is neither rounded nor grouped, and NaN is shown as a dash.
    NumberFormatting::NumberFormatterDefinition formatter;
    EXPECT_EQ(formatter.FormatValue(1234.5678), "1234.5678");
    EXPECT_EQ(formatter.FormatValue(1234.5678f), "1234.568");
    EXPECT_EQ(formatter.FormatValue(std::nan("")), "-");
    EXPECT_EQ(formatter.FormatValue(std::nanf("")), "-");
    EXPECT_EQ(formatter.FormatValue(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(formatter.FormatValue(1234567), "1234567");
}

TEST(NumberFormatterDefinitionTest, SettingsCombine)
{
    NumberFormatting::NumberFormatterDefinition formatter;
    formatter.m_ForcedSign = true;
    EXPECT_EQ(formatter.FormatValue(0), "+0");
    EXPECT_EQ(formatter.FormatValue(-3), "-3");

    formatter.m_AddThousandsSeparator = true;
    formatter.m_ThousandsSeparator = ",";
    EXPECT_EQ(formatter.FormatValue(1234), "+1,234"); // the sign counts as part of the integer text

    formatter.m_ForcedSign = false;
    formatter.m_AddPrefix = true;
    formatter.m_Prefix = "$";
    formatter.m_AddSuffix = true;
    formatter.m_Suffix = " gold";
    // Floor at two decimals cuts 1234.567 to 1234.56, while the minimum of one decimal gives the
    // whole number its ".0".
    formatter.m_RoundingMode = Mode::Floor;
    formatter.m_MinDecimalDigits = 1;
    formatter.m_MaxDecimalDigits = 2;
    EXPECT_EQ(formatter.FormatValue(1234.567), "$1,234.56 gold");
    EXPECT_EQ(formatter.FormatValue(1234.0), "$1,234.0 gold");

    // The factor is applied before rounding: 0.125 becomes 12.5 and then the even 12. Rounded
    // first, it would end as 0%.
    NumberFormatting::NumberFormatterDefinition percent;
    percent.m_MultiplyBy100 = true;
    percent.m_RoundingMode = Mode::Nearest;
    percent.m_AddSuffix = true;
    percent.m_Suffix = "%";
    EXPECT_EQ(percent.FormatValue(0.125), "12%");
    EXPECT_EQ(percent.FormatValue(3), "300%");

    // The minimum of two decimals also holds for 999, which is below the threshold and gets no
    // suffix.
    NumberFormatting::NumberFormatterDefinition large;
    large.m_LargeNumberNotation = true;
    large.m_RoundingMode = Mode::Nearest;
    large.m_MinDecimalDigits = 2;
    large.m_Threshold = 1000;
    EXPECT_EQ(large.FormatValue(2'500'000), "2.50M");
    EXPECT_EQ(large.FormatValue(999.0), "999.00");
    large.m_ForcedSign = true;
    EXPECT_EQ(large.FormatValue(2'500'000.0f), "+2.50M");
}

TEST(LargeNumberFormatterDefinitionTest, CodeDefaultsFloorAndShorten)
{
    // The defaults round down and shorten from a million on, so 2.5e9 takes two steps to 2500 M
    // and stops there.
    NumberFormatting::LargeNumberFormatterDefinition formatter;
    EXPECT_EQ(formatter.FormatValue(1234567), "1,234K");
    EXPECT_EQ(formatter.FormatValue(999999), "999,999");
    EXPECT_EQ(formatter.FormatValue(1234567.0), "1,234K");
    EXPECT_EQ(formatter.FormatValue(2.5e9f), "2,500M");
    EXPECT_EQ(formatter.FormatValue(2.5e12f), "2,499B"); // the float is 2499999983616
    // With one step allowed, 2.5e12 stops at 2.5e9 K although that is still far above the
    // threshold.
    formatter.m_ShortNotationLimit = 1;
    EXPECT_EQ(formatter.FormatValue(2.5e12), "2,500,000,000K");
    EXPECT_EQ(formatter.FormatValue(1234567), "1,234K"); // the int form has no step limit
}

} // namespace
} // namespace Vesk::Utils::Tests
