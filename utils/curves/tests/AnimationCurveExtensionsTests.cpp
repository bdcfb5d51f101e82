/*
 * Checks the three flips against keys worked out by hand for one curve, and the edge cases of a
 * curve with no keys and with a single key.
 */
#include <vector>

#include <gtest/gtest.h>

#include "utils/curves/AnimationCurveExtensions.h"

namespace AnimationCurveTestSupport
{

using Engine::AnimationCurve;
using Engine::Keyframe;
using namespace Vesk::Utils;

// A rising curve: (0, 1) slope 2 -> (2, 5) slope 0.5 -> (4, 3) slope -1.
AnimationCurve Rising() { return AnimationCurve({{0, 1, 2, 2}, {2, 5, 0.5f, 0.5f}, {4, 3, -1, -1}}); }

TEST(AnimationCurveExtensionsTest, FlipsWithinTheBoxOfItsKeys)
{
    AnimationCurve flippedY = Rising();
    AnimationCurveExtensions::FlipY(flippedY);
    // The values span 1 to 5, so 1 and 5 trade places while 3, halfway between, stays.
    EXPECT_EQ(flippedY.keys(), (std::vector<Keyframe>{{0, 5, -2, -2}, {2, 1, -0.5f, -0.5f}, {4, 3, 1, 1}}));

    AnimationCurve flippedX = Rising();
    AnimationCurveExtensions::FlipX(flippedX);
    // The key at time 4 with value 3 lands on time 0, so it is expected first: the keys come back
    // in ascending time.
    EXPECT_EQ(flippedX.keys(), (std::vector<Keyframe>{{0, 3, 1, 1}, {2, 5, -0.5f, -0.5f}, {4, 1, -2, -2}}));

    AnimationCurve flippedXY = Rising();
    AnimationCurveExtensions::FlipXY(flippedXY);
    EXPECT_EQ(flippedXY.keys(), (std::vector<Keyframe>{{0, 3, -1, -1}, {2, 1, 0.5f, 0.5f}, {4, 5, 2, 2}}));
}

TEST(AnimationCurveExtensionsTest, CurvesWithoutKeysOrWithOneStayPut)
{
    AnimationCurve empty;
    AnimationCurveExtensions::FlipXY(empty);
    EXPECT_EQ(empty.length(), 0);

    AnimationCurve single({{3, 7, 1, 1}});
    AnimationCurveExtensions::FlipX(single);
    // A single key is its own box: 3 - (3 - 3) = 3, so only its slopes change sign.
    EXPECT_EQ(single.keys(), (std::vector<Keyframe>{{3, 7, -1, -1}}));
}

} // namespace AnimationCurveTestSupport
