/*
 * Checks that protected numbers survive the trip through their stored parts, that sums work on
 * plain values, and that SDouble refuses parts that disagree.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "data/protected/SDouble.h"
#include "data/protected/SInt.h"

namespace ProtectedNumberTests
{

using Vesk::DataStructures::Protected::SDouble;
using Vesk::DataStructures::Protected::SInt;

TEST(ProtectedNumbers, IntsRoundTripThroughTheirStoredPartAndAddUp)
{
    // -1 has every bit set and the two limits reach the sign bit, so masking is tried over the
    // full width.
    for (const int32_t value :
         {0, 1, -1, 150, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
    {
        const SInt stored(value);
        EXPECT_EQ(SInt::FromProtected(stored.ProtectedValue()).Value(), value);
    }
    EXPECT_NE(SInt(150).ProtectedValue(), 150);
    EXPECT_EQ((SInt(30) + SInt(5)).Value(), 35);
    EXPECT_EQ((SInt(10) - SInt(30)).Value(), -20);
}

TEST(ProtectedNumbers, DoublesRoundTripThroughTheirThreePartsAndAddUp)
{
    for (const double value : {0.0, -0.0, 0.5, -2.25, 1e300, std::numeric_limits<double>::denorm_min()})
    {
        const SDouble stored(value);
        SDouble read;
        ASSERT_TRUE(SDouble::TryFromParts(stored.P1(), stored.P2(), stored.Side(), read)) << value;
        EXPECT_EQ(read.Value(), value);
    }
    EXPECT_DOUBLE_EQ((SDouble(1.25) + SDouble(0.5)).Value(), 1.75);
}

TEST(ProtectedNumbers, EditedOrNonFinitePartsAreRefused)
{
    const SDouble stored(42.5);
    // Starts at 7 to show that a refusal sets the result to 0.
    SDouble read(7.0);
    // Each of these three calls changes one part and keeps the other two, so the recomputed check
    // no longer matches.
    EXPECT_FALSE(SDouble::TryFromParts(stored.P1() + 1, stored.P2(), stored.Side(), read));
    EXPECT_EQ(read.Value(), 0.0);
    EXPECT_FALSE(SDouble::TryFromParts(stored.P1(), stored.P2() ^ 4, stored.Side(), read));
    EXPECT_FALSE(SDouble::TryFromParts(stored.P1(), stored.P2(), !stored.Side(), read));
    // The constructor accepts infinity and its parts agree; the finite check is what refuses them.
    const SDouble infinite(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(SDouble::TryFromParts(infinite.P1(), infinite.P2(), infinite.Side(), read));
}

} // namespace ProtectedNumberTests
