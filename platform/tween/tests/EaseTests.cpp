/*
 * Checks the ease curves against separately written double-precision formulas, then their
 * parameters, exact ends, odd input and default. One test compares the three routes to an ease,
 * which are EvaluateEase, the function from EaseFunctionOf and the inline PowerEases, down to the
 * last bit. The default ease is state shared by the whole process, so a test that changes it must
 * set it back to Linear before it ends.
 */
#include "platform/tween/Ease.h"
#include "platform/tween/PowerEases.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using namespace Engine;

namespace EaseTestSupport
{
constexpr double Pi = 3.14159265358979323846;

// Four parabolas with the same steepness, each shifted along t and raised to its own low point.
// Neighbours meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1 and the second 0.25 +
// 0.75 = 1. The last one reaches 1 again at t = 1.
double Bounce(double t)
{
    const double n = 7.5625;
    const double d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
        return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d)
        return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The usual closed forms of the ten families, in double precision.
struct Formula
{
    Ease ease;
    std::function<double(double)> f;
};

// The elastic and flash kinds are not in this table; the tests check them apart, with their
// parameters. A new kind with a fixed curve needs a row here to be compared with its formula.
const Formula Formulas[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * Pi / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * Pi / 2); }},
    {Ease::InOutSine, [](double t) { return -(std::cos(Pi * t) - 1) / 2; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo,
     [](double t) {
         // The powers alone miss the ends: at t = 0 the first half would give 2^-10 / 2, about
         // 0.0005, far outside the tolerance of 2e-6.
         if (t == 0 || t == 1)
             return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc,
     [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, [](double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }},
    {Ease::OutBack, [](double t) { return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2); }},
    {Ease::InOutBack,
     [](double t) {
         // The in-out form widens the overshoot by 1.525, as each half has only half the range. At
         // t = 0.25 it dips to about -0.0997.
         const double c = 1.70158 * 1.525;
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
     }},
    {Ease::InBounce, [](double t) { return 1 - Bounce(1 - t); }},
    {Ease::OutBounce, [](double t) { return Bounce(t); }},
    {Ease::InOutBounce, [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2; }},
};

// The elastic family with amplitude a and period p (a below 1 counts as 1).
double Elastic(Ease ease, double t, double a, double p)
{
    // The wave has only decayed to a factor of 2^-10 at its quiet end, so the ends are returned as
    // they are.
    if (t == 0 || t == 1)
        return t;
    // The shift s makes the sine start where the curve meets its end value, that is where a *
    // sin(2 * Pi * s / p) = 1. Amplitude 1 gives p / 4 and amplitude 2 gives p / 12. The branch
    // keeps asin away from arguments above 1, which would give NaN.
    double s = a < 1 ? p / 4 : p / (2 * Pi) * std::asin(1 / a);
    a = std::max(a, 1.0);
    if (ease == Ease::InElastic)
        return -a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Pi / p);
    if (ease == Ease::OutElastic)
        return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * Pi / p) + 1;
    // Maps t to -1..1, so that the first half grows as the in form does and the second decays as
    // the out form does.
    double u = 2 * t - 1;
    return u < 0 ? -0.5 * a * std::pow(2, 10 * u) * std::sin((u - s) * 2 * Pi / p)
                 : 0.5 * a * std::pow(2, -10 * u) * std::sin((u - s) * 2 * Pi / p) + 1;
}

// Quarters are exact in binary, so the float code and the double formulas get the very same t.
const float Times[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
} // namespace EaseTestSupport

using namespace EaseTestSupport;

TEST(EaseTest, EachFamilyMatchesItsFormulaAtTheQuarters)
{
    for (const auto& formula : Formulas)
        for (float t : Times)
            EXPECT_NEAR(EvaluateEase(formula.ease, t), formula.f(t), 2e-6)
                << static_cast<int>(formula.ease) << " t=" << t;
    // The elastic family's standard: amplitude 1, period 0.3 (0.45 in-out).
    for (float t : Times)
    {
        // The standard parameters are left out of the call, so these lines also pin the default
        // amplitude and periods.
        EXPECT_NEAR(EvaluateEase(Ease::InElastic, t), Elastic(Ease::InElastic, t, 1, 0.3), 2e-6) << t;
        EXPECT_NEAR(EvaluateEase(Ease::OutElastic, t), Elastic(Ease::OutElastic, t, 1, 0.3), 2e-6) << t;
        EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, t), Elastic(Ease::InOutElastic, t, 1, 0.45), 2e-6) << t;
        // One flash of no power is the plain progress.
        EXPECT_NEAR(EvaluateEase(Ease::Flash, t), t, 1e-6) << t;
    }
}

