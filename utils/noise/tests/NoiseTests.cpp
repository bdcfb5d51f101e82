/*
 * Checks the noise itself, the two filters over it, the factory and layer that create filters, and
 * the reading of settings from JSON. SamplePoints gives the noise and filter tests a common set of
 * positions, and Field turns a noise into a list of values so that two noises can be compared
 * whole. MakeSettings sets the layer count and strength and leaves the other fields at their
 * defaults, on which several expected values depend. Some filter tests change the settings after
 * building the filter, which works because the filter shares the object.
 */
#include "utils/noise/Noise.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "utils/noise/NoiseFilterFactory.h"
#include "utils/noise/NoiseLayer.h"
#include "utils/noise/RigidNoiseFilter.h"
#include "utils/noise/RigidNoiseSettings.h"
#include "utils/noise/SimpleNoiseFilter.h"
#include "utils/noise/SimpleNoiseSettings.h"

namespace Vesk::NoiseGen
{
namespace
{

using Engine::Vector3;

// A fixed spread of points over several cells, negative coordinates included.
std::vector<Vector3> SamplePoints()
{
    // The loops give 13 x 13 x 7 = 1183 points. The offsets keep them all off the origin, where
    // the noise is 0 and would tell nothing about a seed.
    std::vector<Vector3> points;
    for (int x = -6; x <= 6; ++x)
        for (int y = -6; y <= 6; ++y)
            for (int z = -3; z <= 3; ++z)
                points.emplace_back(x * 0.73f + 0.11f, y * 1.37f - 0.29f, z * 2.11f + 0.05f);
    return points;
}

// The values come in the order of SamplePoints, so comparing two lists compares two noises point
// by point, and one differing value makes them unequal.
std::vector<float> Field(const Noise& noise)
{
    std::vector<float> values;
    for (const Vector3& point : SamplePoints())
        values.push_back(noise.Evaluate(point));
    return values;
}

TEST(Noise, SourceIsAPermutationOfAllBytes)
{
    // After sorting, index i holds i only if each value from 0 to 255 occurs exactly once; a
    // duplicate or a gap shifts an entry.
    std::vector<int32_t> sorted(Noise::Source.begin(), Noise::Source.end());
    std::sort(sorted.begin(), sorted.end());
    for (int32_t i = 0; i < 256; ++i)
        ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
    // Sorting hides the order, so both ends of the unsorted table are pinned as well.
    EXPECT_EQ(Noise::Source.front(), 151);
    EXPECT_EQ(Noise::Source.back(), 180);
}

TEST(Noise, AFixedSeedGivesTheSameField)
{
    // Reference values from an independent implementation of the same formulation.
    struct Case
    {
        int32_t seed;
        Vector3 point;
        float expected;
    };
    const Case cases[] = {
        {0, {0.5f, 0.25f, 0.125f}, 0.34345448f},     {0, {-3.7f, 12.1f, 0.3f}, -0.62940723f},
        {0, {100.25f, -42.5f, 7.75f}, -0.28150636f}, {1234, {0.5f, 0.25f, 0.125f}, 0.30881160f},
        {1234, {-3.7f, 12.1f, 0.3f}, -0.83921069f},  {1234, {100.25f, -42.5f, 7.75f}, -0.70588291f},
        {-7, {-3.7f, 12.1f, 0.3f}, 0.20980404f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Noise(c.seed).Evaluate(c.point), c.expected, 1e-6f) << "seed " << c.seed;
    // Two noises built separately from one seed must agree exactly, without a tolerance.
    EXPECT_EQ(Field(Noise(1234)), Field(Noise(1234)));
}

TEST(Noise, SeedsMatterOnlyThroughTheXorOfTheirBytes)
{
    const std::vector<float> unseeded = Field(Noise());
    EXPECT_EQ(Field(Noise(0)), unseeded);
    // All four bytes are 1, and 1 ^ 1 ^ 1 ^ 1 is 0, so the table stays as it is for seed 0.
    EXPECT_EQ(Field(Noise(0x01010101)), unseeded);
    // Both seeds hold a single byte of 1, in different places, so both XOR to 1.
    EXPECT_EQ(Field(Noise(1)), Field(Noise(256)));
    EXPECT_NE(Field(Noise(1)), unseeded);

    Noise reseeded(1);
    // This fails if Randomize works on the current table and not on Source: XORing with 0 would
    // leave the noise of seed 1 in place.
    reseeded.Randomize(0);
    EXPECT_EQ(Field(reseeded), unseeded);
}

TEST(Noise, StaysWithinOneAndIsZeroAtTheOrigin)
{
    const Noise noise(1234);
    EXPECT_EQ(noise.Evaluate(Vector3()), 0.0f);
    for (float value : Field(noise))
    {
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 1.0f);
    }
    // Coordinates beyond the integer range land far from every corner instead of overflowing.
    EXPECT_EQ(noise.Evaluate({1e30f, -1e30f, 3e38f}), 0.0f);
}

// A settings kind that is neither simple nor rigid, for the case where the factory has no filter
// to give.
class TestNoiseSettings : public ABaseNoiseSettings
{
};

// The default strength of 1 leaves the sum unscaled, so expected values can be worked out from the
// octaves alone.
template <class Settings> Engine::Ptr<Settings> MakeSettings(int32_t layers, float strength = 1.0f)
{
    auto settings = Engine::MakeObject<Settings>();
    settings->NumLayers = layers;
    settings->Strength = strength;
    return settings;
}

TEST(NoiseFilters, ASimpleFilterOfOneLayerMapsTheNoiseToZeroToOne)
{
    auto settings = MakeSettings<SimpleNoiseSettings>(1);
    SimpleNoiseFilter filter(settings, 77);
    const Noise noise(77);
    // Comparing with the noise at the same point relies on default settings that neither move nor
    // stretch the first octave and subtract nothing from it.
    for (const Vector3& point : SamplePoints())
        ASSERT_FLOAT_EQ(filter.Evaluate(point), (noise.Evaluate(point) + 1.0f) / 2.0f);
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 1.0f);

