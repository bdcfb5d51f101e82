#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/IntVariable.h"
#include "meta/cardbundles/TieredBundles.h"
#include "meta/testing/OffersTestSupport.h"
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
        bundle->m_TierControlVariable = tier;
        for (int32_t index : {1, 5, 10})
        {
            auto preset = Engine::MakeObject<Vesk::Rewards::Generators::CurrencyRewardPreset>();
            preset->SetCurrency(coins);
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
    const std::vector<Case> cases = {{0, nullptr},    {1, records[0]},  {4, records[0]}, {5, records[1]},
                                     {9, records[1]}, {10, records[2]}, {99, records[2]}};
    for (const auto& [value, expected] : cases)
    {
        tier->SetValue(value);
        Engine::Ptr<RangeIndexBundleRecord> record;
        EXPECT_EQ(bundle->TryGetCurrentRecord(record), expected != nullptr) << value;
        EXPECT_EQ(record, expected) << value;
    }
}

TEST_F(TieredBundleTest, APresetWithoutARecordForTheTierGivesAnEmptyMultiRewardAndSucceeds)
{
    tier->SetValue(0);
    auto preset = Engine::MakeObject<TieredBundleRewardPreset>();
    preset->SetGenerator(bundle);
    preset->m_Amount = 3;
    Vesk::Rewards::Generators::ARewardPreset::RewardPtr reward;
    ASSERT_TRUE(preset->TryGenerateReward(reward, false, nullptr));
    const auto multi = std::dynamic_pointer_cast<Vesk::Rewards::Interface::IMultiRewardInstance>(reward);
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(multi->Rewards()->empty());
}

} // namespace
} // namespace Cogfront::TieredBundleTests
