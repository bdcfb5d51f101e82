/*
 * Tests how a tier picks a record, what the preset returns when no record fits, and how the bundle
 * without a tier loads and refuses to generate. The first two tests use the fixture's in-memory
 * bundle and steer it through the shared tier variable; the last writes a JSON asset and loads it
 * through the asset database.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/IntVariable.h"
#include "meta/cardbundles/TieredBundles.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/generators/CurrencyRewardPreset.h"

namespace Cogfront::TieredBundleTests
{
namespace
{

/// A bundle over the records of indexes 1, 5 and 10, its tier in a variable.
class TieredBundleTest : public Testing::OffersFixture
{
protected:
    void SetUp() override
    {
        OffersFixture::SetUp();
        // Bundle and test share this variable, so a test changes the tier with tier->SetValue and
        // leaves the bundle alone.
        bundle->m_TierControlVariable = tier;
        for (int32_t index : {1, 5, 10})
        {
            auto preset = Engine::MakeObject<Vesk::Rewards::Generators::CurrencyRewardPreset>();
            preset->SetCurrency(coins);
            // The amount equals the index, which gives the three records different rewards: 1, 5
            // and 10 coins.
            preset->SetAmount(index);
            bundle->Records().push_back(Engine::MakeObject<RangeIndexBundleRecord>(index, preset));
        }
    }

    Engine::Ptr<Vesk::DataStructures::Variables::IntVariable> tier =
        Engine::MakeObject<Vesk::DataStructures::Variables::IntVariable>();
    Engine::Ptr<TieredBundleDefinition> bundle = Engine::MakeObject<TieredBundleDefinition>();
};

TEST_F(TieredBundleTest, TheTierChoosesTheRecordOfTheHighestIndexNotAboveIt)
{
    const auto& records = bundle->Records();
    struct Case
    {
        int32_t tier;
        Engine::Ptr<RangeIndexBundleRecord> expected;
    };
    // The values sit on and around the edges: 0 is below the first index and finds nothing, 4 and
    // 9 are one short of the next record, and 99 shows that the last record has no upper end.
    const std::vector<Case> cases = {{0, nullptr},    {1, records[0]},  {4, records[0]}, {5, records[1]},
                                     {9, records[1]}, {10, records[2]}, {99, records[2]}};
    for (const auto& [value, expected] : cases)
    {
        tier->SetValue(value);
        // Declared inside the loop so that a record found for an earlier tier can't stand in for
        // the current one.
        Engine::Ptr<RangeIndexBundleRecord> record;
        EXPECT_EQ(bundle->TryGetCurrentRecord(record), expected != nullptr) << value;
        EXPECT_EQ(record, expected) << value;
    }
}

TEST_F(TieredBundleTest, APresetWithoutARecordForTheTierGivesAnEmptyMultiRewardAndSucceeds)
{
    // Tier 0 is below the lowest index, 1, so all three rounds of the preset come back without a
    // reward.
    tier->SetValue(0);
    auto preset = Engine::MakeObject<TieredBundleRewardPreset>();
    preset->SetGenerator(bundle);
    preset->m_Amount = 3;
    Vesk::Rewards::Generators::ARewardPreset::RewardPtr reward;
    ASSERT_TRUE(preset->TryGenerateReward(reward, false, nullptr));
    // The cast tells the empty container apart from both a null and a bare single reward.
    const auto multi = std::dynamic_pointer_cast<Vesk::Rewards::Interface::IMultiRewardInstance>(reward);
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(multi->Rewards()->empty());
}

TEST_F(TieredBundleTest, TheBundleWithoutATierReadsItsRecordsAndBoundsButCannotGenerate)
{
    const auto folder = dataFolder() / "bundles";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadAll reads it.
    std::ofstream(folder / "Untiered.json") << R"({"$type": "Cogfront.TieredBundle", "guid": "g-untiered",
        "_minIndex": 2, "_maxIndex": 8, "_Records": [{"_Index": 3,
        "_Preset": {"$type": "Vesk.Rewards.Generators.CurrencyRewardPreset", "_Amount": 4}}]})";
    Engine::AssetDatabase bundles(folder);
    bundles.LoadAll();
    const auto untiered = bundles.Get<TieredBundle>("g-untiered");
    ASSERT_NE(untiered, nullptr);
    // Both bounds default to 0, so 2 and 8 can only have come from the file.
    EXPECT_EQ(untiered->MinIndex(), 2);
    EXPECT_EQ(untiered->MaxIndex(), 8);
    ASSERT_EQ(untiered->Records().size(), 1u);
    EXPECT_EQ(untiered->Records()[0]->Cards(), 3);
    Vesk::Rewards::Generators::ARewardGenerator::RewardPtr reward;
    EXPECT_THROW(untiered->TryGenerateReward(reward, false, nullptr), Engine::NotImplementedException);
    // The inherited entry point must let the exception through as well, not turn it into a failed
    // result.
    EXPECT_THROW(untiered->GenerateReward(false, nullptr), Engine::NotImplementedException);
}

} // namespace
} // namespace Cogfront::TieredBundleTests
