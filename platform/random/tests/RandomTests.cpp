#include "platform/random/Random.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Log.h"

using namespace Engine;

namespace
{

// Marsaglia's xorshift128, written out independently of the engine's code.
uint32_t ReferenceStep(uint32_t& x, uint32_t& y, uint32_t& z, uint32_t& w)
{
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

// A state whose next output is `output`: with s0 = 0 the output is s3 ^ (s3 >> 19), which this inverts.
RandomState StateWithNextOutput(uint32_t output) { return RandomState{0, 1, 1, output ^ (output >> 19)}; }

std::vector<float> DrawMixed(int count)
{
    std::vector<float> draws;
    for (int index = 0; index < count; ++index)
    {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-50, 50)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
    }
    return draws;
}

} // namespace

TEST(RandomTest, SameSeedGivesTheSameSequence)
{
    Random::InitState(1234);
    const auto first = DrawMixed(100);
    Random::InitState(1234);
    EXPECT_EQ(DrawMixed(100), first);
    Random::InitState(1235);
    EXPECT_NE(DrawMixed(100), first);
}

TEST(RandomTest, GeneratorIsXorshift128OverTheSeededState)
{
    Random::InitState(42);
    RandomState state = Random::State();
    EXPECT_EQ(state, Random::StateForSeed(42));
    EXPECT_EQ(state.s0, 42u);
    EXPECT_EQ(state.s1, 42u * 1812433253u + 1u);
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(Random::NextUInt(), ReferenceStep(state.s0, state.s1, state.s2, state.s3));
}

TEST(RandomTest, SavedStateReplaysTheSameDraws)
{
    Random::InitState(7);
    DrawMixed(5);
    const RandomState saved = Random::State();
    const auto expected = DrawMixed(20);
    Random::SetState(saved);
    EXPECT_EQ(DrawMixed(20), expected);

    auto log = std::make_shared<MemoryLogSink>();
    Logger::AddSink(log);
    Random::SetState(RandomState{}); // a dead all-zero stream is refused
    Logger::RemoveSink(log);
    EXPECT_EQ(Random::State(), Random::StateForSeed(0));
    EXPECT_EQ(
        log->Messages(LogLevel::Warning),
        std::vector<std::string>{"[Random] An all-zero state cannot generate numbers; using the state of seed 0"});
}

TEST(RandomTest, ValueReachesBothEnds)
{
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0x7FFFFF), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFF800000u), 0.0f);

    Random::SetState(StateWithNextOutput(0x007FFFFF));
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::SetState(StateWithNextOutput(0x00800000));
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(StateWithNextOutput(0x007FFFFF));
    EXPECT_EQ(Random::Range(2.5f, 7.5f), 7.5f);
    Random::SetState(StateWithNextOutput(0));
    EXPECT_EQ(Random::Range(2.5f, 7.5f), 2.5f);

    Random::InitState(99);
    for (int index = 0; index < 10000; ++index)
    {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-3.0f, 3.0f);
        ASSERT_GE(ranged, -3.0f);
        ASSERT_LE(ranged, 3.0f);
    }
}

TEST(RandomTest, IntRangeExcludesItsSecondArgument)
{
    struct Case
    {
        int Min;
        int Max;
        std::set<int> Expected; // every value that must come up, and nothing else
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-5, -2, {-5, -4, -3}},
        {5, 2, {5, 4, 3}}, // swapped: the first argument stays inclusive
        {7, 7, {7}},       {7, 8, {7}},
    };
    Random::InitState(5);
    for (const auto& test : cases)
    {
        std::set<int> seen;
        for (int index = 0; index < 2000; ++index)
            seen.insert(Random::Range(test.Min, test.Max));
        EXPECT_EQ(seen, test.Expected) << test.Min << ".." << test.Max;
    }
    for (int index = 0; index < 1000; ++index)
    {
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
    EXPECT_EQ(Random::ScaleToSpan(0xFFFFFFFFu, 10), 9u);
    EXPECT_EQ(Random::ScaleToSpan(0, 10), 0u);
}