TEST(EaseTest, ElasticWithAmplitudeAndPeriod)
{
    struct Case
    {
        // The case with 0.5 must give the same curve as the one with 1.
        float amplitude;
        float period;
    };
    // An amplitude below 1 is the plain wave (the textbook curve at period 0.3); a larger one swings further.
    for (const Case c : {Case{1.0f, 0.3f}, Case{0.5f, 0.3f}, Case{2.0f, 0.5f}, Case{1.70158f, 0.45f}})
        for (Ease ease : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic})
            for (float t : Times)
                EXPECT_NEAR(EvaluateEase(ease, t, c.amplitude, c.period), Elastic(ease, t, c.amplitude, c.period), 2e-5)
                    << static_cast<int>(ease) << " a=" << c.amplitude << " p=" << c.period << " t=" << t;

    // Period 0 stands for 0.3 (0.45 in-out).
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.25f, 1.0f, 0.0f), Elastic(Ease::OutElastic, 0.25, 1, 0.3), 2e-6);
    // The in-out kind has its own default period; replacing 0 by 0.3 for every elastic kind would
    // fail here.
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.25f, 1.0f, 0.0f), Elastic(Ease::InOutElastic, 0.25, 1, 0.45), 2e-6);
}

TEST(EaseTest, BackWithOvershoot)
{
    for (float s : {0.0f, 1.70158f, 3.0f})
        for (float t : Times)
        {
            // The first parameter is the overshoot s. With s = 3 and t = 0.25 this is 4 / 64 - 3 /
            // 16 = -0.125, a pull back below the start.
            double expectedIn = (s + 1.0) * t * t * t - s * t * t;
            double u = t - 1.0;
            // The out form is the in form mirrored, 1 - in(1 - t), written with u = t - 1.
            double expectedOut = 1 + (s + 1.0) * u * u * u + s * u * u;
            EXPECT_NEAR(EvaluateEase(Ease::InBack, t, s, 0.0f), expectedIn, 2e-6) << s << " " << t;
            EXPECT_NEAR(EvaluateEase(Ease::OutBack, t, s, 0.0f), expectedOut, 2e-6) << s << " " << t;
        }
    // Overshoot 0 is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f, 0.0f, 0.0f), 4 * 0.25 * 0.25 * 0.25, 2e-6);
}

TEST(EaseTest, FlashCountsFlashesAndPowerPullsTowardsTheProgress)
{
    // Three flashes: up, down, up again.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f / 6.0f, 3.0f, 0.0f), 0.5f, 1e-5f);
    // Half of three flashes is 1.5, the middle of the second flash, which runs down from 1 to 0.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 3.0f, 0.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f - 1e-4f, 3.0f, 0.0f), 0.0f, 1e-3f);
    // The position within the flash is 0.5; the in form squares it to 0.25 and the out form gives
    // 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 1.0f / 6.0f, 3.0f, 0.0f), 0.25f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 1.0f / 6.0f, 3.0f, 0.0f), 0.75f, 1e-5f);
    // Power 1 fades the flashes into the plain progress by the end; -1 grows them out of it.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f, 1.0f), 0.75f, 1e-5f);
    // Two flashes peak at 1 in the middle, where the progress is 0.5. Either sign weighs the two
    // equally there, hence 0.75 for both.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f, -1.0f), 0.75f, 1e-5f);
    // At t = 0.25 the flash stands at 0.5 and the progress at 0.25. Power -1 gives the flash a
    // weight of 0.25, so the result is 0.5 * 0.25 + 0.25 * 0.75 = 0.3125.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 2.0f, -1.0f), 0.5f - 0.25f * 0.75f, 1e-5f);
    // A count of 0 or not a number is one flash: linear.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.3f, 0.0f, 0.0f), 0.3f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.3f, NAN, NAN), 0.3f, 1e-6f);
}

TEST(EaseTest, EndsAreExactAndBadInputIsHarmless)
{
    // Runs over the numeric values, so it relies on Unset being the first and InOutFlash the last
    // of the kinds; one added after that needs a new bound.
    for (int kind = static_cast<int>(Ease::Unset); kind <= static_cast<int>(Ease::InOutFlash); ++kind)
    {
        auto ease = static_cast<Ease>(kind);
        // Exact equality matters at the ends: ValueTweener::Render writes the end value itself
        // only when the eased fraction equals 1.0f, and otherwise blends.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << kind;
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << kind;
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f) << kind;
        EXPECT_EQ(EvaluateEase(ease, -1.0f), 0.0f) << kind;
        // A time that is not a number counts as the start.
        EXPECT_EQ(EvaluateEase(ease, NAN), 0.0f) << kind;
        EXPECT_FALSE(std::isnan(EvaluateEase(ease, 0.5f, NAN, NAN))) << kind;
    }
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(99), 0.3f), 0.3f, 1e-6f);
}

