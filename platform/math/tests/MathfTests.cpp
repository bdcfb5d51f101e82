/*
 * Pins the scalar maths helpers to literal expected values, covering rounding, clamping,
 * interpolation, angles, powers of two, colour curves and noise. The tests share no mutable state,
 * so they can run in any order or alone. Where behaviour turns on special inputs, a table lists
 * the input beside the answer and the loop streams the input, so a failure names its row. Results
 * that must be exact use plain equality, while those that go through rounding-prone arithmetic use
 * a tolerance.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>
#include <vector>

using Engine::Mathf;

namespace
{

TEST(MathfTest, EpsilonIsTheSmallestPositiveFloat)
{
    // The literal is the subnormal 2^-149. Half of it lies midway between 0 and itself, and
    // ties-to-even picks 0. A floating-point mode that flushes subnormals to zero would make these
    // checks fail.
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(MathfTest, RoundToIntTiesToEven)
{
    struct Case
    {
        float input;
        int32_t expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the int32 range
    // saturate and NaN gives 0, cases in which a bare C++ cast would be undefined behaviour.
    const std::vector<Case> cases = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4f, 2},
        {2.6f, 3},
        {-2.6f, -3},
        {0.0f, 0},
        {-0.0f, 0},
        {1e9f, 1000000000},
        {3e9f, std::numeric_limits<int32_t>::max()},
        {-3e9f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(-3.5f), -4.0f);
}

TEST(MathfTest, FloorAndCeilToInt)
{
    // Floor goes towards minus infinity and ceil towards plus infinity, so negative inputs tell
    // both apart from truncation: -1.2 floors to -2, where a cast would give -1.
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-1.9f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), std::numeric_limits<int32_t>::max());
}

TEST(MathfTest, SignOfZeroIsOne)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so a comparison yields 1 here, whereas reading the
    // sign bit would yield -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(7.0f), 1.0f);
}

TEST(MathfTest, Approximately)
{
    // The tolerance scales with the operands. A gap of 0.5 passes at a million, a relative 5e-7,
    // while a gap of 1e-5 at 1 fails. Near zero there is little to scale by, so 0.000001 differs
    // from 0.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 0.000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
}

TEST(MathfTest, ClampPicksIntForIntsAndFloatOtherwise)
{
    // A single float argument makes the result float. These need compile-time checks, because the
    // value alone may not show the type: truncating 1.5 to int and clamping it to 0..1 would still
    // compare equal to 1.0f.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int32_t>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Max(1, 2.0f)), float>);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3.0f, 9.0f, -1.0f}), -1.0f);
}

TEST(MathfTest, LerpsAndInverseLerp)
{
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.5f), 15.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends would divide by zero, (7 - 5) / 0, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    // The curve is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
}

TEST(MathfTest, AnglesWrapTheShortWay)
{
    // The raw difference of -340 gains a full turn and becomes 20. An exact half turn is reported
    // as +180, as the 540 case shows.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    // The result is 350 + 20 * 0.5 and is not wrapped back to 0. Callers that need a range must
    // wrap it themselves.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The step exceeds the 20 degrees left, so the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(MathfTest, RepeatPingPongMoveTowards)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1.0f);
    // The remainder takes the sign of the length: -1 + 3 = 2, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    // The wave has a period of twice the length, 6 here, so 4 is on the way down at 6 - 4 = 2 and
    // 7 is on the way up again at 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7.0f);
}

TEST(MathfTest, PowersOfTwo)
{
    struct Case
    {
        int32_t input;
        int32_t next;
        bool isPower;
    };
    // Zero and the minimum int32 both pass the usual n & (n - 1) bit test, as they have no bit or
    // one bit set, yet neither counts as a power of two.
    const std::vector<Case> cases = {
        {0, 0, false},
        {1, 1, true},
        {2, 2, true},
        {3, 4, false},
        {5, 8, false},
        {1024, 1024, true},
        {1025, 2048, false},
        {-8, 0, false},
        {1 << 30, 1 << 30, true},
        {std::numeric_limits<int32_t>::min(), 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.input), c.next) << c.input;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.input), c.isPower) << c.input;
    }
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(0), 0);
}

TEST(MathfTest, DegreesAndRadians)
{
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(MathfTest, GammaAndLinearConversionsUseTheSrgbCurve)
{
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
    // 0.04 falls on the straight segment near black, which is a plain division by 12.92 instead of
    // the power curve.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.04f), 0.04f / 12.92f, 1e-7f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    for (float value = 0.0f; value <= 1.0f; value += 0.05f)
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(value)), value, 1e-5f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndInRange)
{
    EXPECT_EQ(Mathf::PerlinNoise(1.25f, 3.5f), Mathf::PerlinNoise(1.25f, 3.5f));
    // On whole-number lattice points the gradient term vanishes.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    float minimum = 1.0f;
    float maximum = 0.0f;
    // x runs from -100 to about 246, so negative coordinates and many cell borders are sampled.
    for (int i = 0; i < 2000; ++i)
    {
        float x = i * 0.173f - 100.0f;
        float y = i * 0.091f;
        float value = Mathf::PerlinNoise(x, y);
        EXPECT_GE(value, -0.1f);
        EXPECT_LE(value, 1.1f);
        minimum = Mathf::Min(minimum, value);
        maximum = Mathf::Max(maximum, value);
        // A step of 0.001 may change the value by at most 0.01, so a seam between cells would show
        // up as a jump.
        EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), value, 0.01f);
    }
    // A function that returned 0.5 everywhere would pass each check above; the spread rules it
    // out.
    EXPECT_LT(minimum, 0.35f);
    EXPECT_GT(maximum, 0.65f);
}

} // namespace
