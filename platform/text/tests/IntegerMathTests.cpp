/*
 * Checks integer arithmetic that wraps or throws, conversion from floating point to integers, and
 * rounding. Most cases sit on either side of a type's limit or on an exact tie, where a small
 * change in the code would show. Table-driven tests stream the input or a label into each failure,
 * so the failing row can be found. ExpectOverflow is shared by the integer and the conversion
 * tests.
 */
#include "platform/text/IntegerMath.h"
#include "platform/text/NumericConversion.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();
constexpr int64_t MAX64 = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN64 = std::numeric_limits<int64_t>::min();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Checks the message as well as the type. ADD_FAILURE records the miss without stopping, so a loop
// goes on to its remaining entries; an exception of another type is not caught here.
template <class Action> void ExpectOverflow(Action action, const char* label)
{
    try
    {
        action();
        ADD_FAILURE() << label << ": expected OverflowException";
    }
    catch (const OverflowException& exception)
    {
        EXPECT_STREQ(exception.what(), "Arithmetic operation resulted in an overflow.") << label;
    }
}
} // namespace

TEST(IntegerMathTest, WrappingArithmeticWrapsLikeTwosComplement)
{
    EXPECT_EQ(WrappingAdd(MAX32, 1), MIN32);
    EXPECT_EQ(WrappingSub(MIN32, 1), MAX32);
    // The product is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(WrappingMul(65536, 65536), 0);
    // Twice MAX32 is 2^32 - 2, which reads as -2 in 32 bits.
    EXPECT_EQ(WrappingMul(MAX32, 2), -2);
    // 2^31 does not fit in 32 signed bits, so negating the minimum wraps back to itself.
    EXPECT_EQ(WrappingNeg(MIN32), MIN32);
    EXPECT_EQ(WrappingAdd(MAX64, int64_t{1}), MIN64);
    EXPECT_EQ(WrappingMul(MAX64, int64_t{3}), MAX64 - 2); // 3 * (2^63 - 1) mod 2^64
    // Narrowing keeps the low 32 bits, so the bit at 2^32 is dropped.
    EXPECT_EQ(WrappingNarrow(int64_t{0x1'0000'0005}), 5);
    EXPECT_EQ(WrappingNarrow(int64_t{-1}), -1);
    EXPECT_EQ(WrappingAdd(2, 3), 5);
}

TEST(IntegerMathTest, CheckedArithmeticThrowsOnlyOnOverflow)
{
    EXPECT_EQ(CheckedAdd(MAX32 - 1, 1), MAX32);
    // 46340 is the largest integer whose square fits: 46341 squared is 2147488281, above
    // 2147483647, and appears in the overflow table.
    EXPECT_EQ(CheckedMul(46340, 46340), 2147395600);
    EXPECT_EQ(CheckedSub(int64_t{-5}, int64_t{5}), -10);
    EXPECT_EQ(CheckedNarrow(int64_t{MIN32}), MIN32);
    // Each lambda has its own type, so std::function is what lets them share one array.
    const std::pair<const char*, std::function<void()>> overflows[] = {
        {"add32", [] { CheckedAdd(MAX32, 1); }},
        {"sub32", [] { CheckedSub(MIN32, 1); }},
        {"mul32", [] { CheckedMul(46341, 46341); }},
        {"neg32", [] { CheckedNeg(MIN32); }},
        {"add64", [] { CheckedAdd(MAX64, int64_t{1}); }},
        {"mul64", [] { CheckedMul(MIN64, int64_t{-1}); }},
        {"narrow", [] { CheckedNarrow(int64_t{MAX32} + 1); }},
    };
    for (const auto& [label, action] : overflows)
        ExpectOverflow(action, label);
    int32_t result = 7;
    EXPECT_FALSE(TryCheckedAdd(MAX32, 1, result));
    EXPECT_TRUE(TryCheckedAdd(1, 1, result));
    EXPECT_EQ(result, 2);
}

