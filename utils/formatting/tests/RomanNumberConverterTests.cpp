/*
 * Checks RomanNumberConverter in both directions on well-formed numerals, then at the edges:
 * numbers below one, texts that break the usual notation, and unknown characters.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "utils/formatting/RomanNumberConverter.h"

namespace RomanNumberTestSupport
{

using namespace Vesk::Utils;

TEST(RomanNumberConverterTest, ConvertsBothWays)
{
    struct Case
    {
        int32_t number;
        const char* roman;
    };
    // 1994 needs three subtractive pairs: M + CM + XC + IV is 1000 + 900 + 90 + 4.
    const Case cases[] = {{1994, "MCMXCIV"}, {4, "IV"}, {9, "IX"}, {3999, "MMMCMXCIX"}, {1, "I"}, {40, "XL"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(RomanNumberConverter::ToRoman(c.number), c.roman);
        EXPECT_EQ(RomanNumberConverter::FromRoman(c.roman), c.number);
    }
}

TEST(RomanNumberConverterTest, NumbersBelowOneGiveNoLetters)
{
    EXPECT_EQ(RomanNumberConverter::ToRoman(0), "");
    EXPECT_EQ(RomanNumberConverter::ToRoman(-7), "");
    // Thousands have no upper bound; M is simply repeated.
    EXPECT_EQ(RomanNumberConverter::ToRoman(5000), "MMMMM");
}

// A letter before a larger one is subtracted, so "IM" is 1000 - 1. Lower case and blanks are
// unknown characters. The long text adds up to 2,147,484,000, which is 353 above the int32_t
// maximum and wraps to -2,147,483,296.
TEST(RomanNumberConverterTest, ReadsLooseTextByItsRuleAndRejectsOtherCharacters)
{
    EXPECT_EQ(RomanNumberConverter::FromRoman(""), 0);
    EXPECT_EQ(RomanNumberConverter::FromRoman("IM"), 999);
    EXPECT_EQ(RomanNumberConverter::FromRoman("IIII"), 4);
    EXPECT_THROW(RomanNumberConverter::FromRoman("mcm"), Engine::KeyNotFoundException);
    EXPECT_THROW(RomanNumberConverter::FromRoman("X I"), Engine::KeyNotFoundException);
    // Very long texts wrap instead of overflowing.
    EXPECT_EQ(RomanNumberConverter::FromRoman(std::string(2147484, 'M')), static_cast<int32_t>(2147484000u));
}

} // namespace RomanNumberTestSupport
