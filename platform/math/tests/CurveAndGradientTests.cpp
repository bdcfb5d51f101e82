/*
 * Checks that curves and gradients blend between keys and hold the end values beyond them.
 * Gradient colour and alpha have separate key lists, so the cases place their keys at different
 * times.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Gradient.h"

namespace CurveAndGradientTestSupport
{

using namespace Engine;

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndHoldsTheEnds)
{
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    struct Case
    {
        float time;
        float value;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}, {9.0f, 4.0f}};
    for (const Case& item : cases)
        EXPECT_FLOAT_EQ(line.Evaluate(item.time), item.value) << item.time;

    // Flat tangents ease in and out: the middle is halfway, a quarter is below a quarter of the way.
    const AnimationCurve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, below the 0.25 of a straight line.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, inf, 0}, {std::nanf(""), 9, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.5f), 1.0f);
    // With the NaN key ignored, the key at time 1 is the last, so 5 is held instead of 9.
    EXPECT_EQ(stepped.Evaluate(2.0f), 5.0f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysApartOrHoldsThemWhenFixed)
{
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color(1, 1, 1, 1));
    gradient.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // Colour is halfway between its keys here, but alpha has already reached its last key, 0 at
    // time 0.5.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(gradient.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(gradient.Evaluate(-3.0f), Color(1, 0, 0, 1));
    gradient.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key instead of blending: blue from time 1, and alpha 0 from the
    // key exactly at 0.5.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0, 0, 1, 0));
}

} // namespace CurveAndGradientTestSupport
