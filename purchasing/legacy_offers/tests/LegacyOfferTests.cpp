/*
 * Tests the older offers from choice to save data: which offer covers a currency need, how the
 * manager searches its generators, how instances wrap and copy rewards, and how offers go to and
 * from JSON. The tests share a fixture that creates a game, registers the purchasing types and
 * makes two currencies. The save tests install a global data source before they serialize and take
 * it away at the end, because it is set through static functions and would reach other tests. The
 * authoring test writes JSON files first and then loads them through an asset database.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/legacy_offers/ABasicOfferGenerator.h"
#include "purchasing/legacy_offers/AIAPOfferGenerator.h"
#include "purchasing/legacy_offers/AVirtualCurrencyOfferGenerator.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferInstance.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/core/ARewardInstance.h"
#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Offers::LegacyOfferTests
{
namespace
{
using namespace Definitions;
using namespace Generators;
using CurrencySystem::CurrencyAmount;
using CurrencySystem::CurrencyDefinitionInt;
using Rewards::CurrencyRewards::CurrencyIntRewardDefinition;
using AmountPtr = Engine::Ptr<CurrencySystem::ICurrencyAmount<>>;

class LegacyOfferTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Purchasing::RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
    }

    // An amount to be covered, in coins unless another currency is given.
    AmountPtr Need(int32_t value, const Engine::Ptr<CurrencyDefinitionInt>& currency = nullptr) const
    {
        return CurrencyAmount<>::CreateNew<int32_t>(currency ? currency : coins, value);
    }
    // A store offer that rewards a plain amount of one currency, coins by default.
    Engine::Ptr<IAPOfferDefinition> StoreOffer(const std::string& id, int32_t amount,
                                               const Engine::Ptr<CurrencyDefinitionInt>& currency = nullptr) const
    {
        auto offer = Engine::MakeObject<IAPOfferDefinition>(id);
        offer->SetRewardDefinition(
            Engine::MakeObject<CurrencyIntRewardDefinition>(currency ? currency : coins, amount));
        return offer;
    }
    // An exchange offer at a fixed price of 5 gems, so a test chooses just the id and the coins it
    // pays out.
    Engine::Ptr<VirtualCurrencyOfferDefinition> ExchangeOffer(const std::string& id, int32_t amount) const
    {
        return Engine::MakeObject<VirtualCurrencyOfferDefinition>(
            id, CurrencyAmount<>::CreateNew<int32_t>(gems, 5),
            Engine::MakeObject<CurrencyIntRewardDefinition>(coins, amount));
    }
    Engine::Ptr<IAPOfferGenerator> StoreGenerator(std::vector<Engine::Ptr<IAPOfferDefinition>> offers) const
    {
        auto generator = Engine::MakeObject<IAPOfferGenerator>();
        generator->realCurrencyOffers = std::move(offers);
        return generator;
    }
    // Gives the amount an offer rewards in one currency, or -1 when the offer is null, is not an
    // AOfferDefinition or rewards nothing in that currency. A failed lookup thus shows up as a
    // wrong number and not as a null access.
    static int32_t RewardOf(const Engine::Ptr<IOfferDefinition>& offer, const Engine::Ptr<CurrencyDefinitionInt>& coin)
    {
        AmountPtr amount;
        const auto record = std::dynamic_pointer_cast<AOfferDefinition>(offer);
        return record && record->TryGetRewardWithDefinition(coin, amount) ? amount->GetValue<int32_t>() : -1;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees another's currencies.
    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("coins");
    Engine::Ptr<CurrencyDefinitionInt> gems = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("gems");
};

TEST_F(LegacyOfferTest, TheClosestOfferIsTheSmallestThatCoversTheNeedElseTheLargest)
{
    // The gems offer has the highest number, 500, so a choice that ignored the currency would pick
    // it for the need of 500 below.
    const auto generator = StoreGenerator(
        {StoreOffer("small", 50), StoreOffer("gemsOnly", 500, gems), StoreOffer("mid", 120), StoreOffer("big", 300)});
    struct Case
    {
        int32_t need;
        const char* chosen;
    };
    // The coin offers pay 50, 120 and 300. A need of 100 takes 120, the smallest that covers it;
    // 500 is beyond them all and falls back to 300; 30 takes 50; and 120 is met exactly, so an
    // equal amount counts as covering.
    for (const Case& c : {Case{100, "mid"}, Case{500, "big"}, Case{30, "small"}, Case{120, "mid"}})
        EXPECT_EQ(generator->GetClosestOfferForCurrency(Need(c.need))->OfferID(), c.chosen) << c.need;

    // Between offers of the same amount, the earlier in the list is chosen.
    const auto twins = StoreGenerator({StoreOffer("first", 120), StoreOffer("second", 120)});
    EXPECT_EQ(twins->GetClosestOfferForCurrency(Need(100))->OfferID(), "first");
    // The fallback to the largest offer stays within the currency asked for: with no offer that
    // pays coins the result is null.
    EXPECT_EQ(StoreGenerator({StoreOffer("gemsOnly", 500, gems)})->GetClosestOfferForCurrency(Need(10)), nullptr);
}

TEST_F(LegacyOfferTest, LookupsTakeTheEarlierGeneratorAndTheStoreOfferOfABasicOne)
{
    // The id "pack" is in both lists of this generator, worth 10 coins as a store offer and 20 as
    // an exchange offer, so the amount tells which list answered.
    auto basic = Engine::MakeObject<BasicOfferGenerator>();
    basic->realCurrencyOffers = {StoreOffer("pack", 10)};
    basic->SetOffers({ExchangeOffer("pack", 20), ExchangeOffer("swap", 30)});
    auto manager = Engine::GameObject::Create("Offers")->AddComponent<BaseOfferManager>();
    // Two generators have a "starter", worth 1 and 2 coins, so the order of this list decides
    // which one is found.
    manager->m_OfferGenerators = {StoreGenerator({StoreOffer("starter", 1)}), basic,
                                  StoreGenerator({StoreOffer("starter", 2)})};

    EXPECT_EQ(RewardOf(manager->GetOffer("starter"), coins), 1) << "the earlier generator's";
    EXPECT_EQ(RewardOf(manager->GetOffer("pack"), coins), 10) << "the store offer of a basic generator";
    EXPECT_EQ(RewardOf(manager->GetRealCurrencyOffer("starter"), coins), 1);
    EXPECT_EQ(RewardOf(manager->GetVirtualCurrencyOffer("swap"), coins), 30);
    // This id belongs to store offers alone, and the lookup for exchange offers must not hand one
    // of those out.
    EXPECT_EQ(manager->GetVirtualCurrencyOffer("starter"), nullptr);
    EXPECT_EQ(manager->GetOffer("none"), nullptr);
    EXPECT_EQ(manager->GetOfferGenerator<BasicOfferGenerator>(), basic);
    // A generator is found by its type and not by what it holds: the basic one has exchange offers
    // but does not count as this type.
    EXPECT_EQ(manager->GetOfferGenerator<VirtualCurrencyOfferGenerator>(), nullptr);
    // The test does nothing to register the manager as a service; adding the component was enough.
    EXPECT_EQ(GameTests::AGame::Service<IOfferManager>(), manager);

    // Checks the helper itself, since the expectations above rest on it: 50 for the currency the
    // offer pays, -1 for the other.
    EXPECT_EQ(RewardOf(StoreOffer("fifty", 50), coins), 50);
    EXPECT_EQ(RewardOf(StoreOffer("fifty", 50), gems), -1);
}

TEST_F(LegacyOfferTest, TheManagerPicksAcrossCurrencyGeneratorsAndOpensTheWindowWithWhatItFound)
{
    auto windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
    // Asserted, because the window checks below mean nothing without a loaded window manager.
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    std::vector<Engine::Ptr<IOfferDefinition>> shown;
    auto window = Engine::MakeObject<View::WindowDefinition>();
    window->SetUniqueID("SingleOffer");
    window->SetPrefab(Engine::Prefab::FromFiller("SingleOffer", [](const Engine::Ptr<Engine::GameObject>& root) {
        // The controller takes the same list type that the listener below reads from the window's
        // context.
        root->AddComponent<View::WindowController<std::vector<Engine::Ptr<IOfferDefinition>>>>();
    }));
    windows->WindowEventSignal().AddListener(
        [&shown](View::WindowEventType type, const Engine::Ptr<View::WindowDetail>& detail) {
            // The offers are taken from the context as the window opens, so the list stays empty
            // as long as no window does.
            if (type == View::WindowEventType::Opening)
                detail->Context().TryGet(shown);
        });
    auto manager = Engine::GameObject::Create("Offers")->AddComponent<BaseOfferManager>();
    manager->_singleOfferWindow = window;
    // Each generator holds a single offer, so the choice has to be made across generators. A need
    // of 100 passes over the 80 of the first and takes 150, while 60 is already covered by 80.
    manager->m_CurrencyOfferGenerators = {StoreGenerator({StoreOffer("eighty", 80)}),
                                          StoreGenerator({StoreOffer("hundredFifty", 150)})};
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(100))->OfferID(), "hundredFifty");
    EXPECT_EQ(manager->TryGetCurrencyOffer(Need(60))->OfferID(), "eighty");

    // A need that no offer pays and an empty list of needs are both refused, and neither may open
    // the window.
    EXPECT_FALSE(manager->DisplayOffer({Need(5, gems)}));
    EXPECT_FALSE(manager->DisplayOffer({}));
    EXPECT_FALSE(windows->IsWindowOpened(window));
    // A need without an offer does not end the search: 5 gems finds nothing, 100 coins finds the
    // offer of 150, and the window gets that one alone.
    EXPECT_TRUE(manager->DisplayOffer({Need(5, gems), Need(100)}));
    Step(3);
    EXPECT_TRUE(windows->IsWindowOpened(window));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->OfferID(), "hundredFifty");
    EXPECT_FALSE(manager->ShowClaimWindow(nullptr)) << "no claim window";
}

TEST_F(LegacyOfferTest, InstancesWrapTheirRewardAndCopyDeeplyOnlyWhenAsked)
{
    // A bundle is used in place of a single reward, so that the copy checks can look one level
    // below the wrapped reward.
    auto multi = Engine::MakeObject<Rewards::MultiRewardDefinition>();
    multi->RewardDefinitions = std::make_shared<Rewards::RewardDefinitionList>(
        Rewards::RewardDefinitionList{Engine::MakeObject<CurrencyIntRewardDefinition>(coins, 7)});
    // The reward of 0 coins is replaced by the bundle on the next line; the helper is used here
    // for its price of 5 gems.
    auto offer = ExchangeOffer("swap", 0);
    offer->SetRewardDefinition(multi);
    // An offer can be used like a reward definition: creating its reward gives an offer instance,
    // which the cast confirms.
    const auto instance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(offer->CreateReward(false));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->OfferID(), "swap");
    EXPECT_EQ(instance->GetPrice()->GetValue<int32_t>(), 5);
    EXPECT_TRUE(offer->IsValid());

    instance->SetIsClaimed(true);
    EXPECT_TRUE(instance->RewardInstance()->IsClaimed()) << "the offer's flag is its reward's";
    // Finds the first reward in the wrapped bundle, or null when the wrapped reward is no bundle
    // or its list is missing or empty.
    const auto leafOf = [](const Engine::Ptr<OfferInstance>& offerInstance) {
        const auto inner =
            std::dynamic_pointer_cast<Rewards::Interface::IMultiRewardInstance>(offerInstance->RewardInstance());
        return inner && inner->Rewards() && !inner->Rewards()->empty() ? inner->Rewards()->front() : nullptr;
    };
    // The checks on the inner reward need it to be claimed as well, so the state is set on the
    // bundle through the utility.
    Rewards::RewardUtils::SetClaimedState(instance->RewardInstance(), true);
    for (const bool deep : {false, true})
    {
        const auto copy = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(instance->GetCopy(deep));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsClaimed()) << deep;
        // Equality here means being the same object, so even a fresh copy is not equal to its
        // original.
        EXPECT_FALSE(copy->RewardEquals(instance.get()));
        // Compares the pointers and not the amounts: they must match for the shallow copy and
        // differ for the deep one.
        EXPECT_EQ(copy->Price == instance->Price, !deep) << "a deep copy has its own price";
        ASSERT_NE(leafOf(copy), nullptr);
        EXPECT_TRUE(leafOf(copy)->IsClaimed()) << deep;
    }
    // Unclaims the rewards of a deep copy and raises its price from 5 to 99. The original must
    // keep its claimed inner reward and its 5, which would fail if the two shared either object.
    const auto deepCopy = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(instance->GetCopy(true));
    Rewards::RewardUtils::SetClaimedState(deepCopy->RewardInstance(), false);
    deepCopy->Price->SetValue(99);
    EXPECT_TRUE(leafOf(instance)->IsClaimed()) << "changing a deep copy leaves its original";
    EXPECT_EQ(instance->Price->Value(), 5);

    // Without a reward definition the trying call fails and leaves null, while the plain call on a
    // store offer still gives an instance, with a null reward. An exchange offer returns null from
    // the plain call instead.
    Engine::Ptr<OfferInstance> none;
    EXPECT_FALSE(Engine::MakeObject<IAPOfferDefinition>("bare")->TryCreateOfferInstance(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Engine::MakeObject<IAPOfferDefinition>("bare")->CreateOfferInstance(true)->RewardInstance(), nullptr);
}

/// A saved reward of some coins.
class SavedCoins final : public Rewards::ARewardInstance
{
public:
    Engine::Ptr<Rewards::Interface::IRewardInstance> GetCopy(bool) const override
    {
        auto copy = Engine::MakeObject<SavedCoins>();
        copy->Amount = Amount;
        return copy;
    }
    static void DescribeJson(Serialization::JsonDescription<SavedCoins>& json)
    {
        // The base class is not described, so a claimed flag is not part of the saved text.
        json.Member("Amount", &SavedCoins::Amount);
    }
    int32_t Amount = 0;
};

/// Global data that is loaded and translates nothing.
class LoadedGlobalData final : public Saving::IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Saving::IConverterProvider>> ConverterProviders() const override { return {}; }
};

/// Save data holding one reward.
class SavedOffer final
{
public:
    static void DescribeJson(Serialization::JsonDescription<SavedOffer>& json)
    {
        json.Member("Reward", &SavedOffer::Reward);
    }
    // Held through the interface, so the saved text has to carry a "$type" for reading to know
    // which class to make.
    Engine::Ptr<Rewards::Interface::IRewardInstance> Reward;
};

TEST_F(LegacyOfferTest, AnOfferInstanceIsSavedUnderItsJsonNamesAndReadBack)
{
    // The types have to be in the registry before the serializer meets them. The name attribute
    // supplies the short "$type" seen in the expected text, and the contract supplies the members.
    Engine::TypeRegistry::Global()
        .Register<SavedCoins>("Tests.SavedCoins")
        .Interface<Rewards::Interface::IRewardInstance>()
        .Factory()
        .Attribute(Serialization::JsonTypeNameAttribute("SavedCoins"))
        .Attribute(Serialization::JsonContractAttribute::Of<SavedCoins>());
    Engine::TypeRegistry::Global()
        .Register<SavedOffer>("Tests.SavedOffer")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<SavedOffer>());
    // Cleared before the new data source is set, so that no serializer from earlier use is carried
    // into this test.
    Saving::AJsonDataStorage::ClearJsonSerializer();
    Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<LoadedGlobalData>());
    auto coinsReward = Engine::MakeObject<SavedCoins>();
    coinsReward->Amount = 7;
    auto save = std::make_shared<SavedOffer>();
    save->Reward = Engine::MakeObject<OfferInstance>("pack", coinsReward);
    const std::string text = Saving::JsonDataStorageUtils::Serialize(save);
    // The whole text is compared, which pins the type names, the member names and their order. A
    // change to any of them is a change to the save format.
    EXPECT_EQ(text, R"({"Reward":{"$type":"OfferInstance","ID":"pack","rewInst":{"$type":"SavedCoins","Amount":7}}})");
    const auto back = Saving::JsonDataStorageUtils::Deserialize<Engine::Ptr<SavedOffer>>(text);
    const auto offer = std::dynamic_pointer_cast<OfferInstance>(back->Reward);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->OfferID(), "pack");
    // Asserted before the amount is read, so a reward of the wrong type ends the test and is not
    // dereferenced as null.
    ASSERT_NE(std::dynamic_pointer_cast<SavedCoins>(offer->RewardInstance()), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<SavedCoins>(offer->RewardInstance())->Amount, 7);
    // Undoes the setup, so later tests meet neither this data source nor a serializer made with
    // it.
    Saving::AJsonDataStorage::SetGlobalDataSource(nullptr);
    Saving::AJsonDataStorage::ClearJsonSerializer();
}

/// Global data that is loaded and translates currencies by their save IDs.
class CurrencyGlobalData final : public Saving::IGlobalDataSource
{
public:
    explicit CurrencyGlobalData(Engine::Ptr<CurrencySystem::CurrencyDefinitionsTranslator> translator)
        : Translator(std::move(translator))
    {
    }
    bool IsGlobalDataLoaded() const override { return true; }
    // The translator is itself the converter provider, so it is handed out directly.
    std::vector<std::shared_ptr<const Saving::IConverterProvider>> ConverterProviders() const override
    {
        return {Translator};
    }
    Engine::Ptr<CurrencySystem::CurrencyDefinitionsTranslator> Translator;
};

TEST_F(LegacyOfferTest, AnExchangeOfferInstanceIsSavedWithItsPriceAndItsCurrencyRewardsAndReadBack)
{
    using Rewards::CurrencyRewards::CurrencyIntRewardInstance;
    auto translator = Engine::MakeObject<CurrencySystem::CurrencyDefinitionsTranslator>();
    // Both currencies have to be known here: they are written as their ids, and reading looks the
    // ids up to get back the same definition objects.
    translator->SetDefinitions({coins, gems});
    // Registered here as well, so this test does not depend on the other save test having run
    // first.
    Engine::TypeRegistry::Global()
        .Register<SavedOffer>("Tests.SavedOffer")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<SavedOffer>());
    Saving::AJsonDataStorage::ClearJsonSerializer();
    Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<CurrencyGlobalData>(translator));

    // The two rewards differ in currency, amount and claimed flag, so a lost or swapped field
    // shows up after reading.
    auto bundle = Engine::MakeObject<Rewards::MultiRewardInstance>();
    bundle->AddReward(Engine::MakeObject<CurrencyIntRewardInstance>(coins, 50));
    auto claimed = Engine::MakeObject<CurrencyIntRewardInstance>(gems, 2);
    claimed->SetIsClaimed(true);
    bundle->AddReward(claimed);
    auto save = std::make_shared<SavedOffer>();
    save->Reward = Engine::MakeObject<VirtualCurrencyOfferInstance>(
        "swap", bundle, Engine::MakeObject<CurrencyAmount<int32_t>>(gems, 5));
    const std::string text = Saving::JsonDataStorageUtils::Serialize(save);
    EXPECT_NE(text.find(R"("ID":"swap")"), std::string::npos) << text;

    // The currency stands in the text as its plain id, with the amount beside it.
    EXPECT_NE(text.find(R"("Price":{"_currencyDefinition":"gems","_value":5})"), std::string::npos) << text;

    const auto back = Saving::JsonDataStorageUtils::Deserialize<Engine::Ptr<SavedOffer>>(text);
    // Allows for a null result, so a failed read ends at the assertion below, which prints the
    // text.
    const auto offer = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(back ? back->Reward : nullptr);
    ASSERT_NE(offer, nullptr) << text;
    EXPECT_EQ(offer->OfferID(), "swap");
    ASSERT_NE(offer->Price, nullptr) << "the price is kept";
    EXPECT_EQ(offer->Price->CurrencyDefinition(), gems);
    EXPECT_EQ(offer->Price->Value(), 5);
    const auto multi = std::dynamic_pointer_cast<Rewards::MultiRewardInstance>(offer->RewardInstance());
    ASSERT_NE(multi, nullptr) << text;
    ASSERT_EQ(multi->Rewards()->size(), 2u);
    struct Expected
    {
        Engine::Ptr<CurrencyDefinitionInt> currency;
        int32_t value;
        bool claimed;
    };
    // Listed in the order the rewards were added, as the loop compares them by index.
    const Expected expected[] = {{coins, 50, false}, {gems, 2, true}};
    for (size_t index = 0; index < 2; ++index)
    {
        const auto reward = std::dynamic_pointer_cast<CurrencyIntRewardInstance>((*multi->Rewards())[index]);
        ASSERT_NE(reward, nullptr) << index;
        EXPECT_EQ(reward->CurrencyDefinition(), expected[index].currency) << index;
        EXPECT_EQ(reward->Value(), expected[index].value) << index;
        EXPECT_EQ(reward->IsClaimed(), expected[index].claimed) << index;
    }

    // A reward of a type no longer known is reported and left out; an unknown currency is reported; the rest loads.
    std::string damaged = text;
    // Replaces the first match alone. The bundle is written in the order it was filled, so the 50
    // coins lose their type and the 2 gems keep theirs. Without a match the replace call would
    // throw, so the test cannot go on with undamaged text.
    damaged.replace(damaged.find("Vesk.Rewards.CurrencyRewards.CurrencyIntRewardInstance"),
                    std::string("Vesk.Rewards.CurrencyRewards.CurrencyIntRewardInstance").size(), "Gone.Reward");
    // The first mention of gems as a currency becomes "rubies", an id the translator was not
    // given. The amounts are left alone, so the checks that follow look at values and not at
    // currencies.
    damaged.replace(damaged.find(R"("_currencyDefinition":"gems")"),
                    std::string(R"("_currencyDefinition":"gems")").size(), R"("_currencyDefinition":"rubies")");
    const auto partly = Saving::JsonDataStorageUtils::Deserialize<Engine::Ptr<SavedOffer>>(damaged);
    const auto kept = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(partly ? partly->Reward : nullptr);
    ASSERT_NE(kept, nullptr) << damaged;
    const auto keptBundle = std::dynamic_pointer_cast<Rewards::MultiRewardInstance>(kept->RewardInstance());
    ASSERT_NE(keptBundle, nullptr);
    // The reward of the unknown type is removed from the list and leaves no null entry behind, so
    // one reward remains, the one worth 2.
    ASSERT_EQ(keptBundle->Rewards()->size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyIntRewardInstance>(keptBundle->Rewards()->front())->Value(), 2);
    ASSERT_NE(kept->Price, nullptr);
    EXPECT_EQ(kept->Price->Value(), 5);
    // Counts the logged errors that contain a text. Comparing the count with 1 also catches a
    // problem that is reported twice.
    const auto errorsWith = [this](const char* fragment) {
        const auto errors = log().Messages(Engine::LogLevel::Error);
        return std::count_if(errors.begin(), errors.end(), [fragment](const std::string& error) {
            return error.find(fragment) != std::string::npos;
        });
    };
    EXPECT_EQ(errorsWith("Gone.Reward"), 1);
    EXPECT_EQ(errorsWith("'rubies' not found"), 1);

    // The data source holds this test's translator and, through it, the currencies, so it must not
    // stay in place after the test.
    Saving::AJsonDataStorage::SetGlobalDataSource(nullptr);
    Saving::AJsonDataStorage::ClearJsonSerializer();
}

// Adds an asset database over a content folder that the test fills itself.
class LegacyOfferAuthoringTest : public LegacyOfferTest
{
protected:
    void SetUp() override
    {
        LegacyOfferTest::SetUp();
        // The database is merely pointed at the folder here. Files are read by LoadAll, so a test
        // can write them first.
        database = std::make_unique<Engine::AssetDatabase>(dataFolder() / "content");
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the database goes before the fixture it was
        // built on.
        database->Clear();
        database.reset();
        LegacyOfferTest::TearDown();
    }
    // Writes a file under the content folder and makes the directories it needs. The stream is a
    // temporary, so it is closed at the end of its statement and the file is complete before
    // loading starts.
    void Write(const std::string& path, const std::string& text) const
    {
        const auto full = dataFolder() / "content" / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(LegacyOfferAuthoringTest, GeneratorsReadTheirOffersAndLeaveOutOnesWithoutAnID)
{
    Write("Coins.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-coins",
        "_UniqueID": "coins"})");
    // One store offer is complete and pays 50 coins, the second has a type but no id, and the
    // exchange offer gives 3 coins for 40. The "$ref" entries name the guid of the currency file
    // above.
    Write("Offers.json", R"({"$type": "Vesk.Offers.Generators.BasicOfferGenerator", "guid": "g-offers",
      "realCurrencyOffers": [
        {"$type": "Vesk.Offers.Definitions.IAPOfferDefinition", "ID": "pack",
         "RewDef": {"$type": "Vesk.Rewards.CurrencyRewards.CurrencyIntRewardDefinition",
                    "_currencyDefinition": {"$ref": "g-coins"}, "_value": 50}},
        {"$type": "Vesk.Offers.Definitions.IAPOfferDefinition"}],
      "virtualCurrencyOffers": [
        {"$type": "Vesk.Offers.Definitions.VirtualCurrencyOfferDefinition", "ID": "swap",
         "Price": {"_currencyDefinition": {"$ref": "g-coins"}, "_value": 40},
         "RewDef": {"$type": "Vesk.Rewards.CurrencyRewards.CurrencyIntRewardDefinition",
                    "_currencyDefinition": {"$ref": "g-coins"}, "_value": 3}}]})");
    // Loaded once both files exist, since the offers refer to the currency in the other one.
    database->LoadAll();

    const auto generator = database->Get<BasicOfferGenerator>("g-offers");
    ASSERT_NE(generator, nullptr);
    // The loaded offers refer to this definition and not to the fixture's own coins, so the
    // amounts are looked up with it.
    const auto authoredCoins = database->Get<CurrencyDefinitionInt>("g-coins");
    ASSERT_EQ(generator->realCurrencyOffers.size(), 1u) << "the offer without an id is left out";
    EXPECT_EQ(RewardOf(generator->GetOffer("pack"), authoredCoins), 50);
    // The index counts from zero in the authored list, so [1] is the second entry, even though the
    // resulting list has just one.
    EXPECT_TRUE(log().ContainsFragment("realCurrencyOffers[1].ID")) << "the error names the entry";
    // The same lookup that found the store offer also finds this one, and the cast confirms that
    // it is an exchange offer.
    const auto swap = std::dynamic_pointer_cast<VirtualCurrencyOfferDefinition>(generator->GetOffer("swap"));
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->GetPrice()->CurrencyDefinition(), authoredCoins);
    EXPECT_EQ(swap->GetPrice()->GetValue<int32_t>(), 40);
    // Price and reward are in the same currency, so the different amounts, 40 and 3, show that
    // they were not mixed up.
    EXPECT_EQ(RewardOf(swap, authoredCoins), 3);
}

} // namespace
} // namespace Vesk::Offers::LegacyOfferTests
