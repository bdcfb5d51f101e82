/*
 * Pins down the arithmetic, edge cases, random bounds and JSON forms of the two range types, and
 * the helpers that derive changed float ranges. The arithmetic tests collect results in tables and
 * compare them in one loop, naming the failing case. Expected values are compared exactly, without
 * a tolerance.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ranges/FloatRange.h"
#include "data/ranges/FloatRangeExtensionMethods.h"
#include "data/ranges/IntegerRange.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"

namespace RangeTests
{
namespace
{
using Vesk::DataStructures::FloatRange;
using Vesk::DataStructures::IntegerRange;

TEST(FloatRange, MapsClampsAndFindsTheMiddle)
{
    const FloatRange range(2.0f, 4.0f);
    struct Case
    {
        const char* name;
        float result;
        float expected;
    };
    // The results are computed while the table is built, so the loop below only compares. For
    // limits (2, 4), the ratio of 2.5 is (2.5 - 2) / 2 = 0.25. Equal limits divide by zero: a
    // larger value gives positive infinity, clamped to 1, and a smaller one negative infinity,
    // clamped to 0.
    const std::vector<Case> cases = {
        {"LinearEvaluateFor(0.5)", range.LinearEvaluateFor(0.5f), 3.0f},
        {"LinearEvaluateFor(-1)", range.LinearEvaluateFor(-1.0f), 2.0f},
        {"LinearEvaluateFor(7)", range.LinearEvaluateFor(7.0f), 4.0f},
        {"GetRangeRatio(5)", range.GetRangeRatio(5.0f), 1.0f},
        {"GetRangeRatio(2.5)", range.GetRangeRatio(2.5f), 0.25f},
        {"GetMidPoint", range.GetMidPoint(), 3.0f},
        {"ClampValueToRange(1)", range.ClampValueToRange(1.0f), 2.0f},
        {"ClampValueToRange(9)", range.ClampValueToRange(9.0f), 4.0f},
        {"lower tested first", FloatRange(5.0f, 1.0f).ClampValueToRange(3.0f), 5.0f},
        {"equal limits, larger value", FloatRange(2.0f, 2.0f).GetRangeRatio(3.0f), 1.0f},
        {"equal limits, smaller value", FloatRange(2.0f, 2.0f).GetRangeRatio(1.0f), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // NaN cases stand outside the table because NaN compares unequal even to itself, so EXPECT_EQ
    // could not accept them. Here the ratio is 0 / 0.
    EXPECT_TRUE(std::isnan(FloatRange(2.0f, 2.0f).GetRangeRatio(2.0f)));
    EXPECT_TRUE(std::isnan(range.LinearEvaluateFor(std::numeric_limits<float>::quiet_NaN())));
}

TEST(IntegerRange, WorksInWholeNumbersAndGivesFloats)
{
    struct Case
    {
        const char* name;
        float result;
        float expected;
    };
    // The middle of (-3, 0) is -3 / 2, which whole-number division cuts to -1 rather than -2. For
    // the extreme limits the sum is -1, and half of that is cut to 0.
    const std::vector<Case> cases = {
        {"(1, 2) middle truncates", IntegerRange(1, 2).GetMidPoint(), 1.0f},
        {"(-3, 0) middle truncates toward zero", IntegerRange(-3, 0).GetMidPoint(), -1.0f},
        {"(0, 10) LinearEvaluateFor(0.25)", IntegerRange(0, 10).LinearEvaluateFor(0.25f), 2.5f},
        {"(0, 10) GetRangeRatio(15)", IntegerRange(0, 10).GetRangeRatio(15.0f), 1.0f},
        {"(5, 1) lower tested first", IntegerRange(5, 1).ClampValueToRange(3.0f), 5.0f},
        // Limits this far apart overflow 32 bits when subtracted or added.
        {"extreme limits, middle", IntegerRange(INT32_MIN, INT32_MAX).GetMidPoint(), 0.0f},
        {"extreme limits, ratio of 0", IntegerRange(INT32_MIN, INT32_MAX).GetRangeRatio(0.0f), 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(IntegerRange, VariationRangeCountsStepsAboveThenBelowNeverUnderZero)
{
    // The upper limit 3 adds 2, 3 and 4 after the middle value 1. The lower limit 2 then adds 1 -
    // 1 = 0 and 1 - 2 = -1, the latter raised to 0, so duplicates are kept.
    EXPECT_EQ(IntegerRange(2, 3).GetIntegerVariationRange(1), (std::vector<int32_t>{1, 2, 3, 4, 0, 0}));
    // Neither a negative lower limit nor a zero upper one yields a step, which leaves the middle
    // value alone.
    EXPECT_EQ(IntegerRange(-2, 0).GetIntegerVariationRange(7), (std::vector<int32_t>{7}));
    // The floor of 0 applies only to the steps below: the middle value and the step above it stay
    // negative, while INT32_MIN - 1 becomes 0.
    EXPECT_EQ(IntegerRange(1, 1).GetIntegerVariationRange(INT32_MIN),
              (std::vector<int32_t>{INT32_MIN, INT32_MIN + 1, 0}));
}

TEST(Ranges, RandomValuesStayWithinTheirBounds)
{
    // A fixed seed keeps the sequence of draws the same from run to run, so a failure can be
    // repeated.
    Engine::Random::InitState(7);
    for (int draw = 0; draw < 500; ++draw)
    {
        const float real = FloatRange(-1.0f, 1.0f).RandomValueWithinRange();
        EXPECT_GE(real, -1.0f);
        EXPECT_LE(real, 1.0f);
        const float whole = IntegerRange(3, 6).RandomValueWithinRange();
        // The upper limit 6 is excluded, so a draw of 6 is a failure. The two checks below leave
        // one possible value each: (1, 2) can only give 1, and equal limits give that limit.
        EXPECT_TRUE(whole == 3.0f || whole == 4.0f || whole == 5.0f) << whole;
        EXPECT_EQ(IntegerRange(1, 2).RandomValueWithinRange(), 1.0f);
        EXPECT_EQ(IntegerRange(4, 4).RandomValueWithinRange(), 4.0f);
    }
}

TEST(Ranges, JsonNamesTheirLimits)
{
    EXPECT_EQ(Engine::Json(FloatRange(1.5f, 3.0f)).dump(), R"({"LowerLimit":1.5,"UpperLimit":3.0})");
    EXPECT_EQ(Engine::Json(IntegerRange(-1, 4)).dump(), R"({"ll":-1,"up":4})");
    // The absent lower limit stays at the 0 of a default-constructed range.
    EXPECT_EQ(Engine::Json::parse(R"({"UpperLimit": 2})").get<FloatRange>(), FloatRange(0.0f, 2.0f));
    EXPECT_EQ(Engine::Json::parse(R"({"ll": 2, "up": 9})").get<IntegerRange>(), IntegerRange(2, 9));
    IntegerRange kept(1, 2);
    // "ll" is valid and "up" is not, so this would catch a reader that changed the range member by
    // member: kept would then hold 2 as its lower limit.
    EXPECT_THROW(Engine::Json::parse(R"({"ll": 2, "up": "x"})").get_to(kept), Engine::JsonException);
    EXPECT_EQ(kept, IntegerRange(1, 2));
}

TEST(FloatRangeExtensionMethods, BuildChangedCopies)
{
    using namespace Vesk::DataStructures::FloatRangeExtensionMethods;
    const FloatRange range(1.0f, 2.0f);
    EXPECT_EQ(WithLower(range, 0.5f), FloatRange(0.5f, 2.0f));
    EXPECT_EQ(WithUpper(range, 3.0f), FloatRange(1.0f, 3.0f));
    EXPECT_EQ(WithLowerPlus(range, 0.5f), FloatRange(1.5f, 2.0f));
    // A negative addition moves the limit down: 2 - 0.5 = 1.5.
    EXPECT_EQ(WithUpperPlus(range, -0.5f), FloatRange(1.0f, 1.5f));
    EXPECT_EQ(WithLowerUpper(range, 7.0f, 8.0f), FloatRange(7.0f, 8.0f));
    EXPECT_EQ(range, FloatRange(1.0f, 2.0f));
}

} // namespace
} // namespace RangeTests
