/*
 * Drives the purchase display, the purchase and offer buttons and the restore button against a
 * scripted store, and reads the outcome from their texts, button state and events. The fixture
 * installs the store, the catalog and the game services, but leaves the manager to Load and the
 * store start to StartStore, so a test can look at a display before, between and after those
 * stages. StartStore uses the manager that Load creates, so Load has to come first. Tests call
 * Step between an action and the checks on its outcome.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/diagnostics/Log.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/ui/Text.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/IAPOfferPurchaseButton.h"
#include "purchasing/iap/RestorePurchasesButton.h"
#include "purchasing/legacy_offers/AIAPOfferGenerator.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "purchasing/testing/IAPTestDoubles.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::Purchasing::DisplayTests
{
namespace
{
using namespace Engine::Purchasing;
using namespace Vesk::Purchasing::Testing;
using Display::IAPPurchaseDisplay;
using Display::Buttons::IAPOfferPurchaseButton;
using Display::Buttons::IAPPurchaseButton;
using GameTests::AGame;
using GameState = Vesk::GameServices::IGameServicesManager::State;
using Texts = std::vector<std::string>;

/// Counts the rewards it is given.
class CountingRewardDisplay final : public Rewards::Display::ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) override
    {
        Shown.push_back(rewardInstance);
    }
    void Hide() override {}
    void CleanDisplay() override {}
    // Holds the instances rather than a number. That keeps each one alive, so a later instance
    // cannot take the address of an earlier one and comparing pointers tells old from new.
    std::vector<Engine::Ptr<Rewards::Interface::IRewardInstance>> Shown;
};

/// A store selling "gold" (titled "Gold", "A pile", "1,99 €"); the manager is made when a test asks.
class PurchaseDisplayTest : public Vesk::Saving::Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        CreateGame();
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        store = ScriptedStore::Install();
        StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
        ProductMetadata gold;
        gold.localizedTitle = "Gold";
        gold.localizedDescription = "A pile";
        gold.localizedPriceString = "1,99 €";
        store->metadata["gold"] = gold;
        ProductCatalog catalog;
        // "gold" is the one product in the catalog, so any other ID, such as "nope", leads to the
        // texts for a missing product.
        catalog.Add({"gold", ProductType::Consumable, {}, {}});
        ProductCatalog::SetDefaultCatalog(catalog);
        gameServices = std::make_shared<FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
    }

    void TearDown() override
    {
        // The fixture's own reference goes first, so it no longer holds the manager when the base
        // teardown runs.
        manager.reset();
        SaveFixture::TearDown();
    }

    /// The manager, loaded with a listener of "gold"; the store starts once the backend has answered.
    void Load()
    {
        // The listener is added to the manager before Load runs, so the manager already knows it
        // while loading.
        auto listener = Engine::GameObject::Create("Listener")->AddComponent<ScriptedListener>();
        listener->ids = {"gold"};
        manager = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
        manager->PurchaseListeners().push_back(listener);
        // A failed ASSERT in a helper returns from the helper, not from the test that called it,
        // so the test would still run on.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        Step();
    }
    void StartStore()
    {
        // Reports the backend as ready. The store start takes some steps after that, and the
        // assertion below stops this helper if three were not enough.
        gameServices->Finish(GameState::Initialized);
        Step(3);
        ASSERT_TRUE(manager->Initialized());
    }

    // Builds a T with a button and three text children. T needs the TitleText, DescriptionText and
    // PriceText members and SetProductID, which both display types used here offer.
    template <class T> Engine::Ptr<T> MakeDisplay(const std::string& productID)
    {
        auto object = Engine::GameObject::Create("Display");
        // Kept inactive while it is put together, so that by the time it is activated the texts
        // and the product ID are in place.
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto display = object->AddComponent<T>();
        // Loops over the addresses of the members, so each assignment lands in the display itself
        // and not in a copy.
        for (auto* text : {&display->TitleText, &display->DescriptionText, &display->PriceText})
            *text = Engine::GameObject::Create("Text", object->transform())->AddComponent<Engine::Text>();
        display->SetProductID(ProductID(productID));
        object->SetActive(true);
        return display;
    }
    // The order is title, description, price; the expected lists in the tests rely on it.
    static Texts Shown(const Engine::Ptr<IAPPurchaseDisplay>& display)
    {
        return {display->Title(), display->Description(), display->Price()};
    }

    std::shared_ptr<ScriptedStore> store;
    std::shared_ptr<FakeGameServices> gameServices;
    Engine::Ptr<IAPManager> manager;
};

TEST_F(PurchaseDisplayTest, ADisplayShowsTheStoresTextsOrTheFallbacksAndTheButtonFollowsThePurchase)
{
    Load();
    // The spaces are deliberate: the catalog and the store metadata know the product as "gold"
    // without them.
    const auto button = MakeDisplay<IAPPurchaseButton>(" gold ");
    const auto missing = MakeDisplay<IAPPurchaseDisplay>("nope");
    // The manager is loaded but the backend has not answered yet, so placeholders stand in for the
    // store's texts.
    EXPECT_EQ(Shown(button), (Texts{"N/A", "Unavailable, probably offline or forbidden", "Loading"}));
    EXPECT_FALSE(button->Button->interactable());

    StartStore();
    EXPECT_EQ(Shown(button), (Texts{"Gold", "A pile", "1,99 €"})) << "the padded ID is looked up trimmed";
    EXPECT_TRUE(button->Button->interactable());
    EXPECT_EQ(Shown(missing), (Texts{"Missing", "Something went wrong", "N/A"}));
    // At least one, since a display may refresh several times and each refresh may warn again.
    EXPECT_GE(log().Count(Engine::LogLevel::Warning, "[IAPPurchaseDisplay] Product ID 'nope' not found!"), 1);

    store->purchases["gold"] = ScriptedStore::Script(ScriptedStore::Outcome::DeferThenApprove, 10);
    button->Button->onClick().Dispatch();
    EXPECT_FALSE(button->Button->interactable()) << "not while a purchase runs";
    // The scripted purchase is deferred, and after three steps it is still waiting, so the price
    // text gives way to the pending text.
    Step(3);
    EXPECT_EQ(button->Price(), "Pending");

    // Overwrites the label by hand. The store's title can return to it only if the display writes
    // its texts again, which makes the refresh visible.
    button->TitleText->SetText("stale");
    runtime().SimulateFocus(false);
    EXPECT_EQ(button->Title(), "Gold") << "a focus change refreshes";
}

TEST_F(PurchaseDisplayTest, ADisplayShownBeforeThePurchasingServiceWaitsForIt)
{
    // Created before Load, so there is no manager yet that the display could ask.
    const auto button = MakeDisplay<IAPPurchaseButton>("gold");
    EXPECT_FALSE(button->Button->interactable());
    // A click with no service behind it must do no harm: the button still has to come to life once
    // the store starts.
    button->Button->onClick().Dispatch();
    Load();
    StartStore();
    EXPECT_EQ(Shown(button), (Texts{"Gold", "A pile", "1,99 €"}));
    EXPECT_TRUE(button->Button->interactable());
}

TEST_F(PurchaseDisplayTest, AnOfferButtonShowsAFreshRewardAndCountsOnlyABoughtOfferAsConsumed)
{
    auto coins = CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("coins");
    auto offer = Engine::MakeObject<Offers::Definitions::IAPOfferDefinition>("gold");
    // Each reward instance shown below is made from this definition of 50 coins.
    offer->SetRewardDefinition(Engine::MakeObject<Rewards::CurrencyRewards::CurrencyIntRewardDefinition>(coins, 50));
    auto generator = Engine::MakeObject<Offers::Generators::IAPOfferGenerator>();
    generator->realCurrencyOffers = {offer};
    Engine::GameObject::Create("Offers")->AddComponent<Offers::BaseOfferManager>()->m_OfferGenerators = {generator};
    Load();
    StartStore();

    auto object = Engine::GameObject::Create("Offer");
    // Inactive until the reward display, the product ID and the event listener are set, so the
    // first refresh on activation already reaches them.
    object->SetActive(false);
    object->AddComponent<Engine::Button>();
    auto rewards = object->AddComponent<CountingRewardDisplay>();
    auto button = object->AddComponent<IAPOfferPurchaseButton>();
    button->RewardInstanceDisplay = rewards;
    button->SetProductID(ProductID("gold"));
    std::vector<std::string> consumed;
    button->OnOfferConsumedEvent().AddListener(
        [&consumed](Display::Buttons::IOfferConsumer*, Display::Buttons::OfferConsumedArgs args) {
            consumed.push_back(args.OfferID);
        });
    object->SetActive(true);
    // Exactly one instance comes from activation. It is the baseline for the counts after each
    // purchase.
    ASSERT_EQ(rewards->Shown.size(), 1u);
    EXPECT_EQ(button->OfferDefinition, offer);
    ASSERT_NE(button->CurrentRewardInstance, nullptr);

    store->purchases["gold"] = ScriptedStore::Script(ScriptedStore::Outcome::Cancel);
    button->Button->onClick().Dispatch();
    Step(3);
    EXPECT_TRUE(consumed.empty()) << "a cancelled purchase consumed nothing";
    // Remembered because a result may refresh more than once; the later check asks for growth, not
    // for a fixed number.
    const size_t afterFailure = rewards->Shown.size();
    EXPECT_GT(afterFailure, 1u) << "every result refreshes";
    EXPECT_NE(rewards->Shown.back(), rewards->Shown.front()) << "each refresh makes a new instance";

    // With the script entry gone the store falls back to its own default outcome, which the check
    // below expects to be a bought offer.
    store->purchases.erase("gold");
    button->Button->onClick().Dispatch();
    Step(3);
    // Comparing the whole list also proves that the event fired once for the purchase and not for
    // the cancelled one before it.
    EXPECT_EQ(consumed, std::vector<std::string>{"gold"});
    EXPECT_GT(rewards->Shown.size(), afterFailure);
}

TEST_F(PurchaseDisplayTest, ARestoreButtonHidesWithoutAServiceAndRestoresWhenItCan)
{
    auto lonely = Engine::GameObject::Create("Restore");
    lonely->AddComponent<Engine::Button>();
    lonely->AddComponent<Display::Buttons::RestorePurchasesButton>();
    // The button switches off its own object when no purchasing service is registered, so this
    // first object stays out of the rest of the test.
    EXPECT_FALSE(lonely->activeSelf()) << "no purchasing service";

    // Set before the second button is created, so the button meets this platform from the start.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Load();
    auto object = Engine::GameObject::Create("Restore");
    const auto button = object->AddComponent<Engine::Button>();
    object->AddComponent<Display::Buttons::RestorePurchasesButton>();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(button->interactable()) << "not before the store starts";
    StartStore();
    EXPECT_TRUE(button->interactable());
    button->onClick().Dispatch();
    // The flag is raised at once by the click and drops after the store has answered within the
    // three steps.
    EXPECT_TRUE(manager->RestoringTransactions());
    Step(3);
    EXPECT_EQ(store->journal.back(), "Restore");
    EXPECT_FALSE(manager->RestoringTransactions());
}

} // namespace
} // namespace Vesk::Purchasing::DisplayTests
