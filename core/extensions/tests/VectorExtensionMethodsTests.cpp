/*
 * Checks the vector helpers mostly on small inputs whose results can be worked out by hand. Both
 * ExpectExact overloads compare through Equals and print the two vectors on a mismatch; results
 * that contain NaN or infinity are checked component by component instead. The tests don't depend
 * on one another, but the last one reseeds the engine's shared random generator and leaves it in
 * that state.
 */
#include "core/extensions/VectorExtensionMethods.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random/Random.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace VectorExtensionMethods;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

void ExpectExact(Vector3 expected, Vector3 actual)
{
    EXPECT_TRUE(expected.Equals(actual)) << "expected " << expected.ToString() << ", got " << actual.ToString();
}

void ExpectExact(Vector2 expected, Vector2 actual)
{
    EXPECT_TRUE(expected.Equals(actual)) << "expected " << expected.ToString() << ", got " << actual.ToString();
}

TEST(VectorExtensionMethodsTest, SwizzlesPickTheNamedComponentsInOrder)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectExact({1, 2}, xy(v));
    ExpectExact({1, 3}, xz(v));
    ExpectExact({2, 3}, yz(v));
    ExpectExact({2, 1}, yx(v));
    ExpectExact({3, 1}, zx(v));
    ExpectExact({3, 2}, zy(v));
}

TEST(VectorExtensionMethodsTest, WithReplacesOnlyTheNamedComponents)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectExact({9, 2, 3}, WithX(v, 9));
    ExpectExact({1, 9, 3}, WithY(v, 9));
    ExpectExact({1, 2, 9}, WithZ(v, 9));
    ExpectExact({7, 8, 3}, WithXY(v, 7, 8));
    ExpectExact({7, 2, 8}, WithXZ(v, 7, 8));
    ExpectExact({1, 7, 8}, WithYZ(v, 7, 8));

    Vector2 flat(1.0f, 2.0f);
    ExpectExact({9, 2}, WithX(flat, 9));
    ExpectExact({1, 9}, WithY(flat, 9));
    // Setting z on a two-component vector widens it: (1, 2) with z 9 becomes (1, 2, 9).
    ExpectExact({1, 2, 9}, WithZ(flat, 9));

    Vector4 wide(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(WithX(wide, 9).Equals({9, 2, 3, 4}));
    EXPECT_TRUE(WithY(wide, 9).Equals({1, 9, 3, 4}));
    EXPECT_TRUE(WithZ(wide, 9).Equals({1, 2, 9, 4}));
    EXPECT_TRUE(WithW(wide, 9).Equals({1, 2, 3, 9}));
}

TEST(VectorExtensionMethodsTest, AddAndMultiplyChangeTheNamedComponents)
{
    // Starting from zero, the result equals the added amounts, so an amount that lands in the
    // wrong component shows at once.
    Vector3 zero = Vector3::zero();
    ExpectExact({1, 0, 2}, WithAddXZ(zero, 1, 2));
    ExpectExact({0, 1, 2}, WithAddYZ(zero, 1, 2));
    ExpectExact({1, 2, 0}, WithAddXY(zero, 1, 2));
    ExpectExact({1, 0, 0}, WithAddX(zero, 1));
    ExpectExact({0, 1, 0}, WithAddY(zero, 1));
    ExpectExact({0, 0, 1}, WithAddZ(zero, 1));
    ExpectExact({1, 2, 3}, WithAddAll(zero, 1, 2, 3));
    // A single amount goes to every component.
    ExpectExact({4, 4, 4}, WithAddAll(zero, 4));
    ExpectExact({1, 0}, WithAddX(Vector2::zero(), 1));
    ExpectExact({0, 1}, WithAddY(Vector2::zero(), 1));
    ExpectExact({1, 2}, WithAddAll(Vector2::zero(), 1, 2));
    ExpectExact({3, 3}, WithAddAll(Vector2::zero(), 3));

    Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectExact({2, 2, 3}, WithMultX(v, 2));
    ExpectExact({1, 4, 3}, WithMultY(v, 2));
    ExpectExact({1, 2, 6}, WithMultZ(v, 2));
    // The factors differ so that a swap would show: 1*2 and 2*3 give (2, 6), while swapped factors
    // would give (3, 4).
    ExpectExact({2, 6, 3}, WithMultXY(v, 2, 3));
    ExpectExact({2, 2, 9}, WithMultXZ(v, 2, 3));
    ExpectExact({1, 4, 9}, WithMultYZ(v, 2, 3));
    ExpectExact({2, 6, 12}, WithMultAll(v, 2, 3, 4));
    ExpectExact({2, 2}, WithMultX(Vector2(1, 2), 2));
    ExpectExact({1, 4}, WithMultY(Vector2(1, 2), 2));
    ExpectExact({3, 8}, WithMultAll(Vector2(1, 2), 3, 4));
}