    // The filter reads its settings live.
    settings->Strength = 3.0f;
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 3.0f);
}

TEST(NoiseFilters, TheRigidFilterStaysBetweenZeroAndItsMaximum)
{
    auto settings = MakeSettings<RigidNoiseSettings>(3);
    settings->Center = {0.5f, -1.0f, 2.0f};
    RigidNoiseFilter filter(settings, 5);
    // The amplitudes 1, 0.5 and 0.25 meet the weights 1, 0.8 and 0.64, which gives 1 + 0.4 + 0.16
    // = 1.56.
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 1.0f + 0.5f * 0.8f + 0.25f * 0.64f);
    float highest = 0.0f;
    for (const Vector3& point : SamplePoints())
    {
        const float value = filter.Evaluate(point);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, filter.MaxPossibleValue());
        highest = std::max(highest, value);
    }
    // A filter that returned 0 everywhere would pass the range checks above, so some point has to
    // reach a clear ridge.
    EXPECT_GT(highest, 0.5f);

    // A weight multiplier above 1 keeps the weight at 1: every octave counts in full.
    settings->WeightMultiplier = 4.0f;
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 1.75f);
    settings->MinValue = 0.5f;
    settings->Strength = 2.0f;
    // The minimum is subtracted before the strength applies: (1.75 - 0.5) x 2 = 2.5.
    EXPECT_FLOAT_EQ(filter.MaxPossibleValue(), 2.5f);
}

