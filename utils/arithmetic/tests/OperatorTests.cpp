/*
 * Runs the generic Operator<> functions for int, float and double, and so checks both the overload
 * choice and the bundle behind it. A typed suite holds the results that the three types share,
 * written with small whole numbers that each type represents exactly. The two plain tests after it
 * hold what differs: wrapping and checked conversion for int, fractions and NaN for the floating
 * types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "utils/arithmetic/Operator.h"

namespace
{

using Vesk::Utils::NumericUtils::Operator;
using Mode = Operator<>::RoundingMode;

// Empty on purpose: it only carries T, and gtest runs each typed test once per entry of
// NumberTypes.
template <class T> class OperatorForEachType : public ::testing::Test
{
};
using NumberTypes = ::testing::Types<int32_t, float, double>;
TYPED_TEST_SUITE(OperatorForEachType, NumberTypes);

TYPED_TEST(OperatorForEachType, ForwardsTheCommonTable)
{
    using T = TypeParam;
    EXPECT_EQ(Operator<>::Zero<T>(), T(0));
    EXPECT_EQ(Operator<>::One<T>(), T(1));
    EXPECT_EQ(Operator<>::Add(T(2), T(3)), T(5));
    EXPECT_EQ(Operator<>::Subtract(T(2), T(3)), T(-1));
    // Both arguments are T, so the same-type overload is taken. The factor overloads exclude their
    // own type by a requires clause, which keeps this call unambiguous for all three types.
    EXPECT_EQ(Operator<>::Multiply(T(3), T(4)), T(12));
    EXPECT_EQ(Operator<>::Min(T(2), T(-3)), T(-3));
    EXPECT_EQ(Operator<>::Max(T(2), T(-3)), T(2));
    EXPECT_EQ(Operator<>::Min(std::vector<T>{T(4), T(1), T(3)}), T(1));
    EXPECT_EQ(Operator<>::Max(std::vector<T>{T(4), T(1), T(9)}), T(9));
    EXPECT_EQ(Operator<>::Min(std::vector<T>{}), T(0));
    EXPECT_EQ(Operator<>::Max(std::vector<T>{}), T(0));
    // -7 = -2 * 3 - 1: the remainder has the sign of the dividend in each type.
    EXPECT_EQ(Operator<>::Mod(T(-7), T(3)), T(-1));
    EXPECT_EQ(Operator<>::Floor(T(7)), T(7));
    EXPECT_EQ(Operator<>::Round(T(7)), T(7));
    EXPECT_EQ(Operator<>::Ceil(T(7)), T(7));
    EXPECT_TRUE(Operator<>::Equals(T(0), Operator<>::Zero<T>()));
    EXPECT_FALSE(Operator<>::Equals(T(1), Operator<>::Zero<T>()));
    EXPECT_EQ(Operator<>::CompareTo(T(1), T(2)), -1);
    EXPECT_EQ(Operator<>::CompareTo(T(2), T(2)), 0);
    EXPECT_EQ(Operator<>::CompareTo(T(3), T(2)), 1);
    EXPECT_EQ(Operator<>::FromInt<T>(7), T(7));
    // Whole-number products with every factor type and mode.
    for (Mode mode : {Mode::Floor, Mode::Nearest, Mode::Ceil, Mode::None})
        EXPECT_EQ(Operator<>::Multiply(T(3), int32_t(4), mode), T(12));
    // The product is 4.5 in each type; only the mode decides between 4 and 5.
    EXPECT_EQ(Operator<>::Multiply(T(3), 1.5f, Mode::Floor), T(4));
    EXPECT_EQ(Operator<>::Multiply(T(3), 1.5f, Mode::Ceil), T(5));
    EXPECT_EQ(Operator<>::Multiply(T(3), 1.5f, Mode::Nearest), T(4)); // a tie goes to the even number
    // 7.5 lies between 7 and 8, and the tie goes to the even 8.
    EXPECT_EQ(Operator<>::Multiply(T(3), 2.5, Mode::Nearest), T(8));
    // 9 is none of the four modes used above; such a value throws instead of falling back to a
    // default rounding.
    EXPECT_THROW(Operator<>::Multiply(T(3), 1.5, static_cast<Mode>(9)), Engine::ArgumentOutOfRangeException);
}

TEST(OperatorInt, WrapsDividesTruncatedAndConvertsChecked)
{
    EXPECT_EQ(Operator<>::Add(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
    // 2^16 * 2^16 = 2^32, whose low 32 bits are 0.
    EXPECT_EQ(Operator<>::Multiply(65536, 65536), 0);
    EXPECT_EQ(Operator<>::Divide(-7, 2), -3);
    EXPECT_EQ(Operator<>::Multiply(3, 1.5), 4);  // 4.5 to even
    EXPECT_EQ(Operator<>::Multiply(5, 1.5f), 8); // 7.5 to even
    EXPECT_EQ(Operator<>::FromDouble<int32_t>(2.5), 2);
    EXPECT_EQ(Operator<>::FromDouble<int32_t>(3.5), 4);
    EXPECT_THROW(Operator<>::FromDouble<int32_t>(3e9), Engine::OverflowException);
    // The double factor makes this a checked conversion: 4000000000 is above 2147483647, so it
    // throws where int * int would wrap.
    EXPECT_THROW(Operator<>::Multiply(2000000000, 2.0), Engine::OverflowException);
    EXPECT_THROW(Operator<>::Multiply(2000000000, 2.0, Mode::Floor), Engine::OverflowException);
}

TEST(OperatorFloatingPoint, DividesRoundsAndComparesByTheirOwnRules)
{
    EXPECT_EQ(Operator<>::Add(0.5, 0.25), 0.75);
    EXPECT_EQ(Operator<>::Divide(7.0f, 2.0f), 3.5f);
    EXPECT_EQ(Operator<>::Divide(-7.0, 2.0), -3.5);
    EXPECT_EQ(Operator<>::Round(2.5f), 2.0f);
    EXPECT_EQ(Operator<>::Round(3.5), 4.0);
    EXPECT_EQ(Operator<>::Floor(-1.5), -2.0);
    EXPECT_EQ(Operator<>::Ceil(-1.5f), -1.0f);
    EXPECT_EQ(Operator<>::Mod(5.5, 2.0), 1.5);
    // The factor type does not change the result type: a float times a double comes back as a
    // float.
    EXPECT_EQ(Operator<>::Multiply(1.5f, 2.0), 3.0f);
    EXPECT_EQ(Operator<>::Multiply(1.5, 2), 3.0);
    EXPECT_EQ(Operator<>::FromDouble<float>(0.1), 0.1f);
    EXPECT_EQ(Operator<>::FromInt<double>(7), 7.0);
    EXPECT_TRUE(std::isnan(Operator<>::Min(std::nan(""), 1.0)));
    // In binary the sum is slightly above 0.3, and Equals does not forgive the difference.
    EXPECT_FALSE(Operator<>::Equals(0.1 + 0.2, 0.3));
    // The bundle is a function-local static, so repeated calls must return the same object.
    EXPECT_EQ(&Operator<double>::OperatorBundle(), &Operator<double>::OperatorBundle());
}

} // namespace
