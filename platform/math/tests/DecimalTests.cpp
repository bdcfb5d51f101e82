/*
 * Tests a decimal stored as an integer count of units plus a scale, the number of places after the
 * point, so 4.99 is 499 units at scale 2. Parsing is checked first, since the arithmetic and
 * rounding tables build their operands through Parsed. Those tables compare results as text
 * because equality ignores the scale: 2.00 and 2 are equal but print differently.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Decimal.h"

namespace Engine::DecimalTests
{
namespace
{

TEST(DecimalTest, ParsesInvariantTextAndWritesItBack)
{
    struct Case
    {
        const char* text;
        int64_t units;
        int scale;
        const char* written;
    };
    // Trailing zeros survive in the scale, while a plus sign is dropped and a missing leading zero
    // is added. INT64_MIN matters because its magnitude does not fit a positive int64_t.
    const Case cases[] = {
        {"4.99", 499, 2, "4.99"}, {"-0.50", -50, 2, "-0.50"},
        {"10", 10, 0, "10"},      {"+7.0", 70, 1, "7.0"},
        {".5", 5, 1, "0.5"},      {"-9223372036854775808", INT64_MIN, 0, "-9223372036854775808"},
    };
    for (const Case& c : cases)
    {
        Decimal value;
        ASSERT_TRUE(Decimal::TryParse(c.text, value)) << c.text;
        EXPECT_EQ(value.Units(), c.units) << c.text;
        EXPECT_EQ(value.Scale(), c.scale) << c.text;
        EXPECT_EQ(value.ToString(), c.written) << c.text;
    }
}

TEST(DecimalTest, RefusesWhatIsNotADecimalAndLeavesZero)
{
    // The last two fail on limits, not syntax: one is INT64_MAX + 1, the other has 19 places
    // although its digits would fit in 64 bits.
    for (const char* text : {"", "-", ".", "1.2.3", "1e5", "12a", "9223372036854775808", "0.1234567890123456789"})
    {
        // Starting from 0.5 proves that a failed parse resets the output to zero.
        Decimal value(5, 1);
        EXPECT_FALSE(Decimal::TryParse(text, value)) << text;
        EXPECT_EQ(value, Decimal()) << text;
    }
}

TEST(DecimalTest, ComparesByValueAcrossScales)
{
    EXPECT_EQ(Decimal(500, 2), Decimal(5, 0));
    EXPECT_LT(Decimal(499, 2), Decimal(5, 0));
    // Bringing INT64_MIN to 18 places would overflow 64 bits, so the comparison must not depend on
    // that.
    EXPECT_GT(Decimal(-1, 18), Decimal(INT64_MIN, 0));
    EXPECT_DOUBLE_EQ(Decimal(499, 2).ToDouble(), 4.99);
}

Decimal Parsed(const char* text)
{
    Decimal value;
    // A failed expectation is recorded but does not stop the test, so the caller still gets a
    // value.
    EXPECT_TRUE(Decimal::TryParse(text, value)) << text;
    return value;
}

TEST(DecimalTest, ArithmeticIsExactAndRoundsOnlyThePlacesItCannotKeep)
{
    struct Case
    {
        const char* left;
        char operation;
        const char* right;
        const char* result; // exact text: the scale counts
    };
    // Exact quotients use only the places they need but keep the dividend's scale, so 4.00 / 2
    // gives 2.00. Others are rounded at 18 places. Ties there go to even: 0.5 of the last place
    // becomes 0, and 1.5 becomes 2.
    const Case cases[] = {
        {"4.99", '-', "0.01", "4.98"},
        {"0.1", '-', "0.25", "-0.15"},
        {"4", '*', "4.99", "19.96"},
        {"-1.5", '*', "0.5", "-0.75"},
        {"100", '/', "25", "4"},
        {"100", '/', "50", "2"},
        {"4.00", '/', "2", "2.00"},
        {"1", '/', "8", "0.125"},
        {"1", '/', "3", "0.333333333333333333"},
        {"2", '/', "3", "0.666666666666666667"},
        {"-10", '/', "4", "-2.5"},
        {"1", '/', "0.001", "1000"},
        {"0.000000001", '*', "0.000000001", "0.000000000000000001"},
        {"0.000000001", '*', "0.0000000005", "0.000000000000000000"},
        {"0.000000001", '*', "0.0000000015", "0.000000000000000002"},
    };
    for (const Case& c : cases)
    {
        const Decimal left = Parsed(c.left);
        const Decimal right = Parsed(c.right);
        const Decimal result = c.operation == '-' ? left - right : c.operation == '*' ? left * right : left / right;
        EXPECT_EQ(result.ToString(), c.result) << c.left << ' ' << c.operation << ' ' << c.right;
    }

    EXPECT_THROW(static_cast<void>(Decimal(1, 0) / Decimal(0, 2)), DivideByZeroException);
    // At scale 0 there is no decimal place to give up, so the product has to throw.
    EXPECT_THROW(static_cast<void>(Decimal(INT64_MAX, 0) * Decimal(2, 0)), OverflowException);
    // The exact 184467440737095516.14 needs too many units at scale 2, so it is rounded to scale
    // 1.
    EXPECT_EQ((Decimal(INT64_MAX, 2) * Decimal(2, 0)).ToString(), "184467440737095516.1") << "a place dropped to fit";
}

TEST(DecimalTest, RoundsToEvenOrAwayFromZero)
{
    struct Case
    {
        const char* value;
        int decimals;
        const char* toEven;
        const char* awayFromZero;
    };
    // The modes differ only on ties: 1.005 lies midway between 1.00 and 1.01, while 1.98 does not
    // lie midway. Asking for more places than a value has adds no zeros, so 7 stays 7.
    const Case cases[] = {
        {"2.5", 0, "2", "3"},         {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-2", "-3"},      {"19.96", 0, "20", "20"},
        {"1.98", 0, "2", "2"},        {"0.4", 0, "0", "0"},
        {"1.005", 2, "1.00", "1.01"}, {"1.015", 2, "1.02", "1.02"},
        {"7", 2, "7", "7"},           {"-0.125", 2, "-0.12", "-0.13"},
    };
    for (const Case& c : cases)
    {
        const Decimal value = Parsed(c.value);
        EXPECT_EQ(Decimal::Round(value, c.decimals).ToString(), c.toEven) << c.value;
        EXPECT_EQ(Decimal::Round(value, c.decimals, MidpointRounding::AwayFromZero).ToString(), c.awayFromZero)
            << c.value;
    }
}

} // namespace
} // namespace Engine::DecimalTests
