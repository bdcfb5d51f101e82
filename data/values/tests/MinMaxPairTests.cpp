/*
 * Pins down how MinMaxPair clamps, draws random values and reads JSON, including inverted pairs
 * and NaN, and checks that MinMaxAttribute keeps its limits. The random test sets the state of the
 * shared generator itself, so its draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/values/MinMaxAttribute.h"
#include "data/values/MinMaxPair.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"

namespace Vesk::DataStructures::MinMaxPairTests
{
namespace
{
using MinMax::MinMaxPair;

TEST(MinMaxPair, ClampTestsTheLowerLimitFirstAndLimitTheUpper)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        MinMaxPair pair;
        float value;
        float clamped;
        float limited;
    };
    // Each row is pair, input, Clamp result, Limit result. The inverted pair {5, 1} separates the
    // two: 3 is below the minimum, so Clamp gives 5, whereas Limit gives the upper value 1. NaN is
    // expected to give Min from both, unlike MinMaxVector2, whose clamp passes it through.
    const Case cases[] = {
        {{2, 5}, 1, 2, 2}, {{2, 5}, 7, 5, 5},   {{2, 5}, 3, 3, 3},
        {{5, 1}, 3, 5, 1}, {{2, 5}, nan, 2, 2}, {{5, 1}, nan, 5, 5},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pair.Clamp(c.value), c.clamped) << c.pair.Min << ".." << c.pair.Max << " " << c.value;
        EXPECT_EQ(c.pair.Limit(c.value), c.limited) << c.pair.Min << ".." << c.pair.Max << " " << c.value;
    }
    EXPECT_EQ(MinMaxPair(2, 5).Length(), 3.0f);
    // An inverted pair has a negative length, 1 - 5 = -4, and not an absolute one.
    EXPECT_EQ(MinMaxPair(5, 1).Length(), -4.0f);
}

TEST(MinMaxPair, RandomValuesStayWithinTheLimitsAndEqualLimitsGiveThemExactly)
{
    Engine::Random::InitState(7);
    for (int draw = 0; draw < 1000; ++draw)
    {
        const float value = MinMaxPair(2, 5).RandomValue();
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 5.0f);
    }
    for (int draw = 0; draw < 1000; ++draw)
    {
        ASSERT_EQ(MinMaxPair(4, 4).RandomValue(), 4.0f);
        // 0.3 has no exact binary form, so the exact comparison would show any rounding added on
        // the way from limits to result.
        ASSERT_EQ(MinMaxPair(0.3f, 0.3f).RandomValue(), 0.3f);
    }
    // Equal limits still draw, so the shared sequence does not depend on them.
    Engine::Random::InitState(7);
    MinMaxPair(1, 1).RandomValue();
    const Engine::RandomState afterEqual = Engine::Random::State();
    Engine::Random::InitState(7);
    MinMaxPair(1, 2).RandomValue();
    // Both runs start from seed 7, so equal states mean that the equal and the unequal pair
    // advanced the generator alike.
    EXPECT_EQ(Engine::Random::State(), afterEqual);
}

TEST(MinMaxPair, JsonFormNamesBothLimitsAndRejectsOtherValues)
{
    MinMaxPair pair(0.5f, 2);
    const Engine::Json json = pair;
    // Comparing the text also fixes the key order, Min before Max.
    EXPECT_EQ(json.dump(), R"({"Min":0.5,"Max":2.0})");
    MinMaxPair read = Engine::Json::parse(R"({"Max": 9})").get<MinMaxPair>();
    EXPECT_EQ(read.Max, 9.0f);
    EXPECT_EQ(read.Min, 0.0f);
    MinMaxPair kept(1, 2);
    // The valid Min of 3 comes before the bad Max, so the next check, that Min is still 1, rules
    // out a partial write.
    EXPECT_THROW(from_json(Engine::Json::parse(R"({"Min": 3, "Max": "far"})"), kept), Engine::JsonException);
    EXPECT_EQ(kept.Min, 1.0f);
    EXPECT_THROW(from_json(Engine::Json::array(), kept), Engine::JsonException);
}

TEST(MinMaxAttribute, CarriesTheLimitsItIsGiven)
{
    const MinMax::MinMaxAttribute limits(-1.5f, 4);
    EXPECT_EQ(limits.Min, -1.5f);
    EXPECT_EQ(limits.Max, 4.0f);
}

} // namespace
} // namespace Vesk::DataStructures::MinMaxPairTests