TEST(EaseTest, TheFunctionOfEachKindGivesEvaluateEaseBitForBit)
{
    // Tweens evaluate their ease through the function of its kind; the manager's walk, at fractions from 0 to 1,
    // the power eases inline and any other (numbered 0 there) through its function: any difference, down to the
    // last bit, would move a value.
    const float parameters[][2] = {
        {StandardEaseParameter, StandardEaseParameter}, {2.5f, 0.4f}, {0.5f, -0.5f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
    // Goes one past the last kind to take in a number that names no ease.
    for (int kind = static_cast<int>(Ease::Unset); kind <= static_cast<int>(Ease::InOutFlash) + 1; ++kind)
    {
        auto ease = static_cast<Ease>(kind);
        EaseFunction function = EaseFunctionOf(ease);
        const uint8_t inlineKind = PowerEases::Covers(ease) ? static_cast<uint8_t>(kind) : 0;
        for (const auto& parameter : parameters)
        {
            // For a kind covered inline, calling this fallback is a mistake, and -1 makes it show
            // as a mismatch.
            auto other = [&](float x) { return inlineKind != 0 ? -1.0f : function(x, parameter[0], parameter[1]); };
            for (int step = -2; step <= 258; ++step)
            {
                // Steps of 1/256 from just before 0 to just after 1. Each seventh is nudged by
                // 1e-7, so that times off the binary grid are tried too.
                float t = static_cast<float>(step) / 256.0f + (step % 7 == 0 ? 1.0e-7f : 0.0f);
                float expected = EvaluateEase(ease, t, parameter[0], parameter[1]);
                float got = function(t, parameter[0], parameter[1]);
                // Comparing bytes also tells 0.0f from -0.0f, which == would accept as equal.
                EXPECT_TRUE(std::memcmp(&expected, &got, sizeof(float)) == 0) << kind << " at " << t;
                // The inline form is only compared for fractions from 0 to 1, the range the
                // manager's walk gives it.
                if (t > 1.0f || t < 0.0f)
                    continue;
                got = PowerEases::Evaluate(inlineKind, t, other);
                EXPECT_TRUE(std::memcmp(&expected, &got, sizeof(float)) == 0) << kind << " inline at " << t;
            }
            // The ends are checked apart because step 0 is itself nudged to 1e-7, so the loop
            // above never passes exactly 0.
            for (float end : {0.0f, 1.0f})
            {
                float expected = EvaluateEase(ease, end, parameter[0], parameter[1]);
                float got = PowerEases::Evaluate(inlineKind, end, other);
                EXPECT_TRUE(std::memcmp(&expected, &got, sizeof(float)) == 0) << kind << " inline at " << end;
            }
        }
    }
    EXPECT_EQ(EaseFunctionOf(Ease::Linear), &LinearEase);
    EXPECT_EQ(EaseFunctionOf(static_cast<Ease>(99)), &LinearEase);
    TweenManager::SetDefaultEase(Ease::InQuad);
    // The function is looked up after the default has changed; 0.5 squared gives 0.25.
    EXPECT_NEAR(EaseFunctionOf(Ease::Unset)(0.5f, StandardEaseParameter, StandardEaseParameter), 0.25f, 1e-6f);
    // UnsetFollowsTheDefaultEase expects a linear default at its start and fails if this is left
    // out. EXPECT checks do not leave the test on failure, so the line still runs.
    TweenManager::SetDefaultEase(Ease::Linear);
}

TEST(EaseTest, UnsetFollowsTheDefaultEase)
{
    EXPECT_NEAR(EvaluateEase(Ease::Unset, 0.3f), 0.3f, 1e-6f); // id 0 is linear until the default changes
    // At 0.5 the old default would give 0.5 and the new one gives 0.25, so the check below can
    // tell them apart.
    TweenManager::SetDefaultEase(Ease::InQuad);
    EXPECT_NEAR(EvaluateEase(Ease::Unset, 0.5f), 0.25f, 1e-6f);
    TweenManager::SetDefaultEase(Ease::Linear);
}

TEST(EaseTest, KindTests)
{
    // Each predicate is tried on one member of its family; the elastic and flash ones are also
    // tried on a kind from outside.
    EXPECT_TRUE(IsElasticEase(Ease::InOutElastic));
    EXPECT_FALSE(IsElasticEase(Ease::InBack));
    EXPECT_TRUE(IsBackEase(Ease::OutBack));
    EXPECT_TRUE(IsFlashEase(Ease::InOutFlash));
    EXPECT_FALSE(IsFlashEase(Ease::Linear));
}
