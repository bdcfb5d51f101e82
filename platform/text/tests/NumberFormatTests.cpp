/*
 * Pins down the exact text produced for numbers: shortest form, custom patterns and standard
 * format letters. The tests call ToInvariantString, FormatCustom, FormatFixed and FormatInvariant
 * and compare whole strings, so signs, padding and exponent width count too. Custom patterns and
 * fixed formats are expected to round differently, and doubles, floats and integers each have
 * their own cases. Expected strings should therefore not be copied from one group to another.
 */
#include "platform/text/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

using namespace Engine;

namespace
{

struct DoubleCase
{
    double Value;
    const char* Expected;
};

// Kept apart from DoubleCase so that the value stays a float and selects the float overload;
// widening it would ask for the shortest digits of a double.
struct FloatCase
{
    float Value;
    const char* Expected;
};

struct PatternCase
{
    double Value;
    const char* Pattern;
    const char* Expected;
};

} // namespace

TEST(ShortestTextTest, DoublesPrintAsDotNetToString)
{
    // The rows bracket both switches to exponent form: 1e16 is written out but 1e17 is not, and
    // 0.0001 is written out but 0.00001 becomes 1E-05. The sum 0.1 + 0.2 needs 17 digits because
    // it is a different double from 0.3.
    const DoubleCase cases[] = {
        {1.5, "1.5"},
        {0.1, "0.1"},
        {100.0, "100"},
        {-60.0, "-60"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123e20, "1.23E+22"},
        {1e20, "1E+20"},
        {1e17, "1E+17"},
        {1e16, "10000000000000000"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ToInvariantString(test.Value), test.Expected) << "value " << test.Expected;
}

TEST(ShortestTextTest, FloatsUseTheirOwnShortestDigits)
{
    // Floats change to exponent form earlier than doubles: 1e8f is written out, while 1e9f is not.
    // One third stops at eight digits, enough to identify the float.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {1e8f, "100000000"},
        {1e9f, "1E+09"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ToInvariantString(test.Value), test.Expected) << "value " << test.Expected;
}

TEST(ShortestTextTest, IntegersAreDecimal)
{
    EXPECT_EQ(ToInvariantString(-42), "-42");
    // The minimum has no positive counterpart in 64 bits, so this catches code that simply negates
    // before writing digits.
    EXPECT_EQ(ToInvariantString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(CustomPatternTest, DoublePatternsRoundHalvesAwayFromZeroOnFifteenDigits)
{
    // Besides rounding, the rows cover pattern syntax. Each trailing comma divides by 1000, so
    // 1234567890 with two of them becomes 1234.56789 and prints as 1,235. A percent sign
    // multiplies by 100, quotes and backslashes make the next symbols literal, and a lone # prints
    // nothing for zero.
    const PatternCase cases[] = {
        {1.5, "0.##", "1.5"},
        {0.125, "0.##", "0.13"},
        {1.005, "0.00", "1.01"}, // 15 significant digits read 1.00500000000000
        {2.675, "0.00", "2.68"},
        {0.0, "0.##", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.05, "0.0", "0.1"},
        {-0.05, "0.0", "-0.1"},
        {7.0, "0.0", "7.0"},
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {1234567.0, "#,0", "1,234,567"},
        {-1234.0, "#,0", "-1,234"},
        {0.0, "#,0", "0"},
        {1000.0, "0 B", "1000 B"},
        {1.5, "0.### ", "1.5 "},
        {1536.0 / 1024.0, "0.###", "1.5"},
        {0.0, "#", ""},
        {0.5, "#.##", ".5"},
        {0.1, "0.##########", "0.1"},
        {1.0 / 3.0, "0.##########", "0.3333333333"},
        {1e20, "0.00", "100000000000000000000.00"},
        {0.25, "0%", "25%"},
        {0.1234, "0.0%", "12.3%"},
        {1234567890.0, "#,##0,,", "1,235"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {12.345, "0.##/s", "12.35/s"},
        {-0.001, "0.##", "-0"}, // .NET Core 3.0+ keeps the sign of a negative that rounds to zero
    };
    for (const auto& test : cases)
        EXPECT_EQ(FormatCustom(test.Value, test.Pattern), test.Expected) << test.Value << " with " << test.Pattern;
}

TEST(CustomPatternTest, SectionsChooseByTheSignOfTheRoundedValue)
{
    // A negative section supplies its own sign, so -5 prints as (5) without an added minus. The
    // value is rounded before the final choice: 0.001 has no digit left under the pattern 0 and
    // takes the third section.
    const PatternCase cases[] = {
        {1.5, "+0.##;-0.##", "+1.5"},
        {-1.5, "+0.##;-0.##", "-1.5"},
        {0.0, "+0.##;-0.##", "+0"},
        {-0.001, "+0.##;-0.##", "+0"}, // rounds to zero: back to the first section, no extra sign
        {-5.0, "0;(0);zero", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {0.001, "0;(0);zero", "zero"},
        {-5.0, "0;", "-5"}, // an empty negative section falls back to the first one
    };
    for (const auto& test : cases)
        EXPECT_EQ(FormatCustom(test.Value, test.Pattern), test.Expected) << test.Value << " with " << test.Pattern;
}

TEST(CustomPatternTest, FloatsUseSevenSignificantDigits)
{
    EXPECT_EQ(FormatCustom(0.125f, "0.##"), "0.13");
    EXPECT_EQ(FormatCustom(2.675f, "0.00"), "2.68");
    // Seven significant digits of 16777216 are 1.677722E+07, so the last digit is lost here
    // although the shortest form keeps it.
    EXPECT_EQ(FormatCustom(16777216.0f, "0"), "16777220");
    EXPECT_EQ(FormatCustom(std::numeric_limits<float>::infinity(), "0.00"), "Infinity");
}

TEST(CustomPatternTest, IntegersKeepEveryDigit)
{
    EXPECT_EQ(FormatCustom(7, "0.0"), "7.0");
    EXPECT_EQ(FormatCustom(1234567, "#,0"), "1,234,567");
    // This value has 19 digits, more than a double can hold, so a detour through double would
    // change the end of the number.
    EXPECT_EQ(FormatCustom(std::numeric_limits<int64_t>::max(), "0"), "9223372036854775807");
    EXPECT_EQ(FormatCustom(std::numeric_limits<int32_t>::min(), "#,0"), "-2,147,483,648");
    EXPECT_EQ(FormatCustom(3, "000"), "003");
    // Compare the double case above, where -0.001 keeps its minus sign. Here -400 is divided by
    // 1000 and rounds to 0.
    EXPECT_EQ(FormatCustom(-400, "0,"), "0"); // integers that scale to zero lose their sign
}

TEST(StandardFormatTest, FixedAndNumberFormatsRoundTheExactBinaryValue)
{
    // The same 1.005 prints as 1.01 through FormatCustom with two decimals. The fixed format works
    // from the stored binary value, which lies just below the tie.
    EXPECT_EQ(FormatFixed(1.005, 2), "1.00"); // the double is 1.00499999999999989...
    EXPECT_EQ(FormatFixed(2.5, 0), "2");      // exact tie: to even
    EXPECT_EQ(FormatFixed(-0.001, 2), "-0.00");
    EXPECT_EQ(FormatFixed(0.1f, 3), "0.100");
    EXPECT_EQ(FormatInvariant(1234.5, "F2"), "1234.50");
    EXPECT_EQ(FormatInvariant(1234.5, "N2"), "1,234.50");
    EXPECT_EQ(FormatInvariant(-1234567.891, "N1"), "-1,234,567.9");
    // Without a digit count, F writes two decimals.
    EXPECT_EQ(FormatInvariant(1.5, "F"), "1.50");
    EXPECT_EQ(FormatInvariant(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
}

TEST(StandardFormatTest, GeneralExponentAndIntegerFormats)
{
    EXPECT_EQ(FormatInvariant(3.14159265358979, "G3"), "3.14");
    // With one significant digit, the exponent 1 is not below the precision, so G changes to
    // scientific form.
    EXPECT_EQ(FormatInvariant(-60.0, "G1"), "-6E+01");
    EXPECT_EQ(FormatInvariant(0.1, "R"), "0.1");
    EXPECT_EQ(FormatInvariant(0.1, ""), "0.1");
    // E writes at least three exponent digits, unlike the two of the shortest form, and the case
    // of the letter is kept.
    EXPECT_EQ(FormatInvariant(1e-5, "E2"), "1.00E-005");
    EXPECT_EQ(FormatInvariant(12345.678, "e3"), "1.235e+004");
    EXPECT_EQ(FormatInvariant(5, "D3"), "005");
    // The precision counts digits, not the minus sign, so the result is four characters long.
    EXPECT_EQ(FormatInvariant(-5, "D3"), "-005");
    EXPECT_EQ(FormatInvariant(1234567, "N0"), "1,234,567");
    EXPECT_EQ(FormatInvariant(12, "F1"), "12.0");
    EXPECT_EQ(FormatInvariant(255, "X"), "FF");
    EXPECT_EQ(FormatInvariant(255, "x4"), "00ff");
    // The width follows the argument's type: -1 fills eight hex digits as a 32-bit value and
    // sixteen as a 64-bit one.
    EXPECT_EQ(FormatInvariant(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatInvariant(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(FormatInvariant(42, "0.0"), "42.0"); // not a standard format: custom
}

TEST(StandardFormatTest, UnknownStandardLetterIsAFormatError)
{
    // Written out by hand because EXPECT_THROW does not check the message. FAIL is reached when no
    // exception was thrown.
    try
    {
        FormatInvariant(1.5, "Q");
        FAIL() << "expected FormatException";
    }
    catch (const FormatException& exception)
    {
        EXPECT_STREQ(exception.what(), "Format specifier was invalid.");
    }
    // D is accepted for integers, as in the test above, but must be refused for a double.
    EXPECT_THROW(FormatInvariant(1.5, "D2"), FormatException);
}
