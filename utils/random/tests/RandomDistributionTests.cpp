/*
 * Checks the distribution helpers by seeding the shared Engine::Random stream and looking at what
 * they draw from it. Exact tests seed the stream again before a second call, so both calls see the
 * same values; statistical tests average 2000 draws and compare with the known mean. Each test
 * that relies on a particular sequence sets its own seed, because the stream is shared state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/diagnostics/Exceptions.h"
#include "platform/random/Random.h"
#include "utils/random/RandomDistributionExtensions.h"
#include "utils/random/RandomFromDistribution.h"

namespace Vesk::Utils::Tests
{
namespace
{
using Helpers::RandomDistribution;
using Helpers::RandomFromDistribution;
using Level = RandomFromDistribution::ConfidenceLevel_e;
using Direction = RandomFromDistribution::Direction_e;

TEST(RandomDistributionTest, EveryDistributionStaysInsideItsRange)
{
    Engine::Random::InitState(3);
    // Values 0 to 12 are the defined distributions; 13 is the first one rejected in the last test.
    for (int value = 0; value <= 12; ++value)
        for (int i = 0; i < 200; ++i)
        {
            const float drawn =
                Helpers::RandomDistributionExtensions::Evaluate(static_cast<RandomDistribution>(value), 2.0f, 5.0f);
            EXPECT_GE(drawn, 2.0f) << "distribution " << value;
            EXPECT_LE(drawn, 5.0f) << "distribution " << value;
        }
}

TEST(RandomDistributionTest, Normal90UsesTheNinetyFivePercentLevel)
{
    Engine::Random::InitState(17);
    const float evaluated = Helpers::RandomDistributionExtensions::Evaluate(RandomDistribution::Normal90, 0.0f, 10.0f);
    // Going back to seed 17 lets the direct call see the same draws as Evaluate, so the results
    // can be compared exactly.
    Engine::Random::InitState(17);
    EXPECT_EQ(RandomFromDistribution::RandomRangeNormalDistribution(0.0f, 10.0f, Level::_95), evaluated);
    EXPECT_FLOAT_EQ(RandomFromDistribution::confidence_to_z_score[static_cast<size_t>(Level::_95)], 1.959964f);
}

TEST(RandomDistributionTest, NormalRangeAcceptsBoundsInEitherOrder)
{
    Engine::Random::InitState(8);
    const float ordered = RandomFromDistribution::RandomRangeNormalDistribution(0.0f, 10.0f, Level::_80);
    Engine::Random::InitState(8);
    EXPECT_EQ(RandomFromDistribution::RandomRangeNormalDistribution(10.0f, 0.0f, Level::_80), ordered);
    // Equal bounds leave no width, so the result is the bound itself whatever is drawn.
    EXPECT_EQ(RandomFromDistribution::RandomRangeNormalDistribution(4.0f, 4.0f, Level::_80), 4.0f);
}

TEST(RandomDistributionTest, SkewedDrawsLeanTowardTheirSide)
{
    Engine::Random::InitState(1);
    double right = 0.0;
    double left = 0.0;
    for (int i = 0; i < 2000; ++i)
    {
        right += RandomFromDistribution::RandomRangeExponential(0.0f, 1.0f, 2.0f, Direction::Right);
        left += RandomFromDistribution::RandomRangeExponential(0.0f, 1.0f, 2.0f, Direction::Left);
    }
    // One draw has a standard deviation of about 0.19, so the mean of 2000 varies by about 0.004
    // and the 0.03 tolerance is wide.
    EXPECT_NEAR(right / 2000.0, 0.75, 0.03); // density 3x^2 has mean 3/4
    EXPECT_NEAR(left / 2000.0, 0.25, 0.03);

    double linear = 0.0;
    for (int i = 0; i < 2000; ++i)
        linear += RandomFromDistribution::RandomLinear(1.0f);
    EXPECT_NEAR(linear / 2000.0, 2.0 / 3.0, 0.03); // density 2x has mean 2/3
}

TEST(RandomDistributionTest, ChoiceFollowsTheProbabilities)
{
    Engine::Random::InitState(2);
    const std::vector<float> probabilities = {0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 50; ++i)
    {
        const int32_t choice = RandomFromDistribution::RandomChoiceFollowingDistribution(probabilities);
        EXPECT_GE(choice, 0);
        EXPECT_LE(choice, 1); // a draw of exactly 0 lands on the first sum
    }
    // With no probabilities there is no valid index, which is reported as -1.
    EXPECT_EQ(RandomFromDistribution::RandomChoiceFollowingDistribution(std::vector<float>{}), -1);
}

TEST(RandomDistributionTest, UnknownDistributionIsRejected)
{
    try
    {
        Helpers::RandomDistributionExtensions::Evaluate(static_cast<RandomDistribution>(13), 0.0f, 1.0f);
        FAIL() << "expected ArgumentOutOfRangeException";
    }
    catch (const Engine::ArgumentOutOfRangeException& exception)
    {
        EXPECT_EQ(exception.ParamName(), "randomDistribution");
        // The message has to contain the rejected value, here 13.
        EXPECT_NE(std::string(exception.what()).find("13"), std::string::npos);
    }
}

} // namespace
} // namespace Vesk::Utils::Tests
