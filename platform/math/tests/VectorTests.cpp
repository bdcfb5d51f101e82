/*
 * Checks the float and integer vector types of two to four components: directions, length,
 * interpolation, projection, angles, conversions, operators and damping. Expected values are
 * worked by hand, with inputs such as (2, 3, 6) chosen to give whole numbers. Equals demands
 * identical components while == allows a small difference, so the choice of comparison in a check
 * is part of what it tests. Exact checks suit inputs whose arithmetic has no rounding, and Near
 * covers results that go through a square root or division. The damping test is the only one that
 * carries state from one call to the next, through its velocity.
 */
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

#include "platform/math/tests/MathTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using MathTest::Near;

namespace
{

TEST(VectorTest, DirectionConstantsAreLeftHandedYUp)
{
    EXPECT_TRUE(Vector3::forward().Equals({0, 0, 1}));
    EXPECT_TRUE(Vector3::back().Equals({0, 0, -1}));
    EXPECT_TRUE(Vector3::up().Equals({0, 1, 0}));
    EXPECT_TRUE(Vector3::left().Equals({-1, 0, 0}));
    EXPECT_TRUE(Vector2::down().Equals({0, -1}));
    // In a left-handed frame right x up = forward, and forward x up = left.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::forward(), Vector3::up()).Equals(Vector3::left()));
    // Swapping the operands of a cross product flips its sign, so up x forward gives right where
    // forward x up gives left.
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()).Equals(Vector3::right()));
}

TEST(VectorTest, NormalizedIsZeroAtOrBelowTheThreshold)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    // Lengths up to and including 1e-5 give the zero vector, while 2e-5 already gives a full unit
    // vector. This avoids dividing by zero or blowing up the noise in a tiny vector.
    const std::vector<Case> cases = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}}, {{0, 0, 0}, {0, 0, 0}},     {{1e-6f, 0, 0}, {0, 0, 0}},
        {{1e-5f, 0, 0}, {0, 0, 0}},   {{2e-5f, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(Near(c.input.normalized(), c.expected)) << c.input.x;
        EXPECT_TRUE(Near(Vector3::Normalize(c.input), c.expected));
    }
    // The two- and four-component types follow the same cut-off.
    EXPECT_TRUE(Vector2(1e-6f, 0).normalized().Equals(Vector2::zero()));
    EXPECT_TRUE(Near(Vector2(0, -5).normalized(), {0, -1}));
    EXPECT_TRUE(Vector4(0, 0, 0, 1e-6f).normalized().Equals(Vector4::zero()));
    Vector3 inPlace(0, 10, 0);
    // The member function changes the vector itself, whereas the static one used above returns a
    // new value.
    inPlace.Normalize();
    EXPECT_TRUE(inPlace.Equals(Vector3::up()));
}

TEST(VectorTest, EqualityIsApproximateAndEqualsIsExact)
{
    Vector3 a(1, 2, 3);
    // An offset of 5e-6 still counts as equal and 2e-5 does not, so the limit lies between them.
    // The offset is many float steps wide at 1, so the exact comparison is sure to see it.
    Vector3 close(1 + 5e-6f, 2, 3);
    EXPECT_TRUE(a == close);
    EXPECT_FALSE(a.Equals(close));
    EXPECT_TRUE(a != Vector3(1 + 2e-5f, 2, 3));
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1, 1 + 5e-6f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) != Vector4(1, 1, 1, 1.001f));
}

