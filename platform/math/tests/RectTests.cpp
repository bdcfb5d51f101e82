/*
 * Checks 2D rectangles in float and integer form and 3D axis-aligned boxes, using edges,
 * containment and overlap worked out by hand. Rectangles are stored as a corner plus a size and
 * exclude their maximum edges, while boxes are built from a centre and full size and include their
 * faces. The setter test and the box test change one object step by step, so each expected value
 * depends on the steps before it.
 */
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/RectInt.h"

#include "platform/math/tests/MathTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Bounds;
using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using MathTest::Near;

namespace
{

TEST(RectTest, EdgesCenterAndSize)
{
    // The arguments are x, y, width and height, so the maxima are 1 + 3 = 4 and 2 + 4 = 6.
    // MinMaxRect takes the two corners instead.
    Rect rect(1, 2, 3, 4);
    EXPECT_EQ(rect.xMin(), 1.0f);
    EXPECT_EQ(rect.xMax(), 4.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.yMax(), 6.0f);
    EXPECT_TRUE(rect.center().Equals({2.5f, 4}));
    EXPECT_TRUE(rect.size().Equals({3, 4}));
    EXPECT_TRUE(rect.position().Equals({1, 2}));
    EXPECT_TRUE(rect.min().Equals({1, 2}));
    EXPECT_TRUE(rect.max().Equals({4, 6}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), rect);
    EXPECT_EQ(rect.ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(RectTest, SettingAnEdgeKeepsTheOppositeEdge)
{
    Rect rect(1, 2, 3, 4);
    // The right edge stays at 4, so the width grows from 3 to 4.
    rect.SetXMin(0);
    EXPECT_EQ(rect.width(), 4.0f);
    EXPECT_EQ(rect.xMax(), 4.0f);
    rect.SetYMax(10);
    EXPECT_EQ(rect.height(), 8.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    rect.SetX(5); // x moves the whole rectangle
    EXPECT_EQ(rect.xMax(), 9.0f);
    // Moves without resizing: a 4 by 8 size about the origin puts the corner at (-2, -4).
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-2, -4, 4, 8));
    // The maximum corner stays at (2, 4), so the size becomes 5 by 7.
    rect.SetMin({-3, -3});
    EXPECT_EQ(rect, Rect(-3, -3, 5, 7));
}

TEST(RectTest, ContainsIncludesMinimumEdgesAndExcludesMaximumEdges)
{
    Rect rect(1, 2, 3, 4);
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // Excluding the maximum edges lets neighbouring rectangles share an edge without both claiming
    // a point on it.
    const std::vector<Case> cases = {
        {{1, 2}, true},           {{4, 2}, false},      {{1, 6}, false},   {{4, 6}, false},
        {{3.999f, 5.999f}, true}, {{0.999f, 3}, false}, {{2.5f, 4}, true}, {{2.5f, 1.999f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.ToString();

    // A negative width makes x run from 4 down to 1. The plain test finds nothing inside; passing
    // true accepts the edges in either order.
    Rect inverted(4, 2, -3, 4);
    EXPECT_FALSE(inverted.Contains({2, 3}));
    EXPECT_TRUE(inverted.Contains({2, 3}, true));
}

TEST(RectTest, OverlapsNeedsSharedInterior)
{
    Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(rect.Overlaps(Rect(2, 0, 2, 2))); // touching edges only
    EXPECT_FALSE(rect.Overlaps(Rect(0, 3, 1, 1)));
    // Covers 1 to 3 on both axes, so the shared area is 1 to 2 once inversion is allowed.
    Rect inverted(3, 3, -2, -2);
    EXPECT_FALSE(rect.Overlaps(inverted));
    EXPECT_TRUE(rect.Overlaps(inverted, true));
}

TEST(RectTest, NormalizedCoordinatesClamp)
{
    Rect rect(10, 20, 100, 50);
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(rect, {0.5f, 0.5f}), rect.center()));
    // Each coordinate is clamped to 0..1 first, so 2 becomes the right edge and -1 the edge at y =
    // 20.
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(rect, {2, -1}), {110, 20}));
    // (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
    EXPECT_TRUE(Near(Rect::PointToNormalized(rect, {35, 45}), {0.25f, 0.5f}));
    EXPECT_TRUE(Near(Rect::PointToNormalized(rect, {0, 1000}), {0, 1}));
}

TEST(RectTest, RectIntEdgesAndContains)
{
    RectInt rect(1, 2, 3, 4);
    EXPECT_EQ(rect.xMax(), 4);
    EXPECT_EQ(rect.yMax(), 6);
    EXPECT_TRUE(rect.Contains({1, 2}));
    EXPECT_FALSE(rect.Contains({4, 2}));
    // With the maximum excluded, (3, 5) is the last cell inside.
    EXPECT_TRUE(rect.Contains({3, 5}));
    EXPECT_TRUE(rect.Overlaps(RectInt(3, 5, 2, 2)));
    EXPECT_FALSE(rect.Overlaps(RectInt(4, 2, 2, 2)));
    RectInt negative(4, 6, -3, -4);
    // Min and max sort the two edges, so a negative size still gives ordered corners: 4 - 3 = 1
    // and 6 - 4 = 2.
    EXPECT_EQ(negative.min(), Vector2Int(1, 2));
    EXPECT_EQ(negative.max(), Vector2Int(4, 6));
}

TEST(BoundsTest, ContainsAndEncapsulate)
{
    Bounds bounds({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(bounds.extents().Equals({1, 2, 3}));
    EXPECT_TRUE(bounds.min().Equals({-1, -2, -3}));
    EXPECT_TRUE(bounds.Contains({1, 2, 3})); // faces count as inside
    EXPECT_FALSE(bounds.Contains({1.01f, 0, 0}));

    // Only the x maximum has to grow, so the centre shifts to (-1 + 5) / 2 = 2.
    bounds.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(bounds.min().Equals({-1, -2, -3}));
    EXPECT_TRUE(bounds.max().Equals({5, 2, 3}));
    EXPECT_TRUE(bounds.center().Equals({2, 0, 0}));

    bounds.Encapsulate(Bounds({0, 10, 0}, {2, 2, 2}));
    EXPECT_TRUE(bounds.max().Equals({5, 11, 3}));
    // This box spans x from 5 to 7 and only touches the face at 5. That counts as intersecting,
    // unlike for rectangles.
    EXPECT_TRUE(bounds.Intersects(Bounds({6, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(bounds.Intersects(Bounds({8, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(bounds.ClosestPoint({100, 0, 0}).Equals({5, 0, 0}));
    // The amount is added to the full size, so each face moves out by half of it, 1 here.
    bounds.Expand(2);
    EXPECT_TRUE(bounds.max().Equals({6, 12, 4}));
}

} // namespace
