/*
 * Pins down Fixed64's arithmetic, rounding, conversions, functions, text and hash. Where a result
 * must be bit exact, the tests put the computed and the expected value into a table that ExpectAll
 * compares by raw value. Series and approximations are instead turned into doubles and compared
 * with the standard math functions within a tolerance. The tests share no state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/fixedpoint/Fixed64.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures::Fixed64Tests
{
namespace
{
using F = Fixed64;

// Truncates toward zero, so binary fractions such as 0.25 come out exact while 0.1 lands just
// below its true value.
F Of(double value) { return F::FromDouble(value); }

// The value as a double, for approximate checks of the series and approximations.
double D(F value) { return static_cast<double>(value); }

// Holds a result that is already computed: the operation runs while the table is being built, so
// an exception there ends the test before any row is compared.
struct BinaryCase
{
    const char* name;
    F result;
    F expected;
};

// Compares raw values, so a difference of 2^-32 already fails. A failing row is reported by name
// and the rows after it are still checked.
void ExpectAll(const std::vector<BinaryCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.result.RawValue(), c.expected.RawValue()) << c.name;
}

TEST(Fixed64Arithmetic, SaturatesAtBothEnds)
{
    // The products cover different overflows. 65536 * 65536 has the raw result 2^64, whose low 64
    // bits are all zero, so a check of the result's sign alone would miss it. 46341 is the
    // smallest whole number whose square, 2147488281, passes the top; 46340 squared is 2147395600
    // and still fits.
    ExpectAll({
        {"Max + 1", F::MaxValue + F::One, F::MaxValue},
        {"Min - 1", F::MinValue - F::One, F::MinValue},
        {"Min + -1", F::MinValue + -F::One, F::MinValue},
        {"Max - -1", F::MaxValue - -F::One, F::MaxValue},
        {"-Min", -F::MinValue, F::MaxValue},
        {"Abs(Min)", F::Abs(F::MinValue), F::MaxValue},
        {"FastAbs(Min)", F::FastAbs(F::MinValue), F::MinValue},
        {"FastAdd(Max, 1) wraps", F::FastAdd(F::MaxValue, F::FromRaw(1)), F::MinValue},
        {"65536 * 65536", F(65536) * F(65536), F::MaxValue},
        {"-65536 * 65536", F(-65536) * F(65536), F::MinValue},
        {"65536 * -65536", F(65536) * F(-65536), F::MinValue},
        {"-65536 * -65536", F(-65536) * F(-65536), F::MaxValue},
        {"Max * 2", F::MaxValue * F(2), F::MaxValue},
        {"Min * 2", F::MinValue * F(2), F::MinValue},
        {"Max * -2", F::MaxValue * F(-2), F::MinValue},
        {"46341 * 46341", F(46341) * F(46341), F::MaxValue},
        {"Ceiling(Max)", F::Ceiling(F::MaxValue), F::MaxValue},
        {"Max / 0.5", F::MaxValue / Of(0.5), F::MaxValue},
        {"Min / 0.5", F::MinValue / Of(0.5), F::MinValue},
        {"Max / -0.5", F::MaxValue / Of(-0.5), F::MinValue},
    });
}

TEST(Fixed64Arithmetic, ProductsAndQuotientsInRangeAreExactOrRounded)
{
    // 2^32 / 3 is 1431655765.33, which rounds down, and the negative quotient mirrors it instead
    // of going toward minus infinity.
    EXPECT_EQ((F::One / F(3)).RawValue(), 1431655765);
    EXPECT_EQ((F(-1) / F(3)).RawValue(), -1431655765);
    EXPECT_EQ((F(2) / F(3)).RawValue(), 2863311531); // the last half bit rounds up
    // The smallest step squared is 2^-64, far below the raw grid, hence zero. The remainders of
    // MinValue by raw -1 and of x by zero are undefined for the built-in % on int64_t, so these
    // rows fix the results that callers get. The int64_t argument of -250 selects the 64-bit
    // overload of FromThousands.
    ExpectAll({
        {"2.5 * 4", Of(2.5) * F(4), F(10)},
        {"-1.5 * 2", Of(-1.5) * F(2), F(-3)},
        {"-1.5 * -1.5", Of(-1.5) * Of(-1.5), Of(2.25)},
        {"tiny * tiny", F::FromRaw(1) * F::FromRaw(1), F::Zero},
        {"7 / 2", F(7) / F(2), Of(3.5)},
        {"-7 / 0.25", F(-7) / Of(0.25), F(-28)},
        {"5.5 % 2", Of(5.5) % F(2), Of(1.5)},
        {"-5.5 % 2", Of(-5.5) % F(2), Of(-1.5)},
        {"Min % raw -1", F::MinValue % F::FromRaw(-1), F::Zero},
        {"x % 0", Of(1.25) % F::Zero, Of(1.25)},
        {"FastMod(Min, raw -1)", F::FastMod(F::MinValue, F::FromRaw(-1)), F::Zero},
        {"FromThousands(1500)", F::FromThousands(1500), Of(1.5)},
        {"FromThousands(-250L)", F::FromThousands(int64_t{-250}), Of(-0.25)},
        {"WithThousands(2, 250)", F::WithThousands(2, 250), Of(2.25)},
    });
    EXPECT_THROW(F::One / F::Zero, Engine::DivideByZeroException);
}

TEST(Fixed64Rounding, HalvesGoToEvenAndFloorGoesDown)
{
    // 2.5 and 3.5 are both ties but go to 2 and 4, the even neighbours. -2.75 is no tie and goes
    // to the nearer -3.
    ExpectAll({
        {"Round(2.5)", F::Round(Of(2.5)), F(2)},
        {"Round(3.5)", F::Round(Of(3.5)), F(4)},
        {"Round(-2.5)", F::Round(Of(-2.5)), F(-2)},
        {"Round(-2.75)", F::Round(Of(-2.75)), F(-3)},
        {"Round(1.25)", F::Round(Of(1.25)), F(1)},
        {"Floor(-0.5)", F::Floor(Of(-0.5)), F(-1)},
        {"Ceiling(1.0)", F::Ceiling(F(1)), F(1)},
        {"Ceiling(1.25)", F::Ceiling(Of(1.25)), F(2)},
        {"Ceiling(-1.25)", F::Ceiling(Of(-1.25)), F(-1)},
    });
    EXPECT_EQ(F::Sign(Of(-0.1)), -1);
    EXPECT_EQ(F::Sign(F::Zero), 0);
    // The conversion shifts the raw value right: -2^31 >> 32 is -1, where a cast from double would
    // give 0.
    EXPECT_EQ(static_cast<int64_t>(Of(-0.5)), -1);
    // Min(5, 1) gives 1, then Max(1, 3) gives 3.
    EXPECT_EQ(F::Clamp(F(5), F(3), F(1)), F(3)); // min wins over max
}

TEST(Fixed64Conversion, FloatingPointTruncatesAndClampsWithPositiveInfinityAtTheTop)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    // 2147483648 would need the raw value 2^63, one more than int64_t holds, so it clamps.
    // -2147483648 is exactly MinValue and needs no clamping. -1/3 scales to -1431655765.33 and
    // loses its fraction toward zero, where a floor would give -1431655766.
    ExpectAll({
        {"+inf", F::FromDouble(INF), F::MaxValue},
        {"-inf", F::FromDouble(-INF), F::MinValue},
        {"float +inf", F::FromFloat(std::numeric_limits<float>::infinity()), F::MaxValue},
        {"NaN", F::FromDouble(std::nan("")), F::Zero},
        {"1e300", F::FromDouble(1e300), F::MaxValue},
        {"-1e300", F::FromDouble(-1e300), F::MinValue},
        {"2147483648", F::FromDouble(2147483648.0), F::MaxValue},
        {"-2147483648", F::FromDouble(-2147483648.0), F::MinValue},
        {"truncated toward zero", F::FromDouble(-1.0 / 3.0), F::FromRaw(-1431655765)},
        {"FromLong(5)", F::FromLong(5), F(5)},
        {"FromLong loses high bits", F::FromLong(int64_t{1} << 32), F::Zero},
    });
    // 0.1f is 13421773 / 2^27, so the raw value is exactly 13421773 × 32. The double 0.1 would
    // give 429496729.
    EXPECT_EQ(F::FromFloat(0.1f).RawValue(), 429496736); // 0.1f is 0.100000001490116...
    EXPECT_DOUBLE_EQ(static_cast<double>(Of(-2.25)), -2.25);
    EXPECT_FLOAT_EQ(static_cast<float>(F::One / F(3)), 1.0f / 3.0f);
}

TEST(Fixed64Functions, SqrtLogAndPowerHitTheirExactPoints)
{
    // Pow2(-31) is raw 2, which is also what One / MaxValue rounds to. Pow(-3, 0) must be answered
    // before any logarithm is taken, since Log2 throws for a negative base.
    ExpectAll({
        {"Sqrt(4)", F::Sqrt(F(4)), F(2)},
        {"Sqrt(0)", F::Sqrt(F::Zero), F::Zero},
        {"Sqrt(0.25)", F::Sqrt(Of(0.25)), Of(0.5)},
        {"Log2(8)", F::Log2(F(8)), F(3)},
        {"Log2(0.5)", F::Log2(Of(0.5)), F(-1)},
        {"Pow2(0)", F::Pow2(F::Zero), F::One},
        {"Pow2(1)", F::Pow2(F::One), F(2)},
        {"Pow2(-1)", F::Pow2(-F::One), Of(0.5)},
        {"Pow2(31)", F::Pow2(F(31)), F::MaxValue},
        {"Pow2(40)", F::Pow2(F(40)), F::MaxValue},
        {"Pow2(-31)", F::Pow2(F(-31)), F::One / F::MaxValue},
        {"Pow(0, 2)", F::Pow(F::Zero, F(2)), F::Zero},
        {"Pow(1, 7.5)", F::Pow(F::One, Of(7.5)), F::One},
        {"Pow(-3, 0)", F::Pow(F(-3), F::Zero), F::One},
    });
    EXPECT_EQ(F::Pow2(-F::One).RawValue(), int64_t{1} << 31);
    EXPECT_NEAR(D(F::Sqrt(F(2))), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(D(F::Sqrt(F::MaxValue)), std::sqrt(D(F::MaxValue)), 1e-9);
    EXPECT_NEAR(D(F::Ln(Of(std::exp(1.0)))), 1.0, 1e-8);
    EXPECT_NEAR(D(F::Pow2(Of(2.5))), std::pow(2.0, 2.5), 1e-8);
    EXPECT_NEAR(D(F::Pow2(Of(-2.5))), std::pow(2.0, -2.5), 1e-8);
    // The tolerance is wider because an error in the exponent grows with the result: near 1024 a
    // single raw step in the exponent moves the power by about 1.7e-7, already more than the 1e-8
    // used for the small results.
    EXPECT_NEAR(D(F::Pow(F(2), F(10))), 1024.0, 1e-5);
    EXPECT_NEAR(D(F::Pow(Of(1.5), Of(-2))), 1.0 / 2.25, 1e-8);
}

TEST(Fixed64Functions, ArgumentErrorsCarryTheirExactTexts)
{
    // Runs the call and checks both the parameter name and the full text, including the suffix
    // that the exception appends. An exception of another type is not caught here and fails the
    // test.
    const auto expectOutOfRange = [](auto call, const std::string& message) {
        try
        {
            call();
            ADD_FAILURE() << "no exception for " << message;
        }
        catch (const Engine::ArgumentOutOfRangeException& error)
        {
            EXPECT_EQ(error.ParamName(), "x");
            EXPECT_EQ(error.Message(), message + " (Parameter 'x')");
        }
    };
    expectOutOfRange([] { F::Sqrt(-F::One); }, "Negative value passed to Sqrt");
    expectOutOfRange([] { F::Log2(F::Zero); }, "Non-positive value passed to Ln");
    expectOutOfRange([] { F::Ln(F::Zero); }, "Non-positive value passed to Ln");
    // A negative base goes through Log2 even for a whole exponent, so (-2)^2 throws instead of
    // giving 4.
    expectOutOfRange([] { F::Pow(F(-2), F(2)); }, "Non-positive value passed to Ln");
    expectOutOfRange([] { F::Acos(Of(1.5)); }, "Specified argument was out of the range of valid values.");
    EXPECT_THROW(F::Pow(F::Zero, F(-1)), Engine::DivideByZeroException);
}

TEST(Fixed64Functions, AnglesComeOutNearTheirTrueValues)
{
    const double pi = std::acos(-1.0);
    // With x = 0 there is no quotient y / x to approximate, so these three results are exact.
    EXPECT_EQ(F::Atan2(F::Zero, F::Zero), F::Zero);
    EXPECT_EQ(F::Atan2(F::One, F::Zero), F::PiOver2);
    EXPECT_EQ(F::Atan2(-F::One, F::Zero), -F::PiOver2);
    // Atan2 is held only to 0.01 because it is a rational approximation; the series behind Atan is
    // held to 1e-6. The negative x values check that the result lands in the correct half-plane.
    EXPECT_NEAR(D(F::Atan2(F::One, -F::One)), 3.0 * pi / 4.0, 0.01);
    EXPECT_NEAR(D(F::Atan2(-F::One, -F(2))), std::atan2(-1.0, -2.0), 0.01);
    EXPECT_NEAR(D(F::Atan2(F(3), F(1))), std::atan2(3.0, 1.0), 0.01);
    EXPECT_NEAR(D(F::Atan(F::One)), pi / 4.0, 1e-6);
    EXPECT_NEAR(D(F::Atan(F(-5))), std::atan(-5.0), 1e-6);
    EXPECT_NEAR(D(F::Atan(Of(0.3))), std::atan(0.3), 1e-6);
    EXPECT_EQ(F::Acos(F::Zero), F::PiOver2);
    EXPECT_EQ(F::Acos(F::One), F::Zero);
    EXPECT_EQ(F::Acos(-F::One), F::Pi);
    EXPECT_NEAR(D(F::Acos(Of(0.5))), pi / 3.0, 1e-6);
    EXPECT_NEAR(D(F::Acos(Of(-0.5))), 2.0 * pi / 3.0, 1e-6);
}

TEST(Fixed64Functions, ClampSinValueReducesIntoTheFirstQuarter)
{
    bool flipHorizontal = false;
    bool flipVertical = false;
    // Taking away π and then π/2 leaves 5, and each of the two subtractions sets its flag.
    EXPECT_EQ(F::ClampSinValue(F::PI + F::PI_OVER_2 + 5, flipHorizontal, flipVertical), 5);
    EXPECT_TRUE(flipHorizontal);
    EXPECT_TRUE(flipVertical);
    // 2π is one raw step more than twice π, so a negative angle lands one step off a plain reflection.
    EXPECT_EQ(F::ClampSinValue(-5, flipHorizontal, flipVertical), F::PI_TIMES_2 - 5 - F::PI - F::PI_OVER_2);
    EXPECT_TRUE(flipHorizontal);
    EXPECT_TRUE(flipVertical);
    // Both flags are still true from the call before, so this also checks that the function clears
    // them.
    EXPECT_EQ(F::ClampSinValue(7, flipHorizontal, flipVertical), 7);
    EXPECT_FALSE(flipHorizontal);
    EXPECT_FALSE(flipVertical);
    // The largest raw angle spans very many turns; only the range of the result is checked.
    const int64_t reduced = F::ClampSinValue(F::MAX_VALUE, flipHorizontal, flipVertical);
    EXPECT_GE(reduced, 0);
    EXPECT_LT(reduced, F::PI_OVER_2);
}

TEST(Fixed64Text, ToStringIsTheExactValueRoundedToTenDigits)
{
    struct Case
    {
        F value;
        std::string text;
    };
    // One raw step is 0.00000000023..., which ten digits show as 2 in the last place. MaxValue
    // ends in .99999999977, so it rounds to .9999999998 without carrying into the whole part.
    const std::vector<Case> cases = {
        {F::Zero, "0"},
        {Of(1.5), "1.5"},
        {Of(-0.5), "-0.5"},
        {F::One / F(3), "0.3333333333"},
        {F(2) / F(3), "0.6666666667"},
        {F::FromRaw(1), "0.0000000002"},
        {F::FromRaw(-1), "-0.0000000002"},
        {F::MaxValue, "2147483647.9999999998"},
        {F::MinValue, "-2147483648"},
        {F(-42), "-42"},
        {F::Pi, "3.1415926535"}, // the raw π is 3.14159265346825...
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(), c.text) << c.value.RawValue();
}

TEST(Fixed64Hash, CombinesBothHalvesOfTheRawValue)
{
    // Equal halves cancel out, so raw -1 hashes to 0 just as zero does. In the third value the
    // halves are 3 and 5, and 3 XOR 5 is 6.
    EXPECT_EQ(F::FromRaw(0x0000000100000001).GetHashCode(), 0);
    EXPECT_EQ(F::FromRaw(-1).GetHashCode(), 0);
    EXPECT_EQ(F::FromRaw(0x0000000300000005).GetHashCode(), 6);
    EXPECT_TRUE(F(3).Equals(Of(3.0)));
    EXPECT_EQ(F(2).CompareTo(F(3)), -1);
}

} // namespace
} // namespace Vesk::DataStructures::Fixed64Tests