TEST(VectorTest, LengthsDotsAndDistances)
{
    Vector3 v(2, 3, 6);
    // 4 + 9 + 36 = 49, whose root is 7.
    EXPECT_FLOAT_EQ(v.magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 49.0f);
    EXPECT_FLOAT_EQ(Vector3::Magnitude(v), 7.0f);
    EXPECT_FLOAT_EQ(Vector3::SqrMagnitude(v), 49.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot(v, {1, -1, 2}), 11.0f);
    // The difference is (2, 3, 6), again of length 7.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(Vector3::Scale({1, 2, 3}, {4, 5, 6}).Equals({4, 10, 18}));
    EXPECT_TRUE(Vector3::Min({1, 5, 3}, {4, 2, 3}).Equals({1, 2, 3}));
    EXPECT_TRUE(Vector3::Max({1, 5, 3}, {4, 2, 3}).Equals({4, 5, 3}));
    // Multiplying two vectors works component by component and is not a dot product.
    EXPECT_TRUE((Vector2(1, 2) * Vector2(3, 4)).Equals({3, 8}));
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates)
{
    Vector3 a(0, 0, 0);
    Vector3 b(10, -10, 4);
    // Quarters are exact in binary, so the strict comparison is fair here.
    EXPECT_TRUE(Vector3::Lerp(a, b, 0.25f).Equals({2.5f, -2.5f, 1}));
    // Fractions outside 0..1 are clamped, so the result is exactly one of the ends.
    EXPECT_TRUE(Vector3::Lerp(a, b, 2).Equals(b));
    EXPECT_TRUE(Vector3::Lerp(a, b, -1).Equals(a));
    EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 2).Equals({20, -20, 8}));
    EXPECT_TRUE(Vector2::LerpUnclamped({0, 0}, {1, 1}, -1).Equals({-1, -1}));
}

TEST(VectorTest, MoveTowardsReachesTargetExactly)
{
    Vector3 target(0, 0, 10);
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, target, 3).Equals({0, 0, 3}));
    // The remaining distance of 1 is shorter than the step, so the target itself is returned.
    // Callers can therefore test for arrival exactly.
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 9}, target, 3).Equals(target));
    // Here the distance is zero, so the direction must not be found by dividing by it.
    EXPECT_TRUE(Vector3::MoveTowards(target, target, 0).Equals(target));
    // A negative step moves away.
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 9}, target, -1).Equals({0, 0, 8}));
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {3, 4}, 10).Equals({3, 4}));
}

TEST(VectorTest, ClampMagnitudeProjectReflect)
{
    // The length is 10, so halving brings it to the limit of 5. The shorter vector on the next
    // line has to come back untouched.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_TRUE(Vector3::ClampMagnitude({0, 1, 0}, 5).Equals({0, 1, 0}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6, 8}, 5), {3, 4}));

    // The length of the axis does not matter: the dot product 8 over the squared length 4, times
    // 2, gives 4.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    // Projection divides by the squared length of the axis, so a zero axis needs its own answer,
    // the zero vector.
    EXPECT_TRUE(Vector3::Project({3, 4, 5}, Vector3::zero()).Equals(Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), {3, 0, 5}));

    // Subtracting twice the part along the normal, which is -1 here, turns y from -1 into 1.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up()), {1, 1}));
    // The perpendicular is a quarter turn counter-clockwise.
    EXPECT_TRUE(Vector2::Perpendicular({1, 0}).Equals({0, 1}));
}