TEST(VectorExtensionMethodsTest, ScaledToOneKeepsOnlyTheSign)
{
    // Zero counts as positive here, so the result has no zero component even for zero input.
    ExpectExact({1, -1, 1}, ScaledToOne({0.0f, -0.5f, 3.0f}));
    // Negative zero compares equal to zero and gives 1. NaN gives -1, which fits a "not below
    // zero" comparison that is false for NaN.
    ExpectExact({1, -1, -1},
                ScaledToOne({-0.0f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}));
}

TEST(VectorExtensionMethodsTest, DimensionAccessTable)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    Vector2 flat(1.0f, 2.0f);
    // A value that is none of x, y and z: reading it gives 0 and writing to it changes nothing.
    const auto other = static_cast<Utils::Dimension>(7);
    EXPECT_EQ(1.0f, Get(v, Utils::Dimension::x));
    EXPECT_EQ(2.0f, Get(v, Utils::Dimension::y));
    EXPECT_EQ(3.0f, Get(v, Utils::Dimension::z));
    EXPECT_EQ(0.0f, Get(v, other));
    EXPECT_EQ(1.0f, Get(flat, Utils::Dimension::x));
    EXPECT_EQ(2.0f, Get(flat, Utils::Dimension::y));
    // A two-component vector treats z the same way as an unknown dimension.
    EXPECT_EQ(0.0f, Get(flat, Utils::Dimension::z));

    Vector3 changed = v;
    // Each operation hits another component: z is set to 9, x becomes 1 + 10 = 11 and y becomes 2
    // * 3 = 6.
    Set(changed, Utils::Dimension::z, 9);
    Add(changed, Utils::Dimension::x, 10);
    Multiply(changed, Utils::Dimension::y, 3);
    ExpectExact({11, 6, 9}, changed);
    Set(changed, other, 1);
    Add(changed, other, 1);
    // A factor of 0 would wipe out a component if it reached one.
    Multiply(changed, other, 0);
    ExpectExact({11, 6, 9}, changed);

    Vector2 changedFlat = flat;
    Set(changedFlat, Utils::Dimension::z, 9);
    Add(changedFlat, Utils::Dimension::z, 9);
    Multiply(changedFlat, Utils::Dimension::z, 9);
    ExpectExact(flat, changedFlat);
    // The operations build on each other: x goes from 1 to 5 and then to 10, y from 2 to 3.
    Set(changedFlat, Utils::Dimension::x, 5);
    Add(changedFlat, Utils::Dimension::y, 1);
    Multiply(changedFlat, Utils::Dimension::x, 2);
    ExpectExact({10, 3}, changedFlat);
}

TEST(VectorExtensionMethodsTest, ClampingFollowsTheBoundsOfEachComponent)
{
    // A Vector2 bound is read as (min, max), and a single one serves all three components.
    ExpectExact({0, 0.5f, 1}, ClampAll({-1.0f, 0.5f, 2.0f}, Vector2(0, 1)));
    // The six numbers are min and max pairs in the order x, y, z.
    ExpectExact({0, 0.5f, 1}, ClampAll({-1.0f, 0.5f, 2.0f}, 0, 1, 0, 1, 0, 1));
    ExpectExact({0, 3, 11}, ClampAll({-1.0f, 5.0f, 20.0f}, Vector2(0, 1), Vector2(2, 3), Vector2(10, 11)));
    // min above max: values below min become min, all others max.
    EXPECT_EQ(5.0f, ClampX({4.0f, 0, 0}, 5, 3).x);
    // The lower bound is tested first: 4 is both below 5 and above 3 and ends as 5, where testing
    // the upper bound first would give 3.
    EXPECT_EQ(3.0f, ClampX({6.0f, 0, 0}, 5, 3).x);
    EXPECT_EQ(4.0f, ClampX({4.0f, 0, 0}, Vector2(3, 5)).x);
    ExpectExact({1, 7, 3}, ClampY({1.0f, 9.0f, 3.0f}, 0, 7));
    ExpectExact({1, 2, 0}, ClampZ({1.0f, 2.0f, -3.0f}, Vector2(0, 1)));
    ExpectExact({0, 1, 3}, ClampXY({-1.0f, 9.0f, 3.0f}, 0, 1, 0, 1));
    // The y of 9 stays although it lies outside 0 to 1, because only x and z are clamped.
    ExpectExact({0, 9, 1}, ClampXZ({-1.0f, 9.0f, 3.0f}, Vector2(0, 1), Vector2(0, 1)));
    ExpectExact({-1, 1, 1}, ClampYZ({-1.0f, 9.0f, 3.0f}, 0, 1, 0, 1));
}

