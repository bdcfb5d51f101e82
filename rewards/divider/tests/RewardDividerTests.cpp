#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/ContentFixture.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/random/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/RewardsModule.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/divider/SingleIntCurrencyDivider.h"

namespace Vesk::Rewards::DividerTests
{
namespace
{

using CurrencyRewards::CurrencyIntRewardInstance;
using CurrencySystem::CurrencyDefinitionInt;

class RewardDividerTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        Engine::Random::InitState(11);
    }

    Engine::Ptr<CurrencyIntRewardInstance> Coins(int32_t amount) const
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(coins, amount);
    }

    // The buckets as "2 2 - 4": a coin amount per bucket, "-" for one that received nothing.
    static std::string Describe(const Engine::Ptr<RewardBucketList>& buckets)
    {
        if (!buckets)
            return "null";
        std::string text;
        for (const auto& bucket : *buckets)
        {
            if (!text.empty())
                text += " ";
            const auto currency = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(bucket);
            text += !bucket ? "-" : (currency ? std::to_string(currency->Value()) : "?");
        }
        return text;
    }

    static int64_t Total(const Engine::Ptr<RewardBucketList>& buckets)
    {
        int64_t total = 0;
        for (const auto& bucket : *buckets)
            if (const auto currency = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(bucket))
                total += currency->Value();
        return total;
    }

    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("coins");
    Engine::Ptr<CurrencyDefinitionInt> gems = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("gems");
    Engine::Ptr<SingleIntCurrencyDivider> divider = Engine::MakeObject<SingleIntCurrencyDivider>();
};

struct DivisionCase
{
    int32_t Amount;
    int32_t Count;
    AbundanceDistribution Abundance;
    float Steepness;
    ShortageDistribution Shortage;
    std::string Expected;
};

TEST_F(RewardDividerTest, AmountsAreSpreadByTheirDistribution)
{
    using enum AbundanceDistribution;
    const std::vector<DivisionCase> cases = {
        {10, 4, Linear, 1.0f, ShortageDistribution::Equidistant, "2 2 2 4"},
        {10, 4, Linear, 3.0f, ShortageDistribution::Equidistant, "1 2 3 4"},
        // The rounded shares pass the amount: the excess comes off the end.
        {11, 4, Linear, 0.0f, ShortageDistribution::Equidistant, "6 4 1 -"},
        {3, 5, Linear, 1.0f, ShortageDistribution::Equidistant, "1 - 1 - 1"},
        {3, 5, Linear, 1.0f, ShortageDistribution::FillFromLeft, "1 1 1 - -"},
        {3, 5, Linear, 1.0f, ShortageDistribution::FillFromRight, "- - 1 1 1"},
        {1, 4, Linear, 1.0f, ShortageDistribution::Equidistant, "- - - 1"},
        {4, 4, Random, 1.0f, ShortageDistribution::Random, "1 1 1 1"},
    };
    for (const DivisionCase& division : cases)
    {
        divider->m_AbundanceDistribution = division.Abundance;
        divider->m_Steepness = division.Steepness;
        divider->m_ShortageDistribution = division.Shortage;
        EXPECT_EQ(Describe(divider->DivideToInstances(Coins(division.Amount), division.Count, nullptr)),
                  division.Expected)
            << division.Amount << " into " << division.Count << " at steepness " << division.Steepness;
    }
}

TEST_F(RewardDividerTest, RandomDistributionsHandOutExactlyTheAmount)
{
    divider->m_Steepness = 0.2f;
    for (const auto abundance :
         {AbundanceDistribution::Random, AbundanceDistribution::LinearWithRandom, AbundanceDistribution::Linear})
        for (int32_t amount : {7, 23, 101})
        {
            divider->m_AbundanceDistribution = abundance;
            EXPECT_EQ(Total(divider->DivideToInstances(Coins(amount), 6, nullptr)), amount) << amount;
        }
    for (const auto shortage : {ShortageDistribution::Random, ShortageDistribution::FlatRandom})
    {
        divider->m_ShortageDistribution = shortage;
        const auto buckets = divider->DivideToInstances(Coins(3), 6, nullptr);
        EXPECT_EQ(Total(buckets), 3);
        if (shortage == ShortageDistribution::Random)
        {
            EXPECT_EQ(buckets->back(), nullptr) << "the last bucket takes no unit";
        }
    }
}

TEST_F(RewardDividerTest, UnitsInOneBucketJoinWhatItHolds)
{
    auto buckets = std::make_shared<RewardBucketList>(RewardBucketList{nullptr, Coins(5), nullptr});
    divider->m_ShortageDistribution = ShortageDistribution::FillFromLeft;
    const auto gemsOfBucket = Engine::MakeObject<CurrencyIntRewardInstance>(gems, 1);
    (*buckets)[0] = gemsOfBucket;
    ASSERT_EQ(divider->DivideToInstances(Coins(2), 3, buckets), buckets);
    EXPECT_EQ(Describe(buckets).substr(2), "6 -");
    const auto joined = std::dynamic_pointer_cast<MultiRewardInstance>((*buckets)[0]);
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->Rewards()->size(), 2u);
    EXPECT_EQ((*joined->Rewards())[0], gemsOfBucket);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyIntRewardInstance>((*joined->Rewards())[1])->Value(), 1);
}

TEST_F(RewardDividerTest, ACountBelowOneOrAShortListIsRefusedBeforeAnythingIsWritten)
{
    EXPECT_THROW(divider->DivideToInstances(Coins(10), 0, nullptr), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(divider->DivideToInstances(Coins(10), -2, nullptr), Engine::ArgumentOutOfRangeException);
    auto shortList = std::make_shared<RewardBucketList>(2);
    EXPECT_THROW(divider->DivideToInstances(Coins(10), 4, shortList), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Describe(shortList), "- -");
    // Still usable afterwards.
    EXPECT_EQ(Describe(divider->DivideToInstances(Coins(2), 2, nullptr)), "1 1");
}

TEST_F(RewardDividerTest, TheCurrencyFilterDecidesWhatIsDivided)
{
    divider->m_FilterMode = SingleIntCurrencyDivider::CurrencyFilterMode::Whitelist;
    EXPECT_EQ(divider->DivideToInstances(Coins(10), 2, nullptr), nullptr);
    divider->m_Currencies = {coins};
    EXPECT_EQ(Describe(divider->DivideToInstances(Coins(10), 2, nullptr)), "5 5");
    divider->m_FilterMode = SingleIntCurrencyDivider::CurrencyFilterMode::Blacklist;
    EXPECT_EQ(divider->DivideToInstances(Coins(10), 2, nullptr), nullptr);
}

} // namespace
} // namespace Vesk::Rewards::DividerTests