TEST(VectorTest, AnglesAndSignedAngles)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    // Lengths do not affect the angle, as the parallel row shows. A zero vector has no direction,
    // so its angle is defined as 0 instead of coming from a division by zero.
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), Vector3::back(), 180},
        {{1, 0, 0}, {1, 1, 0}, 45},
        {{5, 0, 0}, {2, 0, 0}, 0},
        {Vector3::zero(), Vector3::up(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from.ToString() << c.to.ToString();

    // Turning forward to right is a positive turn about up, as Euler(0, 90, 0) is.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
    // The sign follows the order of the arguments, so swapping them negates the result.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-3f);

    // In 2D, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 0}), 180.0f, 1e-3f);
    // Same direction: sign of 0 is +1, angle 0.
    EXPECT_EQ(Vector2::SignedAngle({1, 0}, {2, 0}), 0.0f);
}

TEST(VectorTest, ConversionsBetweenSizes)
{
    // The plain assignments through this test also check that these conversions are implicit,
    // since an explicit one would not compile here.
    Vector3 widened = Vector2(1, 2);
    EXPECT_TRUE(widened.Equals({1, 2, 0}));
    Vector2 narrowed = Vector3(1, 2, 3);
    EXPECT_TRUE(narrowed.Equals({1, 2}));
    // The fourth component becomes 0 and not 1, so a 4x4 matrix would leave out its translation. A
    // position needs w set to 1 by hand.
    Vector4 homogeneous = Vector3(1, 2, 3);
    EXPECT_TRUE(homogeneous.Equals({1, 2, 3, 0}));
    Vector3 dropped = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(dropped.Equals({1, 2, 3}));
    Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_TRUE(fromInt.Equals({3, -4}));
    Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_TRUE(fromInt3.Equals({1, 2, 3}));
}

TEST(VectorTest, OperatorsAndIndexing)
{
    Vector3 v(1, 2, 3);
    EXPECT_TRUE((v + Vector3(1, 1, 1)).Equals({2, 3, 4}));
    EXPECT_TRUE((v - Vector3(1, 1, 1)).Equals({0, 1, 2}));
    EXPECT_TRUE((-v).Equals({-1, -2, -3}));
    EXPECT_TRUE((2.0f * v).Equals({2, 4, 6}));
    EXPECT_TRUE((v / 2.0f).Equals({0.5f, 1, 1.5f}));
    // The compound steps add up: (1, 2, 3) becomes (2, 2, 3) and then doubles to (4, 4, 6).
    v += Vector3(1, 0, 0);
    v *= 2.0f;
    EXPECT_TRUE(v.Equals({4, 4, 6}));
    // The index operator returns a reference, so writing through it changes the vector.
    v[2] = 9;
    EXPECT_EQ(v[2], 9.0f);
    EXPECT_THROW((void)v[3], Engine::IndexOutOfRangeException);
    // The first invalid index depends on the type, 2 for two components and 3 for three. Negative
    // indices are rejected as well.
    EXPECT_THROW((void)Vector2()[2], Engine::IndexOutOfRangeException);
    EXPECT_THROW((void)Vector4()[-1], Engine::IndexOutOfRangeException);
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)");
}

TEST(VectorTest, IntVectorsRoundAndWrap)
{
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(3, 4) * 2, Vector2Int(6, 8));
    // Integer division cuts towards zero, so -7 / 2 is -3, while a floor would give -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // Ties go to the even neighbour, as in the scalar helper: 2.5 gives 2 and -1.5 gives -2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt({2.7f, -1.2f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::CeilToInt({2.2f, -1.7f}), Vector2Int(3, -1));
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -0.5f}), Vector3Int(0, 2, 0));
    EXPECT_EQ(Vector3Int(Vector2Int(1, 2)), Vector3Int(1, 2, 0));
    // Narrowing drops z, the reverse of the widening above, which fills it with 0.
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    EXPECT_EQ(Vector3Int::Max({1, 5, 2}, {3, 0, 2}), Vector3Int(3, 5, 2));
    // Overflow wraps instead of being undefined.
    const int32_t maxInt = std::numeric_limits<int32_t>::max();
    // The largest value plus 1 lands on the smallest. Plain signed addition would be undefined in
    // C++, so the operator has to add in a way that wraps.
    EXPECT_EQ((Vector2Int(maxInt, 0) + Vector2Int(1, 0)).x, std::numeric_limits<int32_t>::min());
    Vector3Int clamped(-5, 5, 50);
    // Clamps in place, each component against its own limits, so -5 rises to 0, 5 stays and 50
    // drops to 10.
    clamped.Clamp({0, 0, 0}, {10, 10, 10});
    EXPECT_EQ(clamped, Vector3Int(0, 5, 10));
    EXPECT_THROW((void)Vector3Int()[3], Engine::IndexOutOfRangeException);
}

TEST(VectorTest, SmoothDampConvergesWithoutOvershoot)
{
    Vector3 position(0, 0, 0);
    // SmoothDamp reads and updates this on each call, so it has to live outside the loop.
    // Resetting it every frame would lose the built-up speed.
    Vector3 velocity;
    const Vector3 target(10, 0, 0);
    // 200 frames of 1/60 second are about 3.3 seconds, some eleven times the smoothing time of
    // 0.3, which is enough to settle within the tolerance.
    for (int frame = 0; frame < 200; ++frame)
    {
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Engine::Mathf::Infinity, 1.0f / 60.0f);
        // Checked on every frame, because an overshoot that later settled would not show in the
        // final position.
        EXPECT_LE(position.x, target.x);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

} // namespace