TEST(VectorExtensionMethodsTest, ElementWiseProductsAndInterpolation)
{
    ExpectExact({2, 6, 12}, MultiplyElementWise(Vector3(1, 2, 3), Vector3(2, 3, 4)));
    // The two-component product comes back with three components, z being 0.
    ExpectExact({2, 6, 0}, MultiplyElementWise(Vector2(1, 2), Vector2(2, 3)));
    ExpectExact({0.5f, 2, 0.75f}, DivideElementWise(Vector3(1, 4, 3), Vector3(2, 2, 4)));
    // Float division by zero doesn't throw: 1/0 is infinite and 0/0 is NaN. The z that gets added
    // is a plain 0, not another 0/0.
    Vector3 divided = DivideElementWise(Vector2(1, 0), Vector2(0, 0));
    EXPECT_TRUE(std::isinf(divided.x));
    EXPECT_TRUE(std::isnan(divided.y));
    EXPECT_EQ(0.0f, divided.z);

    // The factor isn't limited to 1, so 2 goes twice the way to x = 10 and ends at 20.
    ExpectExact({20, 0, 0}, Towards(Vector3::zero(), {10, 0, 0}, 2.0f));
    ExpectExact({5, 1, -1}, InBetween({0, 0, 0}, {10, 2, -2}));
}

TEST(VectorExtensionMethodsTest, NearestPointsOnAxesAndLines)
{
    // The axis is normalised to (1, 0, 0), and the dot product 3 gives (3, 0, 0). With the flag
    // set, the raw axis is used twice: 3 * 2 = 6 for the dot product, then 6 * 2 = 12.
    ExpectExact({3, 0, 0}, NearestPointOnAxis({2, 0, 0}, {3, 4, 5}));
    // Not normalised when told it is: the answer scales with the length squared.
    ExpectExact({12, 0, 0}, NearestPointOnAxis({2, 0, 0}, {3, 4, 5}, true));
    // An axis this short counts as having no direction. Normalising it to (1, 0, 0) would have
    // given (3, 0, 0).
    ExpectExact(Vector3::zero(), NearestPointOnAxis({0.000001f, 0, 0}, {3, 4, 5}));
    // The last argument is a point on the line. The offset from it is (3, 3, 0), its part along x
    // is 3, and adding the point back gives (3, 1, 0).
    ExpectExact({3, 1, 0}, NearestPointOnLine({5, 0, 0}, {3, 4, 0}, {0, 1, 0}));
    ExpectExact({0, 1, 0}, NearestPointOnLine({0, 0, 0}, {3, 4, 0}, {0, 1, 0}));
}

TEST(VectorExtensionMethodsTest, ProjectionAndSmallestMagnitude)
{
    // The dot product 6 divided by the squared length 4 is 1.5, and 1.5 * (2, 0) is (3, 0).
    ExpectExact({3, 0}, ProjectOn(Vector2(3, 4), Vector2(2, 0)));
    Vector2 degenerate = ProjectOn(Vector2(3, 4), Vector2::zero());
    EXPECT_TRUE(std::isnan(degenerate.x));
    EXPECT_TRUE(std::isnan(degenerate.y));
    // The magnitude is returned, not the signed component: -1.5 comes back as 1.5.
    EXPECT_EQ(1.5f, MinAbsComponent({-3.0f, -1.5f, 2.0f}));
}

TEST(VectorExtensionMethodsTest, PointInTriangleCountsEdgesAsInside)
{
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // The triangle has corners (0, 0), (1, 0) and (0, 1). The first point is a corner and (0.5,
    // 0.5) lies on the slanted edge; (1, 1) is beyond that edge and (-0.1, 0.5) is left of the y
    // axis.
    const std::vector<Case> cases = {
        {{0, 0}, true}, {{0.25f, 0.25f}, true}, {{0.5f, 0.5f}, true}, {{1, 1}, false}, {{-0.1f, 0.5f}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.inside, PointInTriangle2D(c.point, {0, 0}, {1, 0}, {0, 1})) << c.point.ToString();
        // The other winding takes the negative-area branch.
        EXPECT_EQ(c.inside, PointInTriangle2D(c.point, {0, 0}, {0, 1}, {1, 0})) << c.point.ToString();
    }
}

TEST(VectorExtensionMethodsTest, RandomDrawsEachComponentFromTheEngineInOrder)
{
    // Three draws made by hand serve as the reference; seeding again with the same number replays
    // them for the helper.
    Engine::Random::InitState(42);
    float x = Engine::Random::Range(-2.0f, 3.0f);
    float y = Engine::Random::Range(-2.0f, 3.0f);
    float z = Engine::Random::Range(-2.0f, 3.0f);
    Engine::Random::InitState(42);
    // The input of 100 lies far outside the range, so a match shows that the passed vector doesn't
    // affect the result.
    ExpectExact({x, y, z}, Random(Vector3(100, 100, 100), -2.0f, 3.0f));
    Engine::Random::InitState(42);
    ExpectExact({x, y}, Random(Vector2(100, 100), -2.0f, 3.0f));

    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i)
    {
        // Without explicit bounds the range is -1 to 1.
        Vector3 drawn = Random(Vector3::zero());
        for (float component : {drawn.x, drawn.y, drawn.z})
        {
            EXPECT_GE(component, -1.0f);
            EXPECT_LE(component, 1.0f);
        }
    }
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
