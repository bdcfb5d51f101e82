/*
 * Checks the random sources behind IRandom against fixed values, repeated seeds and range limits.
 * RandomXS is compared with hand-computed states and with a separately written step, since its
 * sequence must stay exactly the same. The engine and system sources are checked for repeatability
 * and ranges, and the standalone one for leaving the global engine stream alone. The RandomXS
 * tests also read captured log entries, because a zero seed is replaced with a warning.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/random/Random.h"
#include "platform/testing/LogCapture.h"
#include "utils/random/EngineRandom.h"
#include "utils/random/RandomXS.h"
#include "utils/random/StandaloneEngineRandom.h"
#include "utils/random/SystemRandom.h"

namespace Vesk::Utils::Tests
{
namespace
{
using Helpers::Random::EngineRandom;
using Helpers::Random::RandomXS;
using Helpers::Random::StandaloneEngineRandom;
using Helpers::Random::SystemRandom;

constexpr const char* ZERO_SEED_WARNING = "[RandomXS] Seed must be non-zero, applying default seed";

// The xorshift step written out independently of the class: s ^= s << 13; s ^= s >> 17; s ^= s << 5.
uint32_t ReferenceStep(uint32_t s)
{
    // A state of 0 would stay 0 for good, since shifting and xoring 0 gives 0 again; this is why a
    // zero seed has to be replaced.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// The top 23 bits become the fraction of a float between 1 and 2, and subtracting 1 moves it to
// [0, 1). Output 0x42021 shifted by 9 is 528, which gives 528 / 2^23, about 0.0000629; outputs
// below 512 give exactly 0.
float ReferenceUnit(uint32_t output) { return std::bit_cast<float>((output >> 9) | 0x3F800000u) - 1.0f; }

class RandomXSTest : public Engine::LogCaptureTest
{
};

TEST_F(RandomXSTest, OutputsAreTheStatesBeforeEachStep)
{
    // Hand-computed chains: seed 1 -> 0x42021 (270369) -> 0x4080601; default 0x6E624EB7 -> 0xD12310CD -> 0xD467C350.
    struct Case
    {
        uint32_t seed;
        std::vector<uint32_t> outputs;
    };
    const std::vector<Case> cases = {
        {1u, {0x1u, 0x42021u, 0x4080601u, 0x9DCCA8C5u}},
        {RandomXS::DefaultSeed, {0x6E624EB7u, 0xD12310CDu, 0xD467C350u, 0xADB77F96u}},
    };
    for (const auto& testCase : cases)
    {
        RandomXS random(testCase.seed);
        uint32_t reference = testCase.seed;
        for (uint32_t expected : testCase.outputs)
        {
            // First checks the reference chain against the hand-computed list, so a mistake in the
            // reference cannot hide one in the class.
            EXPECT_EQ(reference, expected);
            EXPECT_EQ(random.NextState(), expected);
            reference = ReferenceStep(reference);
            // The state is already one step ahead of the value just returned.
            EXPECT_EQ(random.CurrentState(), reference);
        }
    }
    EXPECT_EQ(RandomXS(1u).NextState(), 1u);
    RandomXS seedOne(1u);
    seedOne.NextState();
    EXPECT_EQ(seedOne.CurrentState(), 270369u);
}

TEST_F(RandomXSTest, DrawsFromTheDefaultSeed)
{
    RandomXS floats;
    EXPECT_FLOAT_EQ(floats.Next(), 0.4311875104904175f);
    EXPECT_FLOAT_EQ(floats.NextFloat(), 0.8169412612915039f);
    EXPECT_FLOAT_EQ(floats.NextFloat(10.0f), 8.297082185745239f);

    // Each block starts a new generator, so its numbers begin at the default seed and do not
    // depend on the blocks before it.
    RandomXS ints;
    EXPECT_EQ(ints.NextInt(), 925968219);
    // The range is reached by scaling, not by remainder: the second output 0xD12310CD is about
    // 0.817 of 2^32, and 0.817 * 10 gives 8, whereas its remainder by 10 would be 5.
    EXPECT_EQ(ints.NextInt(10), 8);
    EXPECT_EQ(ints.NextInt(-5, 5), 3);

    RandomXS bools;
    // The three answers agree with the lowest bit of the outputs: 0x6E624EB7 and 0xD12310CD are
    // odd, 0xD467C350 is even.
    EXPECT_TRUE(bools.NextBool());
    EXPECT_TRUE(bools.NextBool());
    EXPECT_FALSE(bools.NextBool());

    RandomXS uints;
    EXPECT_EQ(uints.NextUInt(), 1851936438u);
    EXPECT_EQ(uints.NextUInt(10u), 8u);
    EXPECT_EQ(uints.NextUInt(100u, 110u), 108u);

    RandomXS doubles;
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.4311868933009919);
    EXPECT_EQ(doubles.CurrentState(), 0xD467C350u); // two steps
}

TEST_F(RandomXSTest, DrawsFromSeedOne)
{
    RandomXS random(1u);
    // The output 1 is scaled by slightly less than one and cut to an integer, so it becomes 0.
    EXPECT_EQ(random.NextUInt(), 0u);
    EXPECT_FLOAT_EQ(random.Next(), ReferenceUnit(0x42021u));
    EXPECT_EQ(random.NextInt(), 33817344);

    RandomXS floatRange(1u);
    EXPECT_FLOAT_EQ(floatRange.NextFloat(2.0f, 4.0f), 2.0f); // output 1 maps to 0
    EXPECT_FLOAT_EQ(floatRange.NextFloat(2.0f, 4.0f), 2.0f + 2.0f * 6.29425048828125e-05f);
}

TEST_F(RandomXSTest, ZeroSeedWarnsAndUsesTheDefaultSeed)
{
    RandomXS repaired(0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, ZERO_SEED_WARNING), 1);
    EXPECT_EQ(repaired.CurrentState(), RandomXS::DefaultSeed);
    // The replaced seed must give the default sequence itself, not just the same first state.
    RandomXS fresh;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(repaired.NextState(), fresh.NextState());

    // InitState replaces a zero seed in the same way as the constructor and warns again.
    repaired.InitState(0u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, ZERO_SEED_WARNING), 2);
    EXPECT_EQ(repaired.CurrentState(), RandomXS::DefaultSeed);

    log().Clear();
    // This factory replaces zero before constructing, so no warning is logged, as the empty log at
    // the end confirms.
    EXPECT_EQ(RandomXS::GetNewWithZeroCheck(0)->CurrentState(), RandomXS::DefaultSeed);
    EXPECT_EQ(RandomXS::GetNewWithZeroCheck(7)->CurrentState(), 7u);
    EXPECT_EQ(RandomXS::GetNewWithDefaultSeed()->CurrentState(), RandomXS::DefaultSeed);
    // A seed taken from the time cannot be predicted, so only its being non-zero is checked.
    EXPECT_NE(RandomXS::GetNewWithTimeSeed()->CurrentState(), 0u);
    EXPECT_TRUE(log().Messages().empty());
}

TEST_F(RandomXSTest, RangeArgumentErrorsCarryTheirMessagesAndLeaveTheState)
{
    RandomXS random;
    const uint32_t before = random.CurrentState();
    const auto expectMessage = [](auto call, const char* message) {
        try
        {
            call();
            ADD_FAILURE() << "expected ArgumentException " << message;
        }
        catch (const Engine::ArgumentException& exception)
        {
            EXPECT_STREQ(exception.what(), message);
        }
    };
    expectMessage([&] { random.NextInt(-1); }, "max must be positive");
    expectMessage([&] { random.NextInt(5, 4); }, "min must be less than or equal to max");
    expectMessage([&] { random.NextUInt(5u, 4u); }, "min must be less than or equal to max");
    // The arguments are checked before the state steps, so a rejected call does not shift later
    // draws.
    EXPECT_EQ(random.CurrentState(), before);
}

TEST_F(RandomXSTest, EmptyRangesGiveTheirLowerEndAndStillStep)
{
    RandomXS random;
    EXPECT_EQ(random.NextInt(5, 5), 5);
    // An empty range still uses one output, so the number of steps does not depend on the bounds.
    EXPECT_EQ(random.CurrentState(), 0xD12310CDu);
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_EQ(random.CurrentState(), 0xD467C350u);
    // The full int range does not overflow.
    const int32_t wide = random.NextInt(INT32_MIN, INT32_MAX);
    EXPECT_GE(wide, INT32_MIN);
    // The width of this range is 4294967295, which does not fit in a signed 32-bit integer.
    EXPECT_LT(wide, INT32_MAX);
}

TEST(EngineRandomTest, DrawsRepeatFromASeedAndStayInTheirRanges)
{
    EngineRandom first;
    first.InitState(42);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i)
        values.push_back(first.NextFloat(2.0f, 3.0f));
    // All values of the first run are stored before the second source is seeded, so the comparison
    // holds whether or not the two objects share a stream.
    EngineRandom second;
    second.InitState(42);
    for (float value : values)
    {
        EXPECT_EQ(second.NextFloat(2.0f, 3.0f), value);
        EXPECT_GE(value, 2.0f);
        // The float range may include its upper bound, while the integer range below excludes it.
        EXPECT_LE(value, 3.0f);
    }
    for (int i = 0; i < 50; ++i)
    {
        const int32_t k = first.NextInt(3, 6);
        EXPECT_GE(k, 3);
        EXPECT_LT(k, 6);
        const float unit = first.Next();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LE(unit, 1.0f);
    }
}

TEST(StandaloneEngineRandomTest, DrawsOnItsOwnStreamAndLeavesTheGlobalOne)
{
    Engine::Random::InitState(5);
    std::vector<float> globalAlone;
    for (int i = 0; i < 5; ++i)
        globalAlone.push_back(Engine::Random::Value());

    Engine::Random::InitState(7);
    std::vector<float> seededSeven;
    for (int i = 0; i < 5; ++i)
        seededSeven.push_back(Engine::Random::Value());

    // The global stream goes back to seed 5 and is then drawn in turn with the standalone source.
    // Each must match the sequence recorded for its own seed, which fails if either one disturbs
    // the other.
    Engine::Random::InitState(5);
    StandaloneEngineRandom standalone(7);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(standalone.Next(), seededSeven[static_cast<size_t>(i)]);
        EXPECT_EQ(Engine::Random::Value(), globalAlone[static_cast<size_t>(i)]);
    }

    StandaloneEngineRandom unseeded; // seeded from the clock at its first draw
    const Engine::RandomState before = Engine::Random::State();
    unseeded.NextInt(0, 10);
    unseeded.NextBool();
    // The comparison covers the whole global state, so even one stray draw from it would show.
    EXPECT_EQ(Engine::Random::State(), before);
}

TEST(SystemRandomTest, SeededSourcesRepeatAndKeepTheirRanges)
{
    SystemRandom first(123);
    SystemRandom second(123);
    for (int i = 0; i < 50; ++i)
    {
        const float unit = first.Next();
        EXPECT_EQ(second.Next(), unit);
        EXPECT_GE(unit, 0.0f);
        EXPECT_LT(unit, 1.0f);
        const int32_t k = first.NextInt(-3, 3);
        EXPECT_EQ(second.NextInt(-3, 3), k);
        EXPECT_GE(k, -3);
        EXPECT_LT(k, 3);
        EXPECT_EQ(first.NextInt(1), 0);
        // The value is ignored, but the call keeps both sources making the same calls in the same
        // order.
        second.NextInt(1);
    }
    EXPECT_THROW(first.NextInt(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(first.NextInt(2, 1), Engine::ArgumentOutOfRangeException);

    auto shared = std::make_shared<Helpers::Random::StandardRandom>(9);
    SystemRandom overShared(shared);
    // The given generator is kept rather than copied, so its other users share the sequence.
    EXPECT_EQ(overShared.RandomInstance(), shared);
}

} // namespace
} // namespace Vesk::Utils::Tests
