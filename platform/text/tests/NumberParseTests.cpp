/*
 * Pins down which texts count as numbers and what the caller gets back for the rest, both for
 * parsers that return a bool and for parsers that throw. The integer and double tests run tables
 * of texts through one loop that checks the returned flag and the output value. The last test
 * separates malformed text from well-formed text whose value does not fit, since each raises its
 * own exception type.
 */
#include "platform/text/NumberParse.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

using namespace Engine;

TEST(NumberParseTest, IntegersNeedTheWholeTextToBeANumber)
{
    struct Case
    {
        const char* Text;
        bool Ok;
        int32_t Value;
    };
    // The limits are tested with their direct neighbours: 2147483647 passes and 2147483648 fails,
    // so a parser that wraps or clamps is caught.
    const Case cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"\t+5\r\n", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"--1", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
        {"12abc", false, 0},
    };
    for (const auto& test : cases)
    {
        // No row expects -1, so a parser that leaves its output untouched on failure does not pass
        // the rejected rows, which expect 0.
        int32_t value = -1;
        EXPECT_EQ(TryParseInt(test.Text, value), test.Ok) << '"' << test.Text << '"';
        EXPECT_EQ(value, test.Value) << '"' << test.Text << '"';
    }
    int64_t longValue = 0;
    EXPECT_TRUE(TryParseLong("-9223372036854775808", longValue));
    EXPECT_EQ(longValue, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseLong("9223372036854775808", longValue));
}

TEST(NumberParseTest, DoublesAcceptDotNetInvariantText)
{
    struct Case
    {
        const char* Text;
        bool Ok;
        double Value;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Magnitude alone does not reject a double: 1e400 is above the largest finite double and
    // becomes infinity, and 1e-400 becomes zero. The C spellings "inf" and "0x1p3" are refused
    // although strtod takes them.
    const Case cases[] = {
        {"1.5", true, 1.5},
        {" -0.25 ", true, -0.25},
        {"+.5", true, 0.5},
        {"5.", true, 5.0},
        {"1e3", true, 1000.0},
        {"1E-3", true, 0.001},
        {"Infinity", true, infinity},
        {"-infinity", true, -infinity},
        {"1e400", true, infinity},
        {"-1e400", true, -infinity},
        {"1e-400", true, 0.0},
        {"0.1", true, 0.1},
        {"abc", false, 0.0},
        {"1,000", false, 0.0},
        {"", false, 0.0},
        {"1.5.2", false, 0.0},
        {"inf", false, 0.0},
        {"0x1p3", false, 0.0},
        {"1e", false, 0.0},
        {".", false, 0.0},
    };
    for (const auto& test : cases)
    {
        double value = -1;
        EXPECT_EQ(TryParseDouble(test.Text, value), test.Ok) << '"' << test.Text << '"';
        EXPECT_EQ(value, test.Value) << '"' << test.Text << '"';
    }
    // NaN is unequal even to itself, so it cannot be a table row checked with EXPECT_EQ.
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(NumberParseTest, FloatsRoundOnceToSinglePrecision)
{
    float value = 0;
    EXPECT_TRUE(TryParseFloat("0.1", value));
    EXPECT_EQ(value, 0.1f);
    // 1e39 and 1e-50 are ordinary doubles, but the first is above the float range and the second
    // below its smallest subnormal.
    EXPECT_TRUE(TryParseFloat("1e39", value));
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(TryParseFloat("1e-50", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(TryParseFloat(" 3.4028235E+38 ", value));
    EXPECT_EQ(value, std::numeric_limits<float>::max());
    // The variable still holds the largest float here, so the zero expected next shows that a
    // failed parse resets it.
    EXPECT_FALSE(TryParseFloat("1.5f", value));
    EXPECT_EQ(value, 0.0f);
}

TEST(NumberParseTest, ThrowingFormsCarryDotNetMessages)
{
    EXPECT_EQ(ParseInt(" 12 "), 12);
    try
    {
        ParseInt("abc");
        FAIL() << "expected FormatException";
    }
    catch (const FormatException& exception)
    {
        EXPECT_STREQ(exception.what(), "The input string 'abc' was not in a correct format.");
    }
    try
    {
        // Eleven digits are well-formed but do not fit in 32 bits, hence overflow and not a format
        // error.
        ParseInt("99999999999");
        FAIL() << "expected OverflowException";
    }
    catch (const OverflowException& exception)
    {
        EXPECT_STREQ(exception.what(), "Value was either too large or too small for an Int32.");
    }
    EXPECT_THROW(ParseLong("99999999999999999999"), OverflowException);
    EXPECT_THROW(ParseDouble("x"), FormatException);
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
}
