/*
 * Pins down how currency reward definitions turn their settings into instances, how those
 * instances compare, copy and accept new amounts, and which authored JSON is refused. The fixture
 * makes its currencies in code and seeds the random generator, while the reading test writes asset
 * files and loads them through the database. Roll is the shared path for the fixed-currency random
 * definitions: it creates rewards repeatedly and checks type and currency before handing back the
 * values.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/RewardsModule.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/RandomCurrencyRewardDefinition.h"
#include "rewards/currency/RandomMultiCurrencyRewardDefinition.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::CurrencyRewards::DefinitionTests
{
namespace
{

using CurrencySystem::CurrencyAmount;
using CurrencySystem::CurrencyDefinitionDouble;
using CurrencySystem::CurrencyDefinitionInt;
using CurrencyTesting::MakeCurrency;
using Interface::IRewardInstance;

// Coins (whole) and dust (fractional) made in code; authored currencies are loaded by the reading test.
class CurrencyRewardDefinitionTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The reading test looks up its "$type" names in this same global registry, so the reward
        // types have to be registered before it runs.
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        // The analytics IDs differ from the unique IDs, so the analytics rows further down show
        // which of the two was used.
        coins->SetAnalyticsID("coins_a");
        dust->SetAnalyticsID("dust_a");
        // A fixed seed makes every run draw the same sequence, so the checks on spread and ratio
        // cannot fail by chance from one run to the next.
        Engine::Random::InitState(7);
    }

    // The values of `rolls` instances of the definition, each checked to be a T instance of `currency`.
    template <class TInstance, class TValue>
    std::vector<TValue> Roll(Interface::IRewardDefinition& definition, const Engine::Ptr<void>& currency, int rolls)
    {
        std::vector<TValue> values;
        for (int roll = 0; roll < rolls; ++roll)
        {
            auto instance = std::dynamic_pointer_cast<TInstance>(definition.CreateReward(false));
            EXPECT_NE(instance, nullptr);
            // An EXPECT only records the failure and ASSERT cannot be used in a function that
            // returns a value, so the loop is left here before the null instance is dereferenced.
            if (!instance)
                break;
            // Compared as untyped addresses because the helper serves both whole and fractional
            // currencies; what matters is that it is the same object, not an equal one.
            EXPECT_EQ(static_cast<const void*>(instance->CurrencyDefinition().get()), currency.get());
            values.push_back(instance->Value());
        }
        return values;
    }

    Engine::Ptr<CurrencyDefinitionInt> coins = MakeCurrency<CurrencyDefinitionInt>("coins");
    // A second whole-number currency, for changing an instance's currency while its number type
    // stays the same.
    Engine::Ptr<CurrencyDefinitionInt> gems = MakeCurrency<CurrencyDefinitionInt>("gems");
    Engine::Ptr<CurrencyDefinitionDouble> dust = MakeCurrency<CurrencyDefinitionDouble>("dust");
};

TEST_F(CurrencyRewardDefinitionTest, RandomAmountsAreWholeRollsTimesTheFactorOrExactFractions)
{
    // The factor multiplies the finished roll, not the range: rolls of 2, 3 and 4 become 20, 30
    // and 40, and a value such as 25 must not appear. Comparing sets over 300 rolls also shows
    // that both ends of the range are reachable.
    RandomCurrencyIntRewardDefinition factored(coins, 2, 4);
    factored.Factor = 10;
    const auto values = Roll<CurrencyIntRewardInstance, int32_t>(factored, coins, 300);
    EXPECT_EQ(std::set<int32_t>(values.begin(), values.end()), (std::set<int32_t>{20, 30, 40}));
    EXPECT_EQ(factored.GetMin(), 20);
    EXPECT_EQ(factored.GetMax(), 40);
    // The amount used for comparing definitions comes from the unscaled minimum, 2, although
    // GetMin reports 2 * 10 = 20.
    auto shown = std::dynamic_pointer_cast<CurrencySystem::ICurrencyAmount<int32_t>>(factored.CompareCurrencyAmount());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Value(), 2) << "the factor is not applied to the amount that stands for the definition";

    const RandomCurrencyIntRewardDefinition exact(coins, 7);
    EXPECT_EQ(exact.Min, 7);
    EXPECT_EQ(exact.Max, 7);
    EXPECT_EQ(exact.Factor, 1);

    // Equal bounds leave nothing to chance, so exact comparison of doubles works here: the roll is
    // 1.5, and 1.5 * 2.0 = 3.0 once the factor is set.
    RandomCurrencyDoubleRewardDefinition fraction(dust, 1.5, 1.5);
    EXPECT_EQ((Roll<CurrencyDoubleRewardInstance, double>(fraction, dust, 3)), (std::vector<double>{1.5, 1.5, 1.5}));
    fraction.Factor = 2.0;
    EXPECT_EQ((Roll<CurrencyDoubleRewardInstance, double>(fraction, dust, 1)), std::vector<double>{3.0});
    EXPECT_EQ(fraction.GetMax(), 3.0);
}

TEST_F(CurrencyRewardDefinitionTest, WeightedCurrencyPicksFollowTheWeightsAndNeedAUsableCurrency)
{
    auto entries = std::make_shared<RandomMultiCurrencyRewardDefinition::WeightedDefinitionList>(
        RandomMultiCurrencyRewardDefinition::WeightedDefinitionList{{coins, 1.0f}, {dust, 3.0f}});
    // The range of 3 to 7 is ignored at first, because the amount mode is still One; every pick in
    // the loop below is worth 1.
    RandomMultiCurrencyRewardDefinition weighted(entries, 3, 7);
    EXPECT_EQ(weighted.CurrencyDefinitions, entries) << "the list object is kept";
    std::map<std::string, int> picks;
    for (int roll = 0; roll < 800; ++roll)
    {
        const auto instance = std::dynamic_pointer_cast<ICurrencyRewardInstance>(weighted.CreateReward(false));
        ASSERT_NE(instance, nullptr);
        ++picks[instance->CurrencyDefinition()->UniqueID()];
        EXPECT_EQ(instance->CurrencyAmount()->GetValue<double>(), 1.0) << "RandomAmountMode One gives 1";
        // The instance type has to follow the picked currency: dust gives a double instance and
        // coins give an int one.
        const bool fractional = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(instance) != nullptr;
        EXPECT_EQ(fractional, instance->CurrencyDefinition() == dust);
    }
    // Weights 1 and 3 over 800 rolls predict about 200 coins and 600 dust, a ratio of 3. The
    // bounds of 2 and 4 leave room for the spread of the draw.
    EXPECT_GT(picks["dust"], 2 * picks["coins"]);
    EXPECT_LT(picks["dust"], 4 * picks["coins"]);

    // Linear mode brings Min and Max into play, so setting both to one value fixes the amount.
    // Zero still yields an instance, while -2 yields null without throwing.
    weighted.RandomAmountMode = RandomAmountMode::Linear;
    weighted.Min = weighted.Max = 0;
    ASSERT_NE(std::dynamic_pointer_cast<ICurrencyRewardInstance>(weighted.GetRewardInstance()), nullptr)
        << "an amount of 0 still makes an instance";
    weighted.Min = weighted.Max = -2;
    EXPECT_EQ(weighted.GetRewardInstance(), nullptr);

    // A null list and an empty one must behave alike: the pick falls back to the default entry,
    // which has no currency, and the roll throws instead of returning null.
    for (auto list : {Engine::Ptr<RandomMultiCurrencyRewardDefinition::WeightedDefinitionList>(),
                      std::make_shared<RandomMultiCurrencyRewardDefinition::WeightedDefinitionList>()})
    {
        RandomMultiCurrencyRewardDefinition none(list);
        try
        {
            none.GetRewardInstance();
            ADD_FAILURE() << "a pick without a currency makes no reward";
        }
        catch (const Engine::ArgumentOutOfRangeException& error)
        {
            EXPECT_EQ(error.ParamName(), "pickedDefinition");
        }
    }
}

TEST_F(CurrencyRewardDefinitionTest, InstancesCompareByValueAndCopyTheirClaimAndPendingUpdate)
{
    struct Case
    {
        const char* name;
        Engine::Ptr<IRewardInstance> other;
        bool equal;
    };
    const auto thirty = Engine::MakeObject<CurrencyIntRewardInstance>(coins, 30);
    // Only the first case matches in both currency and value. The fractional case holds the same
    // number, 30, so it is the currency that makes it unequal, and the last one is no currency
    // reward at all.
    const std::vector<Case> cases = {
        {"same currency and value", Engine::MakeObject<CurrencyIntRewardInstance>(coins, 30), true},
        {"another value", Engine::MakeObject<CurrencyIntRewardInstance>(coins, 31), false},
        {"a fractional amount", Engine::MakeObject<CurrencyDoubleRewardInstance>(dust, 30.0), false},
        {"no currency reward", Testing::Named("chest"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thirty->RewardEquals(dynamic_cast<const Comparing::IRewardComparable*>(c.other.get())), c.equal)
            << c.name;
    EXPECT_TRUE(log().ContainsFragment("Attempted to compare incompatible currencies!"));

    // The pending update is compared by pointer below: the copy is a new instance but shares the
    // same update object, along with the claim state and the value.
    auto pending = std::make_shared<CurrencySystem::CurrencyPocketChangeEntry<int32_t>>();
    thirty->SetIsClaimed(true);
    thirty->SetUpdateCurrencyDisplayValue(pending);
    const auto copy = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(thirty->GetCopy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, thirty);
    EXPECT_TRUE(copy->IsClaimed());
    EXPECT_EQ(copy->UpdateCurrencyDisplayValue(), pending);
    EXPECT_EQ(copy->Value(), 30);

    auto handedOut = std::dynamic_pointer_cast<CurrencySystem::ICurrencyAmount<int32_t>>(thirty->CurrencyAmount());
    handedOut->SetValue(99);
    EXPECT_EQ(thirty->Value(), 30) << "amounts handed out are copies";
    // A double amount offered to an int instance is logged and dropped whole, so neither the
    // currency nor the value changes. The gems amount after it has the right number type and
    // replaces both.
    thirty->SetCurrencyAmount(CurrencyAmount<>::CreateNew<double>(dust, 2.5));
    EXPECT_TRUE(log().ContainsFragment("Cannot assign currency amount of type"));
    EXPECT_EQ(thirty->CurrencyDefinition(), coins);
    EXPECT_EQ(thirty->Value(), 30);
    thirty->SetCurrencyAmount(CurrencyAmount<>::CreateNew<int32_t>(gems, 4));
    EXPECT_EQ(thirty->CurrencyDefinition(), gems) << "the setter can change the currency";
    EXPECT_EQ(thirty->Value(), 4);

    std::vector<AnalyticsRewardData> rows;
    CurrencyIntRewardInstance(coins, 5).PopulateAnalyticsRewardData(rows);
    CurrencyDoubleRewardInstance(dust, 12.9).PopulateAnalyticsRewardData(rows);
    CurrencyDoubleRewardInstance(dust, -3.7).PopulateAnalyticsRewardData(rows);
    // Fractional amounts are cut towards zero for analytics: 12.9 becomes 12 and -3.7 becomes -3,
    // where rounding down would give -4.
    EXPECT_EQ(rows, (std::vector<AnalyticsRewardData>{{"coins_a", 5}, {"dust_a", 12}, {"dust_a", -3}}));
}

TEST_F(CurrencyRewardDefinitionTest, AuthoredDefinitionsReadTheirCurrencyAndRefuseOneOfTheOtherNumberType)
{
    Write("Coins.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-coins",
                             "_UniqueID": "coins"})");
    Write("Dust.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionDouble", "guid": "g-dust",
                            "_UniqueID": "dust"})");
    // Both files must be written before this call, since the "$ref" values below name the guids of
    // the loaded assets.
    database->LoadAll();
    // Each call gets a fresh context, so the error count covers that one definition alone. The
    // JSON is wrapped in a "_Drop" field because ReadPolymorphic reads a named field of an object.
    const auto read = [this](const std::string& json, int& errors) {
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Chest.json", nullptr);
        Engine::Ptr<Interface::IRewardDefinition> definition;
        context.ReadPolymorphic(Engine::ParseJson(R"({"_Drop": )" + json + "}"), "_Drop", definition);
        errors = context.ErrorCount();
        return definition;
    };

    int errors = 0;
    auto fixed = read(R"({"$type": "Vesk.Rewards.CurrencyRewards.CurrencyIntRewardDefinition",
                          "_currencyDefinition": {"$ref": "g-coins"}, "_value": 25})",
                      errors);
    EXPECT_EQ(errors, 0);
    ASSERT_NE(fixed, nullptr);
    auto granted = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(fixed->CreateReward(false));
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(granted->CurrencyDefinition()->UniqueID(), "coins");
    EXPECT_EQ(granted->Value(), 25);

    auto ranged = std::dynamic_pointer_cast<RandomCurrencyDoubleRewardDefinition>(
        read(R"({"$type": "Vesk.Rewards.CurrencyRewards.RandomCurrencyDoubleRewardDefinition",
                 "_currencyDefinition": {"$ref": "g-dust"}, "Min": 0.5, "Max": 0.75, "Factor": 4})",
             errors));
    EXPECT_EQ(errors, 0);
    ASSERT_NE(ranged, nullptr);
    // The authored factor scales both ends: 0.5 * 4 = 2.0 and 0.75 * 4 = 3.0, all exact in binary,
    // so no tolerance is needed.
    EXPECT_EQ(ranged->GetMin(), 2.0);
    EXPECT_EQ(ranged->GetMax(), 3.0);

    auto weighted = std::dynamic_pointer_cast<RandomMultiCurrencyRewardDefinition>(
        read(R"({"$type": "Vesk.Rewards.CurrencyRewards.RandomMultiCurrencyRewardDefinition",
                 "CurrencyDefinitions": [{"CurrencyDefinition": {"$ref": "g-coins"}, "_weight": 2}]})",
             errors));
    EXPECT_EQ(errors, 0);
    ASSERT_NE(weighted, nullptr);
    ASSERT_EQ(weighted->CurrencyDefinitions->size(), 1u);
    EXPECT_EQ((*weighted->CurrencyDefinitions)[0].CurrencyDefinition->UniqueID(), "coins");
    EXPECT_EQ((*weighted->CurrencyDefinitions)[0].Weight(), 2.0f);

    struct Refused
    {
        const char* json;
        const char* fragment;
    };
    // One case per kind of refusal: a fractional currency in a whole-number definition, a random
    // mode outside the accepted values, and a weighted entry that has a weight but no currency.
    const std::vector<Refused> refused = {
        {R"({"$type": "Vesk.Rewards.CurrencyRewards.CurrencyIntRewardDefinition",
             "_currencyDefinition": {"$ref": "g-dust"}, "_value": 3})",
         "which is not a currency of whole amounts"},
        {R"({"$type": "Vesk.Rewards.CurrencyRewards.RandomCurrencyIntRewardDefinition",
             "_currencyDefinition": {"$ref": "g-coins"}, "_randomMode": 9})",
         "_randomMode"},
        {R"({"$type": "Vesk.Rewards.CurrencyRewards.RandomMultiCurrencyRewardDefinition",
             "CurrencyDefinitions": [{"_weight": 1}]})",
         "names no whole-number or fractional currency"},
    };
    for (const Refused& c : refused)
    {
        // Cleared for each case, so a message left by the one before cannot satisfy the checks on
        // the file name and the fragment.
        log().Clear();
        read(c.json, errors);
        EXPECT_GT(errors, 0) << c.json;
        EXPECT_TRUE(log().ContainsFragment("Chest.json")) << c.json;
        EXPECT_TRUE(log().ContainsFragment(c.fragment)) << c.json;
    }
}

} // namespace
} // namespace Vesk::Rewards::CurrencyRewards::DefinitionTests
