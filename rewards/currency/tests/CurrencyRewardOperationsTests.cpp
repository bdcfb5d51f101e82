/*
 * Exercises the helpers that flatten, sum, scale, search and filter currency rewards inside reward
 * trees. Most checks compare a tree's text from Describe, so one string covers order, nesting and
 * amounts together. Pointer comparisons are added where it matters whether a helper returned a
 * copy or the caller's own instance, since some helpers work on copies and others change the tree
 * in place.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/ACurrencyPocket.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/testing/EngineFixture.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/CurrencyRewardFilter.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::CurrencyRewards::OperationTests
{
namespace
{

using namespace CurrencyRewardsExtensionMethods;
using CurrencySystem::CurrencyChange;
using CurrencySystem::CurrencyDefinitionDouble;
using CurrencySystem::CurrencyDefinitionInt;
using CurrencySystem::CurrencyPocketChangeEntry;
using CurrencyTesting::MakeCurrency;
using Interface::IRewardInstance;
using Testing::MakeMulti;
using Testing::Named;

// A reward tree as text: "15 coins" for a currency instance, a named reward by its name, "Empty", "[a, b]".
std::string Describe(const Engine::Ptr<IRewardInstance>& reward)
{
    // Currency instances are tested first and nested rewards recurse; whatever is left goes to the
    // shared describer. A multi reward whose list is null prints as "[]", the same as an empty
    // one.
    if (const auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward))
        return currencyReward->CurrencyAmount()->GetFormattedValue(false) + " " +
               currencyReward->CurrencyDefinition()->UniqueID();
    if (const auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(reward))
    {
        std::string text = "[";
        for (size_t i = 0; multi->Rewards() && i < multi->Rewards()->size(); ++i)
            text += (i > 0 ? ", " : "") + Describe((*multi->Rewards())[i]);
        return text + "]";
    }
    return Testing::DescribeReward(reward);
}

// Wraps the list in a multi reward, so a plain list prints in the same brackets as a tree.
std::string Describe(const RewardInstanceList& rewards) { return Describe(MakeMulti(rewards)); }

class CurrencyRewardOperationsTest : public Engine::EngineFixture
{
protected:
    Engine::Ptr<CurrencyIntRewardInstance> Coins(int32_t amount) const
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(coins, amount);
    }
    Engine::Ptr<CurrencyIntRewardInstance> Gems(int32_t amount) const
    {
        return Engine::MakeObject<CurrencyIntRewardInstance>(gems, amount);
    }

    Engine::Ptr<CurrencyDefinitionInt> coins = MakeCurrency<CurrencyDefinitionInt>("coins");
    Engine::Ptr<CurrencyDefinitionInt> gems = MakeCurrency<CurrencyDefinitionInt>("gems");
    Engine::Ptr<CurrencyDefinitionDouble> dust = MakeCurrency<CurrencyDefinitionDouble>("dust");
};

TEST_F(CurrencyRewardOperationsTest, FlatteningSumsEachCurrencyIntoItsFirstPlaceOnACopy)
{
    // The nested 5 coins join the first 10 in the leading place, and the chest moves up to the top
    // level between coins and gems.
    const auto tree = MakeMulti({Coins(10), MakeMulti({Coins(5), Named("chest")}), Gems(2)});
    EXPECT_EQ(Describe(FlattenAndSimplifyCurrencies(tree)), "[15 coins, chest, 2 gems]");
    EXPECT_EQ(Describe(tree), "[10 coins, [5 coins, chest], 2 gems]") << "the caller's tree is not changed";

    const auto single = Coins(3);
    const auto flattenedSingle = FlattenAndSimplifyCurrencies(single);
    EXPECT_EQ(Describe(flattenedSingle), "3 coins");
    EXPECT_NE(flattenedSingle, single) << "a copy";
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(FlattenAndSimplifyCurrencies(MakeMulti({}))), nullptr);

    // Summing in place keeps the first coins entry and removes the later ones: 1 + 3 + 4 = 8, with
    // the gems' order unchanged.
    RewardInstanceList flat{Coins(1), Gems(2), Coins(3), Coins(4)};
    SumUpCurrencyRewardInstances(&flat);
    EXPECT_EQ(Describe(flat), "[8 coins, 2 gems]");

    const auto first = Coins(10);
    const auto owned = MakeMulti({first, Coins(5)});
    // Unlike the flattening above, this works on the caller's own instances. The second entry
    // still reads 5 although that amount is now inside the 15, and both it and the tree end up
    // claimed.
    const auto summed = ExtractAndSumUpCurrencyInstances(owned, true, nullptr);
    ASSERT_EQ(summed->size(), 1u);
    EXPECT_EQ((*summed)[0], first) << "the tree's first instance itself, changed in place";
    EXPECT_EQ(Describe(owned), "[15 coins, 5 coins]");
    EXPECT_TRUE(owned->IsClaimed() && (*owned->Rewards())[1]->IsClaimed());
}

TEST_F(CurrencyRewardOperationsTest, SummingJoinsPendingUpdatesOfOneNumberTypeOnTheTargetsPocket)
{
    const auto thirty = Coins(30);
    const auto twenty = Coins(20);
    // Each change holds a delta and the balance after it: 100 + 30 = 130, then 130 + 20 = 150.
    // Joined, the deltas add up to 50 while the balance is the later 150, not a sum.
    thirty->SetUpdateCurrencyDisplayValue(
        std::make_shared<CurrencyPocketChangeEntry<int32_t>>(CurrencyChange<int32_t>(30, 130), nullptr));
    twenty->SetUpdateCurrencyDisplayValue(
        std::make_shared<CurrencyPocketChangeEntry<int32_t>>(CurrencyChange<int32_t>(20, 150), nullptr));
    // Keeps the old entry alive to show that joining makes a new one: this one must still say 30
    // afterwards.
    const auto before = thirty->UpdateCurrencyDisplayValue();
    ASSERT_TRUE(TrySumUp(*thirty, *twenty));
    EXPECT_EQ(thirty->Value(), 50);
    const auto* joined =
        dynamic_cast<const CurrencyPocketChangeEntry<int32_t>*>(thirty->UpdateCurrencyDisplayValue().get());
    ASSERT_NE(joined, nullptr);
    EXPECT_TRUE(joined->IsValid());
    EXPECT_EQ(joined->CurrencyChange.ChangeDelta, 50);
    EXPECT_EQ(joined->CurrencyChange.CurrentValue, 150);
    EXPECT_EQ(dynamic_cast<const CurrencyPocketChangeEntry<int32_t>*>(before.get())->CurrencyChange.ChangeDelta, 30)
        << "a copy sharing the old update keeps it";
    // Another currency is refused, and a refused sum leaves the target's value as it was.
    EXPECT_FALSE(TrySumUp(*thirty, *Gems(1)));
    EXPECT_EQ(thirty->Value(), 50);

    const auto target = MakeMulti({});
    // The zero amount is dropped on the way in. The later 2 gems then merge into the 3 already
    // there instead of adding a second entry.
    SimplifyAndAdd(target, MakeMulti({Coins(0), Named("chest"), Gems(3)}));
    EXPECT_EQ(Describe(target), "[chest, 3 gems]");
    SimplifyAndAdd(target, MakeMulti({Gems(2)}));
    EXPECT_EQ(Describe(target), "[chest, 5 gems]");
}

TEST_F(CurrencyRewardOperationsTest, MultiplyingRoundsWholeAmountsHalfToEvenAndEntersNestedRewardsOnlyWhenAsked)
{
    for (const bool nested : {false, true})
    {
        // 7 * 0.5 = 3.5 rounds to 4. The inner 4 coins become 2 only when nested rewards are
        // included.
        const auto halved = MakeMulti({Coins(7), MakeMulti({Coins(4)})});
        MultiplyCurrencies(halved, 0.5f, nested);
        EXPECT_EQ(Describe(halved), nested ? "[4 coins, [2 coins]]" : "[4 coins, [4 coins]]");
    }

    // 5 * 0.5 = 2.5 rounds to 2, the even neighbour, where rounding half up would give 3. The
    // predicate spares the gems, and the fractional dust is not rounded at all.
    const auto mixed = MakeMulti({Coins(5), Gems(5), Engine::MakeObject<CurrencyDoubleRewardInstance>(dust, 0.75)});
    MultiplyCurrencies(mixed, 0.5f, true, [this](const auto& currency) { return currency != gems; });
    EXPECT_EQ(Describe(mixed), "[2 coins, 5 gems, 0.375 dust]");
}

TEST_F(CurrencyRewardOperationsTest, FindingMakingAndFilteringCurrencyRewards)
{
    const auto firstCoins = Coins(1);
    const auto tree = MakeMulti({Named("chest"), MakeMulti({firstCoins, Gems(2)}), Coins(3)});
    // The search goes into nested rewards in order, so the inner coins are found before the 3
    // coins that follow at the top level.
    EXPECT_EQ(ExtractCurrencyRewardInstance(tree, coins), firstCoins);
    EXPECT_TRUE(ContainsCurrency(tree, gems));
    EXPECT_FALSE(ContainsCurrency(tree, dust));
    EXPECT_FALSE(ContainsCurrency(tree, nullptr));
    // The currency is in the tree, but its instances hold whole amounts, so asking for a double
    // instance finds nothing.
    Engine::Ptr<CurrencyRewardInstance<double>> fractional;
    EXPECT_FALSE(TryExtractCurrencyRewardInstance<double>(tree, coins, fractional));
    // Two coins instances times two listed entries make 4; a duplicate in the list is not merged.
    EXPECT_EQ(ExtractSpecificCurrencyRewards(tree, {coins, coins}, nullptr)->size(), 4u) << "once per listed entry";
    // Coins count twice here, since definitions are gathered per instance: coins, gems, coins.
    // With no currency in the tree the result is null, not an empty list.
    EXPECT_EQ(ExtractCurrencyDefinitions(tree, nullptr)->size(), 3u);
    EXPECT_EQ(ExtractCurrencyDefinitions(Named("chest"), nullptr), nullptr);

    EXPECT_EQ(Describe(CreateCurrencyRewardInstance(coins, 250)), "250 coins");
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(CreateCurrencyRewardInstance(dust, 250)),
              nullptr);
    EXPECT_EQ(CreateCurrencyRewardInstance(nullptr, 250), nullptr);

    const std::vector<Engine::Ptr<ICurrencyRewardDefinition>> none;
    EXPECT_EQ(ToRewardInstanceAppend(none, MakeMulti({})), nullptr);
    // A chance of 0 cannot succeed, so the second definition's outcome is certain without seeding
    // the generator.
    const std::vector<Engine::Ptr<ICurrencyRewardDefinition>> two{
        Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 4),
        Engine::MakeObject<CurrencyIntRewardDefinition>(gems, 1, RandomMode::PercentChance, 0.0f)};
    EXPECT_EQ(Describe(ToRewardInstance(two)), "[4 coins, Empty]") << "a failed chance test gives an empty instance";
    const RewardInstanceList listed{Engine::MakeObject<EmptyRewardInstance>(), Coins(1),
                                    Engine::MakeObject<EmptyRewardInstance>()};
    EXPECT_EQ(Describe(FilterOutEmptyRewards(listed)), "[1 coins]");

    CurrencyRewardFilter filter;
    const auto gemReward = Gems(1);
    for (const auto type : {Utils::ListFilterType::Whitelist, Utils::ListFilterType::Blacklist})
    {
        filter.filterType = type;
        // The filter object is reused for both modes, so the gems entry from the previous turn has
        // to go before the empty-list check. An empty whitelist admits nothing and an empty
        // blacklist admits any currency.
        filter.currencyDefinitions.clear();
        EXPECT_EQ(filter.Evaluate(gemReward), type == Utils::ListFilterType::Blacklist) << "empty list";
        filter.currencyDefinitions = {gems};
        EXPECT_EQ(filter.Evaluate(gemReward), type == Utils::ListFilterType::Whitelist);
        // A reward that is no currency is rejected in both modes, even by a blacklist that does
        // not name it.
        EXPECT_FALSE(filter.Evaluate(Named("chest")));
    }
}

} // namespace
} // namespace Vesk::Rewards::CurrencyRewards::OperationTests
