/*
 * Calls the int, float and double bundles directly and pins the points where their rules part: int
 * arithmetic on two ints wraps, conversions back to int throw when out of range, and the floating
 * types keep large values. NaN and signed zeros get their own checks, because the float and double
 * bundles treat them differently in Min and Max. The array folds are run on filled and empty
 * input. The last test covers the converter that writes whole doubles to JSON as integers. Each
 * test builds its own bundle or converter, so the tests share no state and run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeindex>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "utils/arithmetic/DoubleFormatConverter.h"
#include "utils/arithmetic/DoubleOperatorBundle.h"
#include "utils/arithmetic/FloatOperatorBundle.h"
#include "utils/arithmetic/IntOperatorBundle.h"

namespace Vesk::Utils::Tests
{
namespace
{
using NumericUtils::DoubleOperatorBundle;
using NumericUtils::FloatOperatorBundle;
using NumericUtils::IntOperatorBundle;
using NumericUtils::IOperatorBundle;
using Mode = Helpers::MathHelper::RoundingMode;
constexpr int32_t INT_MAX_VALUE = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN_VALUE = std::numeric_limits<int32_t>::min();

// An int factor multiplies in int and may wrap, while a float or double factor goes through a
// floating product that must fit an int again.
TEST(IntOperatorBundleTest, MultiplyByFactorsRoundsByMode)
{
    const IntOperatorBundle bundle;
    struct Case
    {
        Mode mode;
        int32_t expected;
    };
    // 3 * 1.5 = 4.5: Floor 4, Ceil 5, Nearest 4 (to even), None 4 (float form truncates).
    const std::vector<Case> cases = {{Mode::Floor, 4}, {Mode::Ceil, 5}, {Mode::Nearest, 4}, {Mode::None, 4}};
    for (const auto& testCase : cases)
        EXPECT_EQ(bundle.Multiply(3, 1.5f, testCase.mode), testCase.expected);
    EXPECT_EQ(bundle.Multiply(3, 1.5, Mode::Nearest), 4);
    // 3 * 1.9 = 5.7 gives 6 here; the truncating float form of None would give 5.
    EXPECT_EQ(bundle.Multiply(3, 1.9, Mode::None), 6); // the double form rounds the rest half to even
    EXPECT_EQ(bundle.Multiply(5, 1.5, Mode::Nearest), 8);
    // Two ints have a whole product, so the mode has nothing to round.
    EXPECT_EQ(bundle.Multiply(3, 7, Mode::Ceil), 21);

    // Without a mode the ties go to the even neighbour: 4.5 becomes 4 and 7.5 becomes 8.
    EXPECT_EQ(bundle.Multiply(3, 1.5f), 4);
    EXPECT_EQ(bundle.Multiply(5, 1.5), 8);
    EXPECT_EQ(bundle.Multiply(3, 7), 21);
    // 2 * (2^31 - 1) = 2^32 - 2, which is -2 in 32 bits.
    EXPECT_EQ(bundle.Multiply(INT_MAX_VALUE, 2), -2); // wraps

    // Beyond the int range the product is an overflow error, never a silent change.
    EXPECT_THROW(bundle.Multiply(INT_MAX_VALUE, 2.0), Engine::OverflowException);
    // INT_MAX_VALUE has no exact float and becomes 2^31, so the product is 2^32, still far outside
    // int.
    EXPECT_THROW(bundle.Multiply(INT_MAX_VALUE, 2.0f), Engine::OverflowException);
    EXPECT_THROW(bundle.Multiply(INT_MAX_VALUE, 2.0f, Mode::Floor), Engine::OverflowException);
    EXPECT_THROW(bundle.Multiply(INT_MAX_VALUE, 2.0, Mode::Floor), Engine::OverflowException);
    // NaN has no int value and a plain cast of it is undefined in C++, so it is reported like an
    // overflow.
    EXPECT_THROW(bundle.Multiply(1, std::nan(""), Mode::Floor), Engine::OverflowException);
}

TEST(IntOperatorBundleTest, DivisionRemainderAndRounding)
{
    const IntOperatorBundle bundle;
    // A zero divisor does not trap: the quotient is 0 and the remainder below is the dividend,
    // which keeps a = quotient * b + remainder (7 = 0 * 0 + 7).
    EXPECT_EQ(bundle.Divide(7, 0), 0);
    // Truncated toward zero: -3.5 becomes -3, not -4. The remainder takes the sign of the dividend
    // to match, as in -7 = -2 * 3 - 1.
    EXPECT_EQ(bundle.Divide(-7, 2), -3);
    // The true quotient 2^31 does not fit an int and the plain C++ division is undefined, so the
    // bundle must handle -1 itself; the result wraps and the remainder is 0.
    EXPECT_EQ(bundle.Divide(INT_MIN_VALUE, -1), INT_MIN_VALUE);
    EXPECT_EQ(bundle.Mod(7, 0), 7);
    EXPECT_EQ(bundle.Mod(-7, 3), -1);
    EXPECT_EQ(bundle.Mod(INT_MIN_VALUE, -1), 0);
    // 2^24 + 1 has no exact float. The trip through float lands on 2^24, so Round can change a
    // large int.
    EXPECT_EQ(bundle.Round(16'777'217), 16'777'216);
    EXPECT_EQ(bundle.Floor(-5), -5);
    EXPECT_EQ(bundle.Ceil(INT_MAX_VALUE), INT_MAX_VALUE); // 2^31 after the float trip saturates
    EXPECT_EQ(bundle.Add(INT_MAX_VALUE, 1), INT_MIN_VALUE);
    EXPECT_EQ(bundle.Subtract(INT_MIN_VALUE, 1), INT_MAX_VALUE);
    // Ties go to the even number, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(bundle.FromDouble(2.5), 2);
    EXPECT_EQ(bundle.FromDouble(3.5), 4);
    EXPECT_THROW(bundle.FromDouble(3e9), Engine::OverflowException);
    EXPECT_EQ(bundle.CompareTo(1, 2), -1);
    EXPECT_EQ(bundle.CompareTo(2, 2), 0);
    EXPECT_TRUE(bundle.Equals(4, 4));
}

TEST(FloatOperatorBundleTest, RoundingFormsKeepFloats)
{
    const FloatOperatorBundle bundle;
    EXPECT_EQ(bundle.Multiply(2.5f, 1, Mode::Nearest), 2.0f);
    EXPECT_EQ(bundle.Multiply(2.5f, 1.0f, Mode::Ceil), 3.0f);
    // With None the factor type decides: the float product 2.7 is cut to 2, the double product on
    // the next line is rounded to 3.
    EXPECT_EQ(bundle.Multiply(2.7f, 1.0f, Mode::None), 2.0f);
    EXPECT_EQ(bundle.Multiply(2.7f, 1.0, Mode::None), 3.0f);
    EXPECT_EQ(bundle.Multiply(1e10f, 3.0f, Mode::Floor), 3e10f); // beyond int: the value is kept
    EXPECT_EQ(bundle.Multiply(2.0f, 3), 6.0f);
    EXPECT_FLOAT_EQ(bundle.Multiply(0.1f, 3.0), 0.3f);
    EXPECT_EQ(bundle.Round(2.5f), 2.0f);
    EXPECT_EQ(bundle.Round(3.5f), 4.0f);
    // -5.5 = -2 * 2 - 1.5: the remainder keeps the sign of the dividend.
    EXPECT_FLOAT_EQ(bundle.Mod(-5.5f, 2.0f), -1.5f);
    // a < b ? a : b: a NaN on either side gives the second value.
    EXPECT_TRUE(std::isnan(bundle.Min(1.0f, std::nanf(""))));
    EXPECT_EQ(bundle.Min(std::nanf(""), 1.0f), 1.0f);
    EXPECT_EQ(bundle.Max(std::nanf(""), 1.0f), 1.0f);
    EXPECT_TRUE(bundle.Equals(0.1f, 0.1f));
    // The very next float already counts as different, so Equals grants no tolerance.
    EXPECT_FALSE(bundle.Equals(0.1f, std::nextafter(0.1f, 1.0f)));
    // NaN sorts below numbers and equal to itself. This gives a complete order, which the <
    // operator alone does not give once NaN occurs.
    EXPECT_EQ(bundle.CompareTo(std::nanf(""), 1.0f), -1);
    EXPECT_EQ(bundle.CompareTo(1.0f, std::nanf("")), 1);
    EXPECT_EQ(bundle.CompareTo(std::nanf(""), std::nanf("")), 0);
    EXPECT_EQ(bundle.FromDouble(0.1), 0.1f);
}

TEST(DoubleOperatorBundleTest, RoundingFormsAndNaN)
{
    const DoubleOperatorBundle bundle;
    EXPECT_EQ(bundle.Multiply(3.5, 1.0, Mode::Nearest), 4.0);
    EXPECT_EQ(bundle.Multiply(2.5, 1.0, Mode::None), 2.0); // the double rule rounds the rest half to even
    EXPECT_EQ(bundle.Multiply(1e12, 3, Mode::Floor), 3e12);
    EXPECT_EQ(bundle.Multiply(1.5, 2.0f), 3.0);
    // Unlike the float bundle, a NaN on either side is the result here, whatever the argument
    // order.
    EXPECT_TRUE(std::isnan(bundle.Min(1.0, std::nan(""))));
    EXPECT_TRUE(std::isnan(bundle.Max(std::nan(""), 1.0)));
    // 0.0 == -0.0 holds, so EXPECT_EQ could not tell the zeros apart; the sign bit shows that Min
    // takes -0.0 and Max takes 0.0.
    EXPECT_TRUE(std::signbit(bundle.Min(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(bundle.Max(-0.0, 0.0)));
    EXPECT_EQ(bundle.CompareTo(std::nan(""), 1.0), -1);
    // Floating division by zero follows IEEE 754 and gives infinity, where the int bundle gives 0.
    EXPECT_EQ(bundle.Divide(1.0, 0.0), std::numeric_limits<double>::infinity());
}

// Calls Min through the interface type instead of the concrete bundle. The vector parameter lets a
// caller that names T pass {} for an empty array.
template <class T> T MinThroughInterface(const IOperatorBundle<T>& bundle, const std::vector<T>& values)
{
    return bundle.Min(std::span<const T>(values));
}

// An empty array folds to 0 without an error, so a caller that must tell it from a real 0 has to
// check the size first.
TEST(OperatorBundleTest, ArrayFoldsAndTheEmptyArray)
{
    const IntOperatorBundle ints;
    const FloatOperatorBundle floats;
    const DoubleOperatorBundle doubles;
    EXPECT_EQ(MinThroughInterface<int32_t>(ints, {}), 0);
    EXPECT_EQ(MinThroughInterface<float>(floats, {}), 0.0f);
    EXPECT_EQ(MinThroughInterface<double>(doubles, {}), 0.0);
    EXPECT_EQ(ints.Max(std::vector<int32_t>{}), 0);
    EXPECT_EQ(ints.Min(std::vector<int32_t>{4, -2, 9}), -2);
    EXPECT_EQ(ints.Max(std::vector<int32_t>{4, -2, 9}), 9);
    EXPECT_EQ(floats.Max(std::vector<float>{1.5f, 3.5f, 2.0f}), 3.5f);
    EXPECT_EQ(doubles.Min(std::vector<double>{1.5, -3.5, 2.0}), -3.5);
    EXPECT_EQ(ints.Zero(), 0);
    EXPECT_EQ(doubles.One(), 1.0);
    EXPECT_EQ(floats.FromInt(7), 7.0f);
}

// The converter only writes: CanRead is false and ReadJson throws. The dumped text is compared
// because it shows whether a value was stored as an integer.
TEST(DoubleFormatConverterTest, WritesWholeValuesAsIntegers)
{
    const DoubleFormatConverter converter;
    EXPECT_TRUE(converter.CanConvert(typeid(double)));
    EXPECT_FALSE(converter.CanConvert(typeid(float)));
    EXPECT_FALSE(converter.CanRead());
    EXPECT_EQ(converter.WriteJson(3.0).dump(), "3");
    EXPECT_EQ(converter.WriteJson(-12.0).dump(), "-12");
    EXPECT_EQ(converter.WriteJson(2.5).dump(), "2.5");
    EXPECT_EQ(converter.WriteJson(5e9).dump(), "5000000000");  // beyond int, still exact
    EXPECT_TRUE(converter.WriteJson(1e300).is_number_float()); // beyond 64 bits: not cut
    EXPECT_EQ(converter.WriteJson(1e300).get<double>(), 1e300);
    EXPECT_THROW(converter.ReadJson(Engine::Json(1)), Engine::NotImplementedException);
}

} // namespace
} // namespace Vesk::Utils::Tests
