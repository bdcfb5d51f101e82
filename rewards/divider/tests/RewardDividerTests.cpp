/*
 * Exercises the dividers from a single currency up to a chain loaded from authored JSON. Most
 * tests set the fields of the fixture's divider, divide coins and compare the buckets as a short
 * text. The others check totals where the spread is random, instance identity where buckets
 * already hold something, and exceptions where the arguments are refused.
 */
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
#include "rewards/divider/IntCurrencyDivider.h"
#include "rewards/divider/RewardDivider.h"
#include "rewards/divider/SingleIntCurrencyDivider.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::DividerTests
{
namespace
{

using CurrencyRewards::CurrencyIntRewardInstance;
using CurrencySystem::CurrencyDefinitionInt;

// Shared ground for the tests: the registered reward types, two int currencies, and a
// single-currency divider that starts with default settings in each test. The helpers turn a
// bucket list into text or a sum.
class RewardDividerTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        // A fixed seed makes the random distributions draw the same numbers on every run.
        Engine::Random::InitState(11);
    }

    Engine::Ptr<CurrencyIntRewardInstance> Coins(int32_t amount) const
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(coins, amount);
    }

    // The buckets as "2 2 - 4": the amount of a bucket's currency, "-" for a bucket that received nothing, a multi
    // instance as "[5 coins, 2 gems]".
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
            const auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(bucket);
            // The null check has to come first: both casts also give null for an empty bucket,
            // which would otherwise end up as "?".
            if (!bucket)
                text += "-";
            else if (currency)
                text += std::to_string(currency->Value());
            else if (multi)
            {
                std::string parts;
                for (const auto& part : *multi->Rewards())
                {
                    const auto partCurrency = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(part);
                    // Inside a multi instance the currency's id is written too, since the amount
                    // alone would not tell coins from gems. Parts that are no int currency fall
                    // back to the shared reward description.
                    parts +=
                        (parts.empty() ? "" : ", ") + (partCurrency ? std::to_string(partCurrency->Value()) + " " +
                                                                          partCurrency->CurrencyDefinition()->UniqueID()
                                                                    : Testing::DescribeReward(part));
                }
                text += "[" + parts + "]";
            }
            else
                text += "?";
        }
        return text;
    }

    // Counts only buckets that hold a currency instance directly. Empty buckets and multi
    // instances add nothing, so it suits divisions of one currency into a fresh list.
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

// One row of the table below: the amount and bucket count, the divider settings, and the buckets
// expected in the text form of Describe.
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
    // With more units than buckets the abundance settings decide: 10 coins over 4 buckets give 2 2
    // 2 4 at steepness 1, but 1 2 3 4 at steepness 3. With fewer, the shortage setting decides: 3
    // coins over 5 buckets land in the first, third and last when equidistant, and a single coin
    // goes to the last. In the final row amount and count are equal, so each bucket gets one coin
    // although both settings are random.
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
    // The same divider serves all rows, so each row sets all three fields and depends on nothing
    // left by the one before.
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

// The exact buckets depend on the random draws, so the test holds on to what must be true for any
// draw: the units handed out add up to the amount, with none lost or invented by rounding.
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
        // Three units for 6 buckets is a shortage, so now the shortage distribution decides.
        const auto buckets = divider->DivideToInstances(Coins(3), 6, nullptr);
        EXPECT_EQ(Total(buckets), 3);
        // Only Random leaves out the last bucket. FlatRandom may pick it, so nothing is claimed
        // for it there.
        if (shortage == ShortageDistribution::Random)
        {
            EXPECT_EQ(buckets->back(), nullptr) << "the last bucket takes no unit";
        }
    }
}

// Covers three outcomes in one division. Two coins filled from the left reach the first two of
// three buckets: the first holds a gem and becomes a multi instance, the second holds 5 coins and
// rises to 6, and the third stays empty.
TEST_F(RewardDividerTest, UnitsInOneBucketJoinWhatItHolds)
{
    const auto gemsOfBucket = Engine::MakeObject<CurrencyIntRewardInstance>(gems, 1);
    auto buckets = std::make_shared<RewardBucketList>(RewardBucketList{gemsOfBucket, Coins(5), nullptr});
    divider->m_ShortageDistribution = ShortageDistribution::FillFromLeft;
    // The list passed in is filled in place and handed back, not replaced by a copy.
    ASSERT_EQ(divider->DivideToInstances(Coins(2), 3, buckets), buckets);
    EXPECT_EQ(Describe(buckets), "[1 gems, 1 coins] 6 -");
    // Compares pointers: the gem instance itself moves into the new multi instance, ahead of the
    // added coins.
    EXPECT_EQ((*std::dynamic_pointer_cast<MultiRewardInstance>((*buckets)[0])->Rewards())[0], gemsOfBucket);
}

