/*
 * Exercises the MathHelper functions and the hex colour parser of ColorHelper with GoogleTest,
 * each test standing alone with no shared state. Several tests run a table of local Case rows
 * through a loop and print the input on failure, so one wrong row does not hide the others.
 * Whole-number and clamped results are compared exactly, while results that pass through decimal
 * scaling or division use the floating-point comparisons. Where the wording of an error matters,
 * the call sits in a try block so that the message can be checked as well as the type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/math/ColorHelper.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace MathHelper = Helpers::MathHelper;
using Mode = MathHelper::RoundingMode;
constexpr float INF = std::numeric_limits<float>::infinity();

TEST(MathHelperRoundTest, RoundsByModeWithTiesToEven)
{
    struct Case
    {
        double value;
        Mode mode;
        double expected;
    };
    // 2.5 -> 2 together with 3.5 -> 4 holds only for ties to even: halves upward would give 3 and
    // 4. The negative rows separate Ceil and Floor from truncation and from rounding away from
    // zero: -2.1 goes to -2 and -3.
    const std::vector<Case> cases = {
        {2.5, Mode::Nearest, 2.0}, {3.5, Mode::Nearest, 4.0}, {-2.5, Mode::Nearest, -2.0},
        {2.6, Mode::Nearest, 3.0}, {2.1, Mode::Ceil, 3.0},    {-2.1, Mode::Ceil, -2.0},
        {2.9, Mode::Floor, 2.0},   {-2.1, Mode::Floor, -3.0}, {2.75, Mode::None, 2.75},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(MathHelper::Round(testCase.value, testCase.mode), testCase.expected) << testCase.value;
        EXPECT_EQ(MathHelper::Round(static_cast<float>(testCase.value), testCase.mode),
                  static_cast<float>(testCase.expected))
            << testCase.value;
    }
    EXPECT_DOUBLE_EQ(MathHelper::Round(1.25, 1, Mode::Nearest), 1.2); // 12.5 rounds to 12
    EXPECT_FLOAT_EQ(MathHelper::Round(1.25f, 1, Mode::Nearest), 1.2f);
    // 1.21 * 10 = 12.1, which Ceil lifts to 13, and 13 / 10 = 1.3.
    EXPECT_DOUBLE_EQ(MathHelper::Round(1.21, 1, Mode::Ceil), 1.3);
    // Negative digits round to the left of the point: 1234 * 10^-2 = 12.34, floored to 12 and
    // scaled back to 1200.
    EXPECT_DOUBLE_EQ(MathHelper::Round(1234.0, -2, Mode::Floor), 1200.0);
}

TEST(MathHelperRoundTest, UnknownModesAreRejectedWithTheirValue)
{
    // The enum has a fixed int32_t base, so 7 is a valid value of the type even though no
    // enumerator has it.
    const auto badMode = static_cast<Mode>(7);
    try
    {
        MathHelper::Round(1.0, badMode);
        // Reached only if nothing was thrown; FAIL also leaves the test, so the checks below would
        // not run.
        FAIL() << "expected ArgumentOutOfRangeException";
    }
    catch (const Engine::ArgumentOutOfRangeException& exception)
    {
        EXPECT_EQ(exception.ParamName(), "roundingMode");
        EXPECT_STREQ(exception.what(), "Specified argument was out of the range of valid values. Actual value was 7. "
                                       "(Parameter 'roundingMode')");
    }
    EXPECT_THROW(MathHelper::Round(1.0f, badMode), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(MathHelper::RoundToInt(1.0f, badMode), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(MathHelper::RoundToInt(1.0, badMode), Engine::ArgumentOutOfRangeException);
    // The mode has to be checked even here, where 123456 is too large for it to influence the
    // rounding.
    EXPECT_THROW(MathHelper::RoundToXLeadingDigits(123456.0, 2, badMode), Engine::ArgumentOutOfRangeException);
}

TEST(MathHelperRoundTest, RoundToIntFloatAndDoubleForms)
{
    struct Case
    {
        double value;
        Mode mode;
        int32_t floatForm;
        int32_t doubleForm;
    };
    // Each row carries two expected results because the overloads part ways under None: 2.7 gives
    // 2 as a float and 3 as a double. 2.5 gives 2 in both, once by truncation and once because the
    // tie goes to the even neighbour.
    const std::vector<Case> cases = {
        {2.5, Mode::Nearest, 2, 2},
        {-3.7, Mode::Floor, -4, -4},
        {3.2, Mode::Ceil, 4, 4},
        // None: the float form truncates, the double form still rounds half to even.
        {2.7, Mode::None, 2, 3},
        {2.5, Mode::None, 2, 2},
        {-2.7, Mode::None, -2, -3},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(MathHelper::RoundToInt(static_cast<float>(testCase.value), testCase.mode), testCase.floatForm);
        EXPECT_EQ(MathHelper::RoundToInt(testCase.value, testCase.mode), testCase.doubleForm);
    }
    // The float form answers unrepresentable input with the smallest int, whatever its sign; even
    // positive infinity gives -2147483648.
    EXPECT_EQ(MathHelper::RoundToInt(INF), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MathHelper::RoundToInt(std::nanf("")), std::numeric_limits<int32_t>::min());
    try
    {
        // The double form throws instead: 3e9 lies above the int maximum of 2147483647.
        MathHelper::RoundToInt(3e9);
        FAIL() << "expected OverflowException";
    }
    catch (const Engine::OverflowException& exception)
    {
        EXPECT_STREQ(exception.what(), "Value was either too large or too small for an Int32.");
    }
    // 3 * 1.5 is exactly 4.5, so the three modes give 4, 5 and, by the tie to even, 4.
    EXPECT_EQ(MathHelper::MultiplyAndRound(3, 1.5f, Mode::Floor), 4);
    EXPECT_EQ(MathHelper::MultiplyAndRound(3, 1.5f, Mode::Ceil), 5);
    EXPECT_EQ(MathHelper::MultiplyAndRound(3, 1.5f, Mode::Nearest), 4);
}

TEST(MathHelperRoundTest, RoundToNearestRoundsHalvesUpOnBothSidesOfZero)
{
    struct Case
    {
        int32_t i;
        int32_t nearest;
        int32_t expected;
    };
    // Halves go toward positive infinity, not away from zero: 15 -> 20 but -15 -> -10, and -5 ->
    // 0. Only past the half does a negative value move down, as -16 -> -20 shows.
    const std::vector<Case> cases = {
        {14, 10, 10},   {15, 10, 20},    {0, 10, 0},      {-14, 10, -10}, {-15, 10, -10},
        {-16, 10, -20}, {149, 100, 100}, {150, 100, 200}, {-5, 10, 0},    {-6, 10, -10},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(MathHelper::RoundToNearest(testCase.i, testCase.nearest), testCase.expected)
            << testCase.i << " to " << testCase.nearest;

    // Both halves of the condition are covered: 7, 5 and 15 are not multiples of 10, while 0 and
    // -10 are multiples but not positive.
    for (int32_t nearest : {7, 5, 0, -10, 15})
    {
        try
        {
            MathHelper::RoundToNearest(7, nearest);
            // Records the failure without leaving the loop, so the remaining values are still
            // tried.
            ADD_FAILURE() << "expected ArgumentOutOfRangeException for " << nearest;
        }
        catch (const Engine::ArgumentOutOfRangeException& exception)
        {
            EXPECT_STREQ(exception.what(), "Must round to a positive multiple of 10 (Parameter 'nearest')");
        }
    }
    // 2147483647 would round up to 2147483650, which no int can hold.
    EXPECT_THROW(MathHelper::RoundToNearest(std::numeric_limits<int32_t>::max(), 10), Engine::OverflowException);
}

TEST(MathHelperRoundTest, LeadingDigitsAndDigitCounts)
{
    // The mode must make no difference for values of 10 and above: with two leading digits 123456
    // becomes 12.3456 and then 12 in all four modes.
    for (Mode mode : {Mode::Floor, Mode::Nearest, Mode::Ceil, Mode::None})
    {
        EXPECT_EQ(MathHelper::RoundToXLeadingDigits(123456, 2, mode), 120000.0);
        EXPECT_EQ(MathHelper::RoundToXLeadingDigits(125000, 2, mode), 130000.0); // the half rounds away from zero
        EXPECT_EQ(MathHelper::RoundToXLeadingDigits(-125000, 2, mode), -130000.0);
    }
    // Below 10 the mode takes over: 7.5 is floored to 7, while Nearest picks the even neighbour 8.
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(7.5, 2, Mode::Floor), 7.0);
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(7.5, 2, Mode::Nearest), 8.0);

    struct Case
    {
        double value;
        int32_t digits;
    };
    // Below 1 the count drops to zero and under: log10(0.05) + 1 is about -0.3, whose floor is -1.
    // Zero needs its own answer because its logarithm is not finite.
    const std::vector<Case> cases = {{0.0, 1}, {1.0, 1}, {9.99, 1}, {10.0, 2}, {-12345.0, 5}, {0.5, 0}, {0.05, -1}};
    for (const auto& testCase : cases)
        EXPECT_EQ(MathHelper::CountDigits(testCase.value), testCase.digits) << testCase.value;
    EXPECT_EQ(MathHelper::CountDigits(std::nan("")), 0);
}

TEST(MathHelperTest, ModuloAndAngles)
{
    EXPECT_EQ(MathHelper::PositiveModulo(-1, 5), 4);
    EXPECT_EQ(MathHelper::PositiveModulo(7, 5), 2);
    // An exact multiple stays 0; adding m to it would give 5, outside [0, m).
    EXPECT_EQ(MathHelper::PositiveModulo(-10, 5), 0);
    // In C++ this remainder is undefined because the quotient does not fit an int, so the function
    // has to produce 0 without dividing.
    EXPECT_EQ(MathHelper::PositiveModulo(std::numeric_limits<int32_t>::min(), -1), 0);
    // The braces select the 64-bit overload; plain literals would pick the int one.
    EXPECT_EQ(MathHelper::PositiveModulo(int64_t{-7}, int64_t{3}), 2);
    EXPECT_THROW(MathHelper::PositiveModulo(3, 0), Engine::DivideByZeroException);
    EXPECT_FLOAT_EQ(MathHelper::PositiveModulo(-1.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::PositiveModulo(2.5f, 1.0f), 0.5f);

    struct Case
    {
        float value;
        float min;
        float max;
        float limited;
        bool outside;
    };
    // With 300..60 the range runs through 0, so 350 and 30 are inside. 200 is 100 away from 300
    // but 140 from 60 and goes to 300; 100 is 40 away from 60 and goes there. The last row has
    // equal ends, where the result is that end.
    const std::vector<Case> cases = {
        {200, 300, 60, 300, true},   {100, 300, 60, 60, true},   {350, 300, 60, 350, false}, {30, 300, 60, 30, false},
        {120, 100, 200, 120, false}, {250, 100, 200, 200, true}, {50, 100, 200, 100, true},  {50, 70, 70, 70, true},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(MathHelper::LimitAngle(testCase.value, testCase.min, testCase.max), testCase.limited)
            << testCase.value << " in " << testCase.min << ".." << testCase.max;
        EXPECT_EQ(MathHelper::IsOutsideAngle(testCase.value, testCase.min, testCase.max), testCase.outside)
            << testCase.value << " in " << testCase.min << ".." << testCase.max;
    }
    EXPECT_EQ(MathHelper::Atan2Normalize(-30.0f), 30.0f);
    EXPECT_EQ(MathHelper::Atan2Normalize(30.0f), 330.0f);
}

TEST(MathHelperTest, SmallPredicatesAndClamps)
{
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(1));
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(1024));
    // Only the sign bit is set in this pattern, so it counts although the number is negative.
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(std::numeric_limits<int32_t>::min()));
    // Zero has no bit set and needs excluding: the usual test v & (v - 1) == 0 alone would accept
    // it.
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(0));
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(6));
    EXPECT_EQ(MathHelper::Saturate(1.5f), 1.0f);
    EXPECT_EQ(MathHelper::Saturate(-0.5f), 0.0f);
    EXPECT_EQ(MathHelper::Limit(5, 0, 3), 3);
    EXPECT_EQ(MathHelper::Limit(-1.0, 0.0, 3.0), 0.0);
    // The lower end belongs to the range.
    EXPECT_TRUE(MathHelper::IsInRange(3, 3, 4));
    EXPECT_FALSE(MathHelper::IsInRange(4.5f, 3.0f, 4.0f));
    EXPECT_TRUE(MathHelper::IsOutsideLimit(4.5f, 3.0f, 4.0f));
    EXPECT_TRUE(MathHelper::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(MathHelper::IsSignificantlyLarger(1.1f, 1.0f));
    EXPECT_FALSE(MathHelper::IsSignificantlySmaller(1.0f, 1.0f));
    EXPECT_EQ(MathHelper::Min(int64_t{3}, int64_t{-2}), -2);
    EXPECT_EQ(MathHelper::Max(3, -2), 3);
    // The temporary vector outlives the span made from it, since it lasts until the end of the
    // full expression.
    EXPECT_FLOAT_EQ(MathHelper::Average(std::vector<float>{1, 2, 6}), 3.0f);
    EXPECT_EQ(MathHelper::AsFloat(0x3F800000), 1.0f);
    EXPECT_EQ(MathHelper::AsDouble(uint64_t{0x4000000000000000}), 2.0);
}

TEST(MathHelperTest, VectorsAndPlanes)
{
    // A delta above 1 runs past the target: 2 * 1.5 = 3, where a clamped delta would stop at 2.
    const Engine::Vector3 lerped = MathHelper::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f);
    EXPECT_TRUE(lerped.Equals({3, 6, 9}));
    // (3, 0, 4) has length 5, so length 10 doubles it; the next vector is shorter than the 1e-5
    // limit and collapses to zero.
    EXPECT_TRUE(MathHelper::SetVectorLength({3, 0, 4}, 10).Equals({6, 0, 8}));
    EXPECT_TRUE(MathHelper::SetVectorLength({0, 1e-6f, 0}, 10).Equals({0, 0, 0}));

    // Starts at a value neither call should leave behind, so a missing write to the output shows
    // up.
    Engine::Vector3 hit(9, 9, 9);
    EXPECT_TRUE(MathHelper::LinePlaneIntersection(hit, {0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_NEAR(hit.y, 1.0f, 1e-5f);
    // The direction is at right angles to the normal, so the line never meets the plane, and the
    // earlier hit must be reset.
    EXPECT_FALSE(MathHelper::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_TRUE(hit.Equals({0, 0, 0}));
}

TEST(ColorHelperTest, ParsesHexColoursAndRejectsShortText)
{
    const Engine::Color red = Helpers::ColorHelper::ConvertStringToColor("#FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
    const Engine::Color opaque = Helpers::ColorHelper::ConvertStringToColor("0080ff");
    EXPECT_FLOAT_EQ(opaque.g, 128.0f * Helpers::ColorHelper::OneOver255);
    EXPECT_FLOAT_EQ(opaque.a, 1.0f);
    // Neither the doubled hash sign nor the odd digit count makes the parse fail.
    EXPECT_FLOAT_EQ(Helpers::ColorHelper::ConvertStringToColor("##00ff00ff0").a, 1.0f); // 9 digits: no alpha

    // Empty text, a lone hash sign, too few digits and letters that are not hex digits.
    for (const char* bad : {"", "#", "#FFF", "#12345", "#GG0000"})
    {
        // Begins opaque white, so a zero alpha afterwards proves that a failed parse overwrites
        // the output.
        Engine::Color color(1, 1, 1, 1);
        EXPECT_FALSE(Helpers::ColorHelper::TryConvertStringToColor(bad, color)) << bad;
        EXPECT_EQ(color.a, 0.0f);
        try
        {
            Helpers::ColorHelper::ConvertStringToColor(bad);
            ADD_FAILURE() << "expected FormatException for " << bad;
        }
        catch (const Engine::FormatException& exception)
        {
            EXPECT_EQ(std::string(exception.what()), "Invalid hex colour '" + std::string(bad) + "'");
        }
    }
}

} // namespace
} // namespace Vesk::Utils::Tests
