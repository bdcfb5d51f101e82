/*
 * Exercises the random helpers mostly through ScriptedRandom, whose queued answers fix what a pick
 * sees and whose Draws counter shows how many values it used. A scripted source is either passed
 * to the helper or installed as the global default, which the fixture clears after each test.
 * Where a script would be too long, a seeded RandomXS is used and the test checks properties such
 * as order, uniqueness and totals. Helpers that report bad picks through the log are checked
 * against the entries captured by the fixture's base.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/random/Random.h"
#include "platform/testing/LogCapture.h"
#include "utils/random/BaseWeightedRandomBag.h"
#include "utils/random/EngineRandom.h"
#include "utils/random/RandomExtensionMethods.h"
#include "utils/random/RandomHelper.h"
#include "utils/random/RandomXS.h"
#include "utils/testing/ScriptedRandom.h"

namespace Vesk::Utils::Tests
{
namespace
{
namespace RandomHelper = Helpers::Random::RandomHelper;
using Helpers::Random::IRandom;
using Helpers::Random::RandomXS;
using Testing::ScriptedRandom;

// Restores the shared default source after each test.
class RandomHelperTest : public Engine::LogCaptureTest
{
protected:
    // The global source outlives a single test, so it is cleared here; otherwise a script or seed
    // from one test would feed the next. The next GlobalRng call then creates a new source.
    void TearDown() override
    {
        RandomHelper::SetGlobalRng(nullptr);
        Engine::LogCaptureTest::TearDown();
    }

    // The returned pointer is the same object the helpers draw from, so a test can fill its
    // scripts or read Draws after installing it.
    std::shared_ptr<ScriptedRandom> UseScriptedGlobal()
    {
        auto scripted = std::make_shared<ScriptedRandom>();
        RandomHelper::SetGlobalRng(scripted);
        return scripted;
    }
};

TEST_F(RandomHelperTest, GlobalRngIsCreatedOnFirstReadAndCanBeReplaced)
{
    // Clearing first forces the creation path even if something has already read the global
    // source.
    RandomHelper::SetGlobalRng(nullptr);
    const auto created = RandomHelper::GlobalRng();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Helpers::Random::EngineRandom*>(created.get()), nullptr);
    // A second read must return the same object, otherwise every caller would start a stream of
    // its own.
    EXPECT_EQ(RandomHelper::GlobalRng(), created);

    auto seeded = std::make_shared<RandomXS>();
    RandomHelper::SetGlobalRng(seeded);
    EXPECT_EQ(RandomHelper::GlobalRng(), seeded);
    // A null source falls back to the current global one, while a source that is given comes back
    // unchanged.
    EXPECT_EQ(Helpers::Random::RandomExtensionMethods::GlobalRNGIfNull(nullptr), seeded);
    const std::shared_ptr<IRandom> own = std::make_shared<RandomXS>(3u);
    EXPECT_EQ(Helpers::Random::RandomExtensionMethods::GlobalRNGIfNull(own), own);

    RandomHelper::SetGlobalRng(nullptr);
    const auto recreated = RandomHelper::GlobalRng();
    EXPECT_NE(recreated, seeded);
    EXPECT_NE(dynamic_cast<Helpers::Random::EngineRandom*>(recreated.get()), nullptr);
}

// The pick is the first index whose running sum lies strictly above u times the total, with the
// last index as fallback. For weights 1, 2, 1 and u = 0.3 the target is 1.2 and the sums are 1, 3,
// 4, so index 1 wins. For 1, 0, 1 and u = 0.5 the target 1 equals the first two sums, so index 2
// wins.
TEST_F(RandomHelperTest, RandomWeightedPicksByRunningSums)
{
    struct Case
    {
        std::vector<float> weights;
        float unit;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {{1, 0, 1}, 0.0f, 0},
        {{1, 0, 1}, 0.49f, 0},
        {{1, 0, 1}, 0.5f, 2},
        {{1, 0, 1}, 0.99f, 2},
        {{1, 2, 1}, 0.3f, 1},
        {{0, 0, 0}, 0.5f, 2},
        {{}, 0.5f, -1},
        // u = 1 (possible with the engine source) reaches the total: only the fallback gives the last entry.
        {{1, 0}, 1.0f, 1},
        // Negative weights enter the sums as they are.
        {{-1, 2}, 0.2f, 1},
    };
    for (const auto& testCase : cases)
    {
        auto scripted = std::make_shared<ScriptedRandom>();
        scripted->Floats = {testCase.unit};
        EXPECT_EQ(RandomHelper::RandomWeighted(testCase.weights, scripted), testCase.expected);
        // One value is used in every case, even for an empty list or a zero total, so the position
        // in the stream does not depend on the weights.
        EXPECT_EQ(scripted->Draws, 1);
    }

    auto scripted = UseScriptedGlobal();
    // A null list returns before drawing, unlike an empty one.
    EXPECT_EQ(RandomHelper::RandomWeighted(static_cast<const std::vector<float>*>(nullptr)), -1);
    EXPECT_EQ(scripted->Draws, 0);
    const std::vector<float> weights = {0, 1};
    // The empty script answers 0, and the zero weight at index 0 must still not be picked: its sum
    // 0 is not above the target 0.
    EXPECT_EQ(RandomHelper::RandomWeighted(&weights), 1);
    EXPECT_EQ(scripted->Draws, 1);
}

TEST_F(RandomHelperTest, RandomWeightedIntoAnIndexSkipsEmptyAndZeroTotals)
{
    auto scripted = std::make_shared<ScriptedRandom>();
    // The start value 5 is not an expected result, so the checks show that the index was really
    // written.
    int32_t index = 5;
    RandomHelper::RandomWeighted(scripted, std::vector<float>{0, 0, 0}, index);
    EXPECT_EQ(index, -1);
    RandomHelper::RandomWeighted(scripted, std::vector<float>{}, index);
    EXPECT_EQ(index, -1);
    // This overload checks the total before drawing, so an empty or zero list uses nothing from
    // the source. The returning overload draws once in the same situation.
    EXPECT_EQ(scripted->Draws, 0);

    // The target is 0.75 * 2 = 1.5, which passes the first sum 1 and stops at the second sum 2.
    scripted->Floats = {0.75f};
    RandomHelper::RandomWeighted(scripted, std::vector<float>{1, 1}, index);
    EXPECT_EQ(index, 1);
    EXPECT_THROW(RandomHelper::RandomWeighted(nullptr, std::vector<float>{1}, index), Engine::NullReferenceException);
}

// Each slot but the last gets its normalised share of the value, rounded half to even and limited
// to what is left; the last slot takes the remainder, so the parts add up to the value. For 10
// with draws 0.35, 0.35, 0.3 the first two shares of 3.5 round to 4 and the last slot gets 2.
TEST_F(RandomHelperTest, RandomValueDistributionSplitsTheValue)
{
    struct Case
    {
        int32_t value;
        std::vector<float> draws;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {10, {0.3f}, {10}},
        {10, {0.25f, 0.25f, 0.5f}, {2, 2, 6}}, // 2.5 and 2.5 round to even
        {10, {0.35f, 0.35f, 0.3f}, {4, 4, 2}},
        {3, {0.45f, 0.45f, 0.1f}, {1, 1, 1}},
        {10, {0.0f, 0.0f, 0.0f}, {3, 3, 4}},         // all draws 0: an even split, no division by 0
        {1, {0.5f, 0.5f, 0.0f}, {0, 0, 1}},          // 0.5 rounds to 0 twice
        {2, {0.3f, 0.3f, 0.0f, 0.0f}, {1, 1, 0, 0}}, // the remainder is never negative
    };
    for (const auto& testCase : cases)
    {
        auto scripted = std::make_shared<ScriptedRandom>();
        scripted->Floats.assign(testCase.draws.begin(), testCase.draws.end());
        EXPECT_EQ(RandomHelper::RandomValueDistribution(testCase.value, static_cast<int32_t>(testCase.draws.size()),
                                                        scripted),
                  testCase.expected);
        // Every slot costs one draw, including the last, whose own draw counts only towards the
        // sum the shares are divided by.
        EXPECT_EQ(scripted->Draws, static_cast<int>(testCase.draws.size()));
    }

    auto scripted = std::make_shared<ScriptedRandom>();
    // A count of zero or less gives an empty result without touching the source.
    EXPECT_TRUE(RandomHelper::RandomValueDistribution(10, 0, scripted).empty());
    EXPECT_TRUE(RandomHelper::RandomValueDistribution(10, -2, scripted).empty());
    EXPECT_EQ(scripted->Draws, 0);
}

TEST_F(RandomHelperTest, RandomSortedUniqueRangedArrayByRangeMethod)
{
    auto scripted = std::make_shared<ScriptedRandom>();
    // Five distinct values cannot come from a range of three, so the whole range is returned, and
    // no draw is needed.
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(5, 0, 3, scripted), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(scripted->Draws, 0);

    // 3 / 2 < 2: draw positions out of the remaining list [0, 1, 2] -> 2, then [0, 1] -> 0.
    scripted->Ints = {2, 0};
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(2, 0, 3, scripted), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(scripted->Draws, 2);

    // 10 / 2 >= 2: draw values again until they differ.
    scripted->Draws = 0;
    // The second 7 is a duplicate and is thrown away, so two values take three draws; the result
    // is sorted afterwards.
    scripted->Ints = {7, 7, 3};
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(2, 0, 10, scripted), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(scripted->Draws, 3);

    EXPECT_TRUE(RandomHelper::RandomSortedUniqueRangedArray(-1, 0, 10, scripted).empty());
    // A range with equal bounds holds no values, so the result is empty although three were asked
    // for.
    EXPECT_TRUE(RandomHelper::RandomSortedUniqueRangedArray(3, 5, 5, scripted).empty());

    auto seeded = std::make_shared<RandomXS>(11u);
    // With 100 / 20 = 5 this takes the path that draws again on duplicates. The set below counts
    // distinct values, and the upper bound 50 is exclusive.
    const auto values = RandomHelper::RandomSortedUniqueRangedArray(20, -50, 50, seeded);
    ASSERT_EQ(values.size(), 20u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::set<int32_t>(values.begin(), values.end()).size(), 20u);
    EXPECT_GE(values.front(), -50);
    EXPECT_LT(values.back(), 50);
}

// Widens the indices to 64 bits so that the int and ushort enumerations compare with the same
// expected lists. Each call starts a new walk, which draws from the source again.
template <class Enumerable> std::vector<int64_t> Walk(const Enumerable& enumerable)
{
    std::vector<int64_t> order;
    for (auto index : enumerable)
        order.push_back(static_cast<int64_t>(index));
    return order;
}

TEST_F(RandomHelperTest, IndexEnumerationsDrawWithoutReplacement)
{
    auto scripted = std::make_shared<ScriptedRandom>(); // always draws 0
    EXPECT_TRUE(Walk(RandomHelper::RandomIndexEnumerate(0, scripted)).empty());
    EXPECT_TRUE(Walk(RandomHelper::RandomIndexEnumerate(-3, scripted)).empty());
    EXPECT_EQ(scripted->Draws, 0);

    // k = 0 each time: take the front, move the last index into its place.
    EXPECT_EQ(Walk(RandomHelper::RandomIndexEnumerate(4, scripted)), (std::vector<int64_t>{0, 3, 2, 1}));
    // Both widths follow the same steps: from 0 1 2 3 take 0 and move 3 to the front, leaving 3 1
    // 2; take 3 and move 2 to the front, leaving 2 1; then take 2 and finally 1.
    EXPECT_EQ(Walk(RandomHelper::RandomUshortIndexEnumerate(4, scripted)), (std::vector<int64_t>{0, 3, 2, 1}));
    // Two walks of four indices make eight draws, so the last remaining index is drawn for as
    // well.
    EXPECT_EQ(scripted->Draws, 8);

    auto seeded = std::make_shared<RandomXS>(5u);
    const auto enumerable = RandomHelper::RandomIndexEnumerate(50, seeded);
    auto order = Walk(enumerable);
    // The enumerable keeps the source, not a fixed order, so the second walk goes on where the
    // first left the stream.
    const auto again = Walk(enumerable);
    EXPECT_NE(order, again); // every walk draws afresh
    std::sort(order.begin(), order.end());
    std::vector<int64_t> all(50);
    std::iota(all.begin(), all.end(), 0);
    // Once sorted, the walk must equal 0 to 49, which shows that no index is missing or repeated.
    EXPECT_EQ(order, all);

    auto enumerator = enumerable.GetEnumerator();
    int steps = 0;
    while (enumerator.MoveNext())
        ++steps;
    EXPECT_EQ(steps, 50);
    // After Reset a finished enumerator can step again.
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());

    auto global = UseScriptedGlobal();
    // No source is passed, so this enumerator draws from the scripted global one.
    auto direct = RandomHelper::GetRandomUshortIndexEnumerator(3);
    std::vector<int64_t> directOrder;
    while (direct.MoveNext())
        directOrder.push_back(direct.Current());
    EXPECT_EQ(directOrder, (std::vector<int64_t>{0, 2, 1}));
    auto directInt = RandomHelper::GetRandomIndexEnumerator(65535);
    EXPECT_TRUE(directInt.MoveNext());
    // Three draws come from the full walk and one from the single step; creating an enumerator
    // over 65535 indices draws nothing.
    EXPECT_EQ(global->Draws, 4);
}

TEST_F(RandomHelperTest, RandomItemEnumerateYieldsEveryItemOnceAlsoBeyondSixteenBits)
{
    auto scripted = std::make_shared<ScriptedRandom>();
    const std::vector<std::string> names = {"a", "b", "c"};
    const auto sequence = RandomHelper::RandomItemEnumerate(&names, scripted);
    EXPECT_EQ(scripted->Draws, 0); // lazy
    EXPECT_EQ(sequence.ToVector(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(sequence.ToVector(), (std::vector<std::string>{"a", "c", "b"}));
    // Each ToVector call walks the sequence from the start, so two calls over three items use six
    // draws.
    EXPECT_EQ(scripted->Draws, 6);

    const std::vector<int> empty;
    EXPECT_TRUE(RandomHelper::RandomItemEnumerate(&empty, scripted).ToVector().empty());
    // A null list behaves like an empty one.
    EXPECT_TRUE(RandomHelper::RandomItemEnumerate(static_cast<const std::vector<int>*>(nullptr)).ToVector().empty());

    // More items than a 16-bit index table holds: no index wraps.
    std::vector<int32_t> many(70'000);
    std::iota(many.begin(), many.end(), 0);
    auto walked = RandomHelper::RandomItemEnumerate(&many, std::make_shared<RandomXS>(9u)).ToVector();
    ASSERT_EQ(walked.size(), many.size());
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, many);
}

TEST_F(RandomHelperTest, AdaptiveSamplingBalancesTheCounts)
{
    // A fixed seed makes the counts repeatable, so the tolerance of 5 cannot fail by chance from
    // run to run.
    RandomHelper::SetGlobalRng(std::make_shared<RandomXS>(21u));
    const auto uniform = RandomHelper::RandomAdaptiveUniformSampling(3, 300);
    ASSERT_EQ(uniform.size(), 3u);
    EXPECT_EQ(std::accumulate(uniform.begin(), uniform.end(), 0), 300);
    for (int32_t count : uniform)
        EXPECT_NEAR(count, 100, 5);

    const std::vector<float> weights = {1, 3};
    const auto weighted = RandomHelper::RandomAdaptiveWeightedSampling(weights, 400);
    // Weights 1 and 3 over 400 samples should give about 100 and 300. The sum check shows that
    // every sample was counted.
    EXPECT_EQ(weighted[0] + weighted[1], 400);
    EXPECT_NEAR(weighted[0], 100, 5);
    // An empty log shows that no pick fell outside the slots.
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(RandomHelperTest, AdaptivePicksLogAndSkipInvalidIndices)
{
    auto scripted = UseScriptedGlobal();
    // With no slots each of the two samples picks -1. It is logged and skipped rather than used as
    // an index, and each still costs one draw.
    const auto none = RandomHelper::RandomAdaptiveUniformSampling(0, 2);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Invalid index -1 generated for weighted random distribution"), 2);
    EXPECT_EQ(scripted->Draws, 2);
}

TEST_F(RandomHelperTest, AdaptiveWeightedPullsTowardTheSlotBehind)
{
    // Shares 0.5 / 0.5, counts 5 / 0: ratios 10 / 0, weights 1 * 0.5 and 11 * 0.5 -> p = 1/12, 11/12.
    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->Floats = {0.05f, 0.5f};
    int32_t selected = 9;
    const std::vector<float> weights = {1, 1};
    const std::vector<int32_t> counts = {5, 0};
    RandomHelper::RandomAdaptiveWeighted(scripted, weights, counts, selected);
    // The draw 0.05 is below 1/12 (about 0.083), so even the slot that is ahead can be picked.
    EXPECT_EQ(selected, 0);
    RandomHelper::RandomAdaptiveWeighted(scripted, weights, counts, selected);
    // The draw 0.5 is above 1/12 and falls to the slot behind. The counts are the caller's and did
    // not change between the two calls.
    EXPECT_EQ(selected, 1);

    scripted->Draws = 0;
    RandomHelper::RandomAdaptiveWeighted(scripted, std::vector<float>{0, 0}, counts, selected);
    // With no weight at all the result is -1, decided before any draw.
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(scripted->Draws, 0);

    // More counts than weights: the extra slots have no share, so only the weighted slot comes up.
    scripted->Floats = {0.99f};
    RandomHelper::RandomAdaptiveWeighted(scripted, std::vector<float>{1}, std::vector<int32_t>{0, 0, 0}, selected);
    EXPECT_EQ(selected, 0);
}

// The callback gets the current counts before each sample. The empty script answers 0, so slot 0
// is picked twice; on the third call the weights become 0, 0 and sampling ends early, with 2 of
// the 10 samples made.
TEST_F(RandomHelperTest, DynamicSamplingStopsWhenAllWeightsAreZero)
{
    UseScriptedGlobal();
    int calls = 0;
    const auto counts = RandomHelper::RandomAdaptiveDynamicWeightedSampling(
        2,
        [&](const std::vector<int32_t>& current) {
            ++calls;
            return current[0] >= 2 ? std::vector<float>{0, 0} : std::vector<float>{1, 0};
        },
        10, 1.0f, true);
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "All weights are close to zero, breaking the loop"), 1);

    // More weights than slots: a pick beyond the slots is logged, not counted.
    log().Clear();
    auto scripted = UseScriptedGlobal();
    scripted->Floats = {0.9f};
    // The weights 1, 1 give sums 0.5 and 1, so the draw 0.9 picks index 1, while only slot 0
    // exists.
    const auto clipped = RandomHelper::RandomAdaptiveDynamicWeightedSampling(
        1, [](const std::vector<int32_t>&) { return std::vector<float>{1, 1}; }, 1);
    EXPECT_EQ(clipped, (std::vector<int32_t>{0}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Invalid index 1 generated for weighted random distribution"), 1);
}

TEST_F(RandomHelperTest, GaussianAndSphericalDraws)
{
    // u1 = e^-0.5 gives sqrt(-2 ln u1) = 1; u2 = 0.25 gives sin(pi / 2) = 1.
    auto scripted = std::make_shared<ScriptedRandom>();
    scripted->Floats = {std::exp(-0.5f), 0.25f};
    // The deviate is 1 * 1, so the result is mean 2 plus 3 times 1, which is 5.
    EXPECT_NEAR(RandomHelper::NextGaussian(scripted, 2.0f, 3.0f), 5.0f, 1e-5f);
    EXPECT_EQ(scripted->Draws, 2);

    // A first draw of 0 makes an infinite deviate: that triple is drawn again instead of giving NaN.
    auto global = UseScriptedGlobal();
    global->Floats = {0.0f, 0.3f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f, 0.1f, 0.5f, 0.2f, 0.5f, 0.3f};
    Engine::Vector3 direction;
    RandomHelper::NextSphericalRandom(direction);
    // Each of the three components takes two draws, so one rejected triple and one good triple use
    // 12.
    EXPECT_EQ(global->Draws, 12);
    // The direction is scaled to unit length; only a finite, non-zero triple can pass this.
    EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);

    RandomHelper::SetGlobalRng(std::make_shared<RandomXS>(4u)); // its first output maps to 0
    RandomHelper::NextSphericalRandom(direction);
    EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
}

TEST_F(RandomHelperTest, RangesFromTheSystemGenerator)
{
    for (int i = 0; i < 100; ++i)
    {
        const int32_t small = RandomHelper::RandomRange(-2, 3);
        EXPECT_GE(small, -2);
        EXPECT_LT(small, 3);
        // Both bounds lie above the 32-bit range, so a result cut to 32 bits would fall outside
        // them. The int64_t braces select the 64-bit overload. The source is not seeded here, so
        // only the range is checked.
        const int64_t large = RandomHelper::RandomRange(int64_t{10'000'000'000}, int64_t{10'000'000'100});
        EXPECT_GE(large, 10'000'000'000);
        EXPECT_LT(large, 10'000'000'100);
    }
}

TEST_F(RandomHelperTest, WeightedBagBaseCreatesItsEngineSourceWhenMissing)
{
    Helpers::Random::BaseWeightedRandomBag own;
    EXPECT_NE(dynamic_cast<Helpers::Random::EngineRandom*>(own.RandomGenerator().get()), nullptr);
    // The bag's own source is a separate object and not the global one.
    EXPECT_NE(own.RandomGenerator(), RandomHelper::GlobalRng());

    auto given = std::make_shared<RandomXS>();
    Helpers::Random::BaseWeightedRandomBag withSource(given);
    EXPECT_EQ(withSource.RandomGenerator(), given);

    Helpers::Random::BaseWeightedRandomBag missing(nullptr);
    const auto created = missing.RandomGenerator();
    EXPECT_NE(dynamic_cast<Helpers::Random::EngineRandom*>(created.get()), nullptr);
    // The replacement for a null source is kept, so repeated reads return the same object.
    EXPECT_EQ(missing.RandomGenerator(), created);
    missing.SetRandomGenerator(given);
    EXPECT_EQ(missing.RandomGenerator(), given);
}

} // namespace
} // namespace Vesk::Utils::Tests