TEST(NoiseFilters, NoLayersGiveOnlyTheClampedOffset)
{
    // A negative count must behave like zero layers.
    for (int32_t layers : {0, -3})
    {
        auto simple = MakeSettings<SimpleNoiseSettings>(layers, 2.0f);
        auto rigid = MakeSettings<RigidNoiseSettings>(layers, 2.0f);
        // The empty sum is 0, so the result is (0 - -0.5) x 2 = 1 for both kinds, wherever the
        // point lies.
        simple->MinValue = rigid->MinValue = -0.5f;
        SimpleNoiseFilter simpleFilter(simple, 1);
        RigidNoiseFilter rigidFilter(rigid, 1);
        EXPECT_FLOAT_EQ(simpleFilter.Evaluate({1, 2, 3}), 1.0f) << layers;
        EXPECT_FLOAT_EQ(simpleFilter.MaxPossibleValue(), 1.0f) << layers;
        EXPECT_FLOAT_EQ(rigidFilter.Evaluate({1, 2, 3}), 1.0f) << layers;
        EXPECT_FLOAT_EQ(rigidFilter.MaxPossibleValue(), 1.0f) << layers;
        // Now 0 - 0.25 falls below zero and is clamped to 0, so the strength has nothing to scale.
        simple->MinValue = 0.25f;
        EXPECT_EQ(simpleFilter.Evaluate({1, 2, 3}), 0.0f) << layers;
    }
    EXPECT_THROW(SimpleNoiseFilter(nullptr, 0), Engine::ArgumentNullException);
}

TEST(NoiseFilters, TheFactoryMakesTheFilterOfTheSettingsKind)
{
    auto simple = MakeSettings<SimpleNoiseSettings>(1);
    simple->Seed = 42;
    auto rigid = MakeSettings<RigidNoiseSettings>(2);
    EXPECT_NE(std::dynamic_pointer_cast<SimpleNoiseFilter>(NoiseFilterFactory::CreateNoiseFilter(simple)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RigidNoiseFilter>(NoiseFilterFactory::CreateNoiseFilter(rigid)), nullptr);
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(Engine::MakeObject<TestNoiseSettings>()), nullptr);
    EXPECT_EQ(NoiseFilterFactory::CreateNoiseFilter(nullptr), nullptr);

    const Vector3 point{0.3f, 0.7f, -1.1f};
    // With a single simple layer the filter's value can be worked out straight from the noise,
    // which shows which seed was used.
    const float ownSeed = (Noise(42).Evaluate(point) + 1.0f) / 2.0f;
    const float givenSeed = (Noise(9).Evaluate(point) + 1.0f) / 2.0f;
    EXPECT_FLOAT_EQ(NoiseFilterFactory::CreateNoiseFilter(simple)->Evaluate(point), ownSeed);
    // The seed passed in must win over the settings' own 42.
    EXPECT_FLOAT_EQ(NoiseFilterFactory::CreateNoiseFilter(simple, 9)->Evaluate(point), givenSeed);

    NoiseLayer layer;
    EXPECT_EQ(layer.GetNoiseFilter(), nullptr);
    EXPECT_EQ(layer.GetNoiseFilter(9), nullptr);
    layer.NoiseSettings = simple;
    EXPECT_FLOAT_EQ(layer.GetNoiseFilter(9)->Evaluate(point), givenSeed);
}

using NoiseSettingsReadTest = Engine::EngineFixture;

TEST_F(NoiseSettingsReadTest, ReadsTheSettingsAndReportsANegativeLayerCount)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    auto settings = Engine::MakeObject<RigidNoiseSettings>();
    Engine::AssetLoadContext context(database, registry, "noise/Rigid.json", settings);
    context.ReadFieldsOf(*settings, Engine::Json{{"Seed", 7},
                                                 {"Strength", 2.5},
                                                 {"NumLayers", -2},
                                                 {"BaseRoughness", 3},
                                                 {"Roughness", 1.5},
                                                 {"Persistence", 0.25},
                                                 {"Center", {{"x", 1}, {"y", 2}, {"z", 3}}},
                                                 {"MinValue", 0.1},
                                                 {"WeightMultiplier", 0.6}});
    EXPECT_EQ(settings->Seed, 7);
    // The negative count is reported but not corrected: the field keeps -2, and the report counts
    // as non-fatal, so HasErrors stays false.
    EXPECT_EQ(settings->NumLayers, -2);
    EXPECT_FLOAT_EQ(settings->Persistence, 0.25f);
    EXPECT_FLOAT_EQ(settings->Center.z, 3.0f);
    EXPECT_FLOAT_EQ(settings->WeightMultiplier, 0.6f);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'NumLayers' is negative"));
}

} // namespace
} // namespace Vesk::NoiseGen