// Follows a mixed reward through the whole chain, from the reward divider over the int currency
// divider to the single divider. The two coin parts are summed to 10 before the split and give 5
// and 5, the 5 gems give 2 and 3, and the chest is left out because no divider here takes it.
TEST_F(RewardDividerTest, AnIntCurrencyDividerSplitsEveryCurrencyIntoTheSameBuckets)
{
    auto intDivider = Engine::MakeObject<IntCurrencyDivider>();
    intDivider->m_SingleIntCurrencyDivider = divider;
    RewardDivider rewardDivider;
    rewardDivider.m_SingleTypeDividers = {intDivider};
    const auto reward = Testing::MakeMulti(
        {Coins(6), Engine::MakeObject<CurrencyIntRewardInstance>(gems, 5), Testing::Named("chest"), Coins(4)});

    // The refused call comes first and uses the same reward as the successful one, so any mark it
    // left would show in the next check.
    EXPECT_THROW(rewardDivider.DivideToInstances(reward, 0, nullptr), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Testing::DescribeReward(reward), "[?, ?, chest, ?]") << "nothing summed or marked";

    EXPECT_EQ(Describe(rewardDivider.DivideToInstances(reward, 2, nullptr)), "[5 coins, 2 gems] [5 coins, 3 gems]");
    // The three currency parts now carry the mark of a claimed part; the chest, which was not
    // divided, does not.
    EXPECT_EQ(Testing::DescribeReward(reward), "[?*, ?*, chest, ?*]");
}

// Zero, a negative count and a list shorter than the count are each refused. The list of two empty
// buckets for a count of 4 must come back untouched, which shows that the check precedes the first
// write.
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

// Walks one divider through the filter modes. An empty whitelist takes no currency, listing coins
// lets them through, and the same list read as a blacklist refuses them again.
TEST_F(RewardDividerTest, TheCurrencyFilterDecidesWhatIsDivided)
{
    divider->m_FilterMode = SingleIntCurrencyDivider::CurrencyFilterMode::Whitelist;
    // A refused currency returns the list it was given, here null, so no empty buckets are
    // created.
    EXPECT_EQ(divider->DivideToInstances(Coins(10), 2, nullptr), nullptr);
    divider->m_Currencies = {coins};
    EXPECT_EQ(Describe(divider->DivideToInstances(Coins(10), 2, nullptr)), "5 5");
    divider->m_FilterMode = SingleIntCurrencyDivider::CurrencyFilterMode::Blacklist;
    EXPECT_EQ(divider->DivideToInstances(Coins(10), 2, nullptr), nullptr);
}

// Loads a chain of three files, each referring to the next by "$ref", and divides with the result.
// A fourth file with an undefined distribution number has to fail alone, without stopping the
// others.
TEST_F(RewardDividerTest, AuthoredDividersAreReadAndUnknownDistributionsRefused)
{
    // The currency must be in the database before loading, as the whitelist in the first file
    // refers to it by this id.
    ASSERT_TRUE(database->Add(coins, "coins"));
    // The numbers are the stored enum values: 3 is FillFromRight and 1 is Whitelist.
    Write("Coins.json", R"({"$type": "Vesk.Rewards.SingleIntCurrencyDivider", "ShortageDistribution": 3,
        "FilterMode": 1, "Currencies": [{"$ref": "coins"}]})");
    Write("Split.json",
          R"({"$type": "Vesk.Rewards.IntCurrencyDivider", "SingleIntCurrencyDivider": {"$ref": "Coins"}})");
    Write("Divider.json", R"({"$type": "Vesk.Rewards.RewardDivider", "SingleTypeDividers": [{"$ref": "Split"}]})");
    // The abundance distributions end at 2, so 7 lies outside the declared range.
    Write("Unknown.json", R"({"$type": "Vesk.Rewards.SingleIntCurrencyDivider", "AbundanceDistribution": 7})");
    EXPECT_EQ(database->LoadAll(), 3);
    EXPECT_EQ(database->FailedFiles(), std::vector<std::string>{"Unknown.json"});

    const auto authored = database->Get<RewardDivider>("Divider");
    ASSERT_NE(authored, nullptr);
    // Two coins over four buckets, filled from the right, take the last two. This also shows that
    // the references and the whitelist were resolved, since a refused currency would give "null".
    EXPECT_EQ(Describe(authored->DivideToInstances(Coins(2), 4, nullptr)), "- - 1 1");
}

} // namespace
} // namespace Vesk::Rewards::DividerTests