TEST(NumericConversionTest, SaturatingCastNeverHitsUndefinedBehaviour)
{
    struct Case
    {
        double Value;
        int32_t Expected;
    };
    // The fraction is cut towards zero, values beyond the range stop at the nearer limit, and NaN
    // becomes 0.
    const Case cases[] = {
        {NaN, 0},
        {Inf, MAX32},
        {-Inf, MIN32},
        {3e9, MAX32},
        {-3e9, MIN32},
        {2147483647.9, MAX32},
        {2147483648.0, MAX32},
        {-2147483648.9, MIN32},
        {1.9, 1},
        {-1.9, -1},
        {-0.0, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(SaturatingCast<int32_t>(test.Value), test.Expected) << test.Value;
    EXPECT_EQ(SaturatingCast<uint32_t>(-1.0), 0u);
    EXPECT_EQ(SaturatingCast<int64_t>(1e30f), MAX64);
    // -2^63 is exact in a double, so this tests the lower limit itself.
    EXPECT_EQ(SaturatingCast<int64_t>(-9223372036854775808.0), MIN64);
    EXPECT_EQ(SaturatingCast<uint8_t>(300.0f), 255);
}

TEST(NumericConversionTest, CheckedConvertRefusesWhatDoesNotFit)
{
    struct Case
    {
        double Value;
        bool Ok;
        int32_t Expected;
    };
    // The fraction is dropped before the range test: 2147483647.9 still fits as MAX32, but
    // 2147483648.0 is one too large.
    const Case cases[] = {
        {2147483647.9, true, MAX32},
        {2147483648.0, false, 0},
        {-2147483648.9, true, MIN32},
        {-2147483649.0, false, 0},
        {NaN, false, 0},
        {Inf, false, 0},
        {-7.5, true, -7},
    };
    for (const auto& test : cases)
    {
        // Starting at 99 proves that a refused conversion sets the result to 0 and does not leave
        // it alone.
        int32_t result = 99;
        EXPECT_EQ(TryCheckedConvert(test.Value, result), test.Ok) << test.Value;
        EXPECT_EQ(result, test.Expected) << test.Value;
    }
    int32_t fromFloat = 0;
    EXPECT_FALSE(TryCheckedConvert(2147483648.0f, fromFloat)); // the nearest float to int.MaxValue is 2^31
    EXPECT_EQ(CheckedConvert<int64_t>(-3.99), -3);
    ExpectOverflow([] { CheckedConvert<int32_t>(NaN); }, "NaN");
    ExpectOverflow([] { CheckedConvert<uint32_t>(-1.0); }, "negative to unsigned");
}

TEST(RoundingTest, WholeNumbersToEvenAndAwayFromZero)
{
    struct Case
    {
        double Value;
        double ToEven;
        double AwayFromZero;
    };
    // 4503599627370497 is 2^52 + 1, where doubles have no fraction bits left. Rounding by adding
    // 0.5 and taking the floor would move it to the next even number.
    const Case cases[] = {
        {0.5, 0.0, 1.0},       {1.5, 2.0, 2.0},
        {2.5, 2.0, 3.0},       {-2.5, -2.0, -3.0},
        {3.5, 4.0, 4.0},       {2.4, 2.0, 2.0},
        {2.6, 3.0, 3.0},       {-0.4, -0.0, -0.0},
        {1e300, 1e300, 1e300}, {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(RoundToEven(test.Value), test.ToEven) << test.Value;
        EXPECT_EQ(RoundHalfAwayFromZero(test.Value), test.AwayFromZero) << test.Value;
    }
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(RoundToEven(-0.5)));
    EXPECT_TRUE(std::isnan(RoundToEven(NaN)));
    EXPECT_EQ(RoundToEven(Inf), Inf);
    EXPECT_EQ(RoundToEven(2.5f), 2.0f);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5f), -3.0f);
}

TEST(RoundingTest, DecimalPlacesScaleByPowersOfTen)
{
    // 0.125 is exact in binary, so scaling gives a true tie at 12.5: to even gives 12, away from
    // zero gives 13.
    EXPECT_EQ(RoundToEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(RoundToEven(4.445, 2), 4.44); // 4.445 * 100 is exactly 444.5 in double
    EXPECT_EQ(RoundHalfAwayFromZero(4.445, 2), 4.45);
    EXPECT_EQ(RoundToEven(2.345, 2), 2.35); // 2.345 * 100 is 234.50000000000003: no tie left
    EXPECT_EQ(RoundToEven(-1.25, 1), -1.2);
    EXPECT_EQ(RoundToEven(12345.6789, 0), 12346.0);
    // The value is above ROUND_DIGITS_LIMIT and must come back unscaled.
    EXPECT_EQ(RoundToEven(1e17 + 0.0, 3), 1e17);
    // 16 and -1 are the first digit counts outside each end of the allowed range.
    EXPECT_THROW(RoundToEven(1.0, 16), ArgumentOutOfRangeException);
    EXPECT_THROW(RoundHalfAwayFromZero(1.0, -1), ArgumentOutOfRangeException);
}
