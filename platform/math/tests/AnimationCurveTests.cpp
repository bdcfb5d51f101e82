/*
 * Checks curve evaluation on small hand-made key lists: blending between keys, holding outside
 * them, steps, and odd inputs. A key is written as time, value, incoming tangent, outgoing
 * tangent.
 */
#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesBetweenKeysByTheirTangentsAndHoldsOutside)
{
    AnimationCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_EQ(straight.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(straight.Evaluate(2.0f), 1.0f);

    // Flat tangents: the smooth step 3u^2 - 2u^3.
    AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    // u = 0.5 / 2 = 0.25, so the expected value is 4 * 0.15625 = 0.625.
    EXPECT_NEAR(smooth.Evaluate(0.5f), 4.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(1.0f), 2.0f, 1e-6f);

    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    // The infinite outgoing tangent holds 1 until the next key's own time, where 5 takes over.
    EXPECT_EQ(stepped.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, FewKeysAndTimesThatAreNotNumbers)
{
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{3.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(0.0f), 7.0f);
    AnimationCurve withNaN({{NAN, 9.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    // The NaN key must be ignored, leaving the straight line from 0 to 1.
    EXPECT_NEAR(withNaN.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(withNaN.Evaluate(5.0f), 1.0f);
    EXPECT_EQ(withNaN.Evaluate(NAN), 0.0f);
    AnimationCurve sameTime({{1.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}});
    // Of two keys at one time, the later in the list wins.
    EXPECT_EQ(sameTime.Evaluate(1.0f), 3.0f);
}
