/*
 * Checks three small groups of value helpers: replacing, scaling and clamping colour channels,
 * comparing numbers, and clamping a point to a rectangle. The helpers return new values, so each
 * test reuses one input for several calls. Boundary values matter most here, since ranges and
 * rectangles include their edges.
 */
#include "core/extensions/ColorExtensionMethods.h"
#include "core/extensions/MathExtensions.h"
#include "core/extensions/RectExtensions.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using Engine::Color;

// Compares the channels exactly, without a tolerance.
void ExpectColor(Color expected, Color actual)
{
    EXPECT_EQ(expected.r, actual.r);
    EXPECT_EQ(expected.g, actual.g);
    EXPECT_EQ(expected.b, actual.b);
    EXPECT_EQ(expected.a, actual.a);
}

TEST(ColorExtensionMethodsTest, ChannelsAreReplacedAndScaled)
{
    using namespace ColorExtensionMethods;
    Color c(0.1f, 0.2f, 0.4f, 0.8f);
    ExpectColor({0.9f, 0.2f, 0.4f, 0.8f}, WithR(c, 0.9f));
    ExpectColor({0.1f, 0.9f, 0.4f, 0.8f}, WithG(c, 0.9f));
    ExpectColor({0.1f, 0.2f, 0.9f, 0.8f}, WithB(c, 0.9f));
    ExpectColor({0.1f, 0.2f, 0.4f, 0.9f}, WithA(c, 0.9f));
    ExpectColor({1, 1, 1, 0.8f}, WithRGB(c, 1, 1, 1));
    // Scaling does not clamp, so 0.4 * 4 gives 1.6. Without a fourth factor alpha stays at 0.8.
    ExpectColor({0.2f, 0.6f, 1.6f, 0.8f}, MultiplyComponents(c, 2, 3, 4));
    ExpectColor({0.2f, 0.6f, 1.6f, 0.4f}, MultiplyComponents(c, 2, 3, 4, 0.5f));
    ExpectColor({0.2f, 0.4f, 0.8f, 0.8f}, MultiplyRGB(c, 2));
    ExpectColor({0.2f, 0.4f, 0.8f, 1.6f}, MultiplyRGBA(c, 2));
    ExpectColor({0, 1, 0.5f, 1}, Clamp(Color(-1, 2, 0.5f, 7)));
}

TEST(MathExtensionsTest, ApproximatelyAndInclusiveRanges)
{
    using namespace MathExtensions;
    EXPECT_TRUE(Approximately(1.0f, 1.0000001f));
    // Closeness is strict near zero: a gap of 0.000001 fails here, though one of about 0.0000001
    // passes at 1.
    EXPECT_FALSE(Approximately(0.0f, 0.000001f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(100.0f, 100.01f));
    EXPECT_TRUE(InRange(5, 5, 5));
    EXPECT_TRUE(InRange(5.0f, 5.0f, 5.0f));
    EXPECT_FALSE(InRange(6, 5, 5));
    EXPECT_FALSE(InRange(4.999f, 5.0f, 6.0f));
    // Comparisons with NaN are false, so it must not count as inside.
    EXPECT_FALSE(InRange(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f));
}

TEST(RectExtensionsTest, ClampKeepsThePositionInsideTheRectangle)
{
    // The rectangle spans x from 10 to 110 and y from 20 to 70. Each axis is clamped alone, so
    // (-5, 500) becomes (10, 70).
    Engine::Rect rect(10, 20, 100, 50);
    Engine::Vector2 inside = RectExtensions::Clamp(rect, {50, 30});
    EXPECT_EQ(50.0f, inside.x);
    EXPECT_EQ(30.0f, inside.y);
    Engine::Vector2 outside = RectExtensions::Clamp(rect, {-5, 500});
    EXPECT_EQ(10.0f, outside.x);
    EXPECT_EQ(70.0f, outside.y);
    Engine::Vector2 beyond = RectExtensions::Clamp(rect, {500, -500});
    EXPECT_EQ(110.0f, beyond.x);
    EXPECT_EQ(20.0f, beyond.y);
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
