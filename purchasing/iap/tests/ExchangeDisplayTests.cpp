/*
 * Drives the exchange button against working currency, window and offer managers, with the reward
 * displays replaced by recorders. A test calls SetOffer to choose what is shown, dispatches a
 * click, then reads the wallet balances, the list of consumed offers, the recorders and the log.
 * SetUp has to finish first, because a button given only an ID depends on the offers registered
 * there. All buttons of one test share the same wallet, so balances carry over from one exchange
 * to the next.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/VCOfferExchangeButton.h"
#include "purchasing/legacy_offers/AIAPOfferGenerator.h"
#include "purchasing/legacy_offers/AVirtualCurrencyOfferGenerator.h"
#include "purchasing/legacy_offers/BaseOfferManager.h"
#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing::ExchangeTests
{
namespace
{
using CurrencySystem::BaseCurrencyManager;
using CurrencySystem::CurrencyAmount;
using CurrencySystem::CurrencyDefinitionInt;
using Display::Buttons::VCOfferExchangeButton;
using Offers::Definitions::IOfferDefinition;
using Offers::Definitions::VirtualCurrencyOfferDefinition;
using Rewards::CurrencyRewards::CurrencyIntRewardDefinition;
using OfferList = std::vector<Engine::Ptr<IOfferDefinition>>;

using ExchangeToggle = Vesk::UI::Testing::PlainToggle;

/// Keeps what it is told to show.
class ShownRewards final : public Rewards::Display::ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) override
    {
        // Appends instead of replacing, so a test can count the refreshes and compare the earlier
        // instance with the later one.
        Shown.push_back(rewardInstance);
    }
    void Hide() override { ++Hidden; }
    void CleanDisplay() override {}
    std::vector<Engine::Ptr<Rewards::Interface::IRewardInstance>> Shown;
    int Hidden = 0;
};

// The counterpart of ShownRewards for definitions. A button shows through one or the other,
// depending on the second argument of SetOffer, and the tests check that the unused recorder stays
// empty.
class ShownDefinitions final : public Rewards::Display::ARewardDefinitionDisplayController
{
public:
    void SetRewardDefinition(const Engine::Ptr<Rewards::Interface::IRewardDefinition>& rewardDefinition) override
    {
        Shown.push_back(rewardDefinition);
    }
    void Hide() override { ++Hidden; }
    void CleanDisplay() override {}
    std::vector<Engine::Ptr<Rewards::Interface::IRewardDefinition>> Shown;
    int Hidden = 0;
};

/// Takes every reward for claimable, so that the claim itself is what fails.
class TrustingExchangeButton final : public VCOfferExchangeButton
{
protected:
    bool CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>&) override { return true; }
};

/// Coins (100) and gems (5), the global currency claimer, a window manager and an offer manager with the exchange
/// offers "swap" (30 coins for 2 gems), "freebie" (nothing for 1 gem) and "pricey" (250 coins for 10 gems), and store
/// offers of 140, 150 and 160 coins for a missing amount, shown in the single-offer window.
class ExchangeDisplayTest : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {coins, gems};
        // Load must complete synchronously: SetUp goes straight on without stepping frames.
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        Engine::GameObject::Create("Claimers")->AddComponent<Rewards::CurrencyRewards::GlobalCurrencyClaimer>();
        windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        // Catches the offer list carried by a window as it opens. This is how a test learns which
        // offers the button asked for, as the button itself does not report them.
        windows->WindowEventSignal().AddListener(
            [this](View::WindowEventType type, const Engine::Ptr<View::WindowDetail>& detail) {
                if (type == View::WindowEventType::Opening)
                    detail->Context().TryGet(offered);
            });

        auto exchanges = Engine::MakeObject<Offers::Generators::VirtualCurrencyOfferGenerator>();
        exchanges->virtualCurrencyOffers = {Exchange("swap", 30, 2), Exchange("freebie", 0, 1),
                                            Exchange("pricey", 250, 10)};
        auto store = Engine::MakeObject<Offers::Generators::IAPOfferGenerator>();
        // The amounts surround the 150 coins missing for "pricey" (250 less the 100 held): 140 is
        // too little, 160 more than needed. Each offer's ID is its amount as text, so the ID alone
        // tells which one was picked.
        for (const int32_t amount : {140, 150, 160})
        {
            auto offer = Engine::MakeObject<Offers::Definitions::IAPOfferDefinition>(std::to_string(amount));
            offer->SetRewardDefinition(Engine::MakeObject<CurrencyIntRewardDefinition>(coins, amount));
            store->realCurrencyOffers.push_back(offer);
        }
        auto offers = Engine::GameObject::Create("Offers")->AddComponent<Offers::BaseOfferManager>();
        offers->m_OfferGenerators = {exchanges};
        offers->m_CurrencyOfferGenerators = {store};
        offers->_singleOfferWindow = Engine::MakeObject<View::WindowDefinition>();
        offers->_singleOfferWindow->SetUniqueID("SingleOffer");
        // The window is built in code with a controller typed on OfferList, the same type the
        // listener above reads from the context.
        offers->_singleOfferWindow->SetPrefab(
            Engine::Prefab::FromFiller("SingleOffer", [](const Engine::Ptr<Engine::GameObject>& top) {
                top->AddComponent<View::WindowController<OfferList>>();
            }));
    }

    void TearDown() override
    {
        Engine::DestroyImmediate(currencies->gameObject());
        currencies.reset();
        // The converter registry is global to the process, so it is reset to keep one test's
        // changes out of the next.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    // Prices are in coins and rewards in gems. A price of 0 is what makes an offer free, as with
    // "freebie".
    Engine::Ptr<VirtualCurrencyOfferDefinition> Exchange(const std::string& id, int32_t price, int32_t gemAmount) const
    {
        return Engine::MakeObject<VirtualCurrencyOfferDefinition>(
            id, CurrencyAmount<>::CreateNew<int32_t>(coins, price),
            Engine::MakeObject<CurrencyIntRewardDefinition>(gems, gemAmount));
    }

    /// An exchange button with its free button, toggle and displays, shown.
    template <class B = VCOfferExchangeButton> Engine::Ptr<B> MakeButton()
    {
        auto object = Engine::GameObject::Create("Exchange");
        // Kept inactive while the parts are attached, so that activation at SetActive(true) finds
        // the free button, toggle and displays already assigned.
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto button = object->AddComponent<B>();
        button->OpenClaimWindow = false;
        button->Free = Engine::GameObject::Create("Free", object->transform())->AddComponent<Engine::Button>();
        button->FreeToggle = object->AddComponent<ExchangeToggle>();
        button->RewardInstanceDisplay = object->AddComponent<ShownRewards>();
        button->RewardDefinitionDisplay = object->AddComponent<ShownDefinitions>();
        object->SetActive(true);
        // Every button made here reports into the one shared list, so a test with two buttons sees
        // their exchanges in click order.
        button->OnOfferConsumedEvent().AddListener(
            [this](Display::Buttons::IOfferConsumer*, Display::Buttons::OfferConsumedArgs args) {
                consumed.push_back(args.OfferID);
            });
        return button;
    }
    // The cast is unchecked and holds only for buttons from MakeButton, which puts a ShownRewards
    // in this slot. The same goes for Definitions below.
    static Engine::Ptr<ShownRewards> Rewards(const Engine::Ptr<VCOfferExchangeButton>& button)
    {
        return std::static_pointer_cast<ShownRewards>(button->RewardInstanceDisplay);
    }
    static Engine::Ptr<ShownDefinitions> Definitions(const Engine::Ptr<VCOfferExchangeButton>& button)
    {
        return std::static_pointer_cast<ShownDefinitions>(button->RewardDefinitionDisplay);
    }
    // Reads the pocket anew on each call, so it can be compared before and after a click. The
    // currency must be one of the two given to the manager in SetUp.
    int32_t Balance(const Engine::Ptr<CurrencyDefinitionInt>& currency) const
    {
        return currencies->GetCurrencyPocket<int32_t>(currency)->Value();
    }

    // Member initialisers create both currencies before SetUp runs, which hands them to the
    // manager and to the offers. The expected balances in the tests are worked out from these 100
    // coins and 5 gems.
    Engine::Ptr<CurrencyDefinitionInt> coins = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("coins", 100);
    Engine::Ptr<CurrencyDefinitionInt> gems = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("gems", 5);
    Engine::Ptr<BaseCurrencyManager> currencies;
    Engine::Ptr<View::WindowManager> windows;
    OfferList offered;
    std::vector<std::string> consumed;
};

TEST_F(ExchangeDisplayTest, AFreePriceTurnsTheToggleOnAndMakesTheFreeButtonTheClickedOne)
{
    const auto button = MakeButton();
    // Kept aside because SetOffer points button->Button at the free button, after which the
    // original could not be reached through it.
    const auto plain = button->Button;
    ASSERT_TRUE(button->SetOffer("freebie", false));
    EXPECT_TRUE(button->FreeToggle->State());
    EXPECT_EQ(button->Button, button->Free);
    plain->onClick().Dispatch();
    EXPECT_EQ(Balance(gems), 5) << "the plain button no longer exchanges";
    button->Free->onClick().Dispatch();
    // The 5 gems held at the start plus the 1 from "freebie".
    EXPECT_EQ(Balance(gems), 6);
    EXPECT_EQ(consumed, std::vector<std::string>{"freebie"});

    // Going back to a priced offer on the same button must switch the toggle off again, not leave
    // the state of the free offer.
    ASSERT_TRUE(button->SetOffer("swap", false));
    EXPECT_FALSE(button->FreeToggle->State());
}

TEST_F(ExchangeDisplayTest, TooLittleCurrencyAsksForAnOfferCoveringExactlyTheDifference)
{
    const auto button = MakeButton();
    ASSERT_TRUE(button->SetOffer("pricey", false));
    button->Button->onClick().Dispatch();
    // Gives the window a few frames to open, which is when the listener in SetUp fills the offered
    // list.
    Step(3);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->OfferID(), "150") << "250 costs less 100 held";
    // Proposing a store offer is not an exchange: no coins are taken, no gems paid and nothing is
    // reported as consumed.
    EXPECT_EQ(Balance(coins), 100);
    EXPECT_EQ(Balance(gems), 5);
    EXPECT_TRUE(consumed.empty());
}

TEST_F(ExchangeDisplayTest, AnExchangeShowsAFreshInstanceOrKeepsTheDefinitionShown)
{
    const auto withInstances = MakeButton();
    // With true the button shows a reward instance, with false the reward definition; this test
    // runs both modes on the same offer.
    ASSERT_TRUE(withInstances->SetOffer("swap", true));
    ASSERT_EQ(Rewards(withInstances)->Shown.size(), 1u);
    withInstances->Button->onClick().Dispatch();
    // 100 less the price of 30 leaves 70 coins, and 5 plus 2 makes 7 gems.
    EXPECT_EQ(Balance(coins), 70);
    EXPECT_EQ(Balance(gems), 7);
    EXPECT_EQ(consumed, std::vector<std::string>{"swap"});
    // The first instance was used up by the claim, so the button has to show a new, unclaimed one
    // before it can be clicked again.
    ASSERT_EQ(Rewards(withInstances)->Shown.size(), 2u);
    EXPECT_NE(Rewards(withInstances)->Shown[0], Rewards(withInstances)->Shown[1]) << "a fresh instance";
    EXPECT_FALSE(Rewards(withInstances)->Shown[1]->IsClaimed());
    EXPECT_TRUE(Definitions(withInstances)->Shown.empty());

    const auto withDefinition = MakeButton();
    ASSERT_TRUE(withDefinition->SetOffer("swap", false));
    withDefinition->Button->onClick().Dispatch();
    // The second button draws on the wallet the first one left: 70 less 30 is 40 coins, and 7 plus
    // 2 is 9 gems.
    EXPECT_EQ(Balance(coins), 40);
    EXPECT_EQ(Balance(gems), 9);
    // A claim does not use up a definition, so the one call made by SetOffer is enough and no
    // refresh follows the exchange.
    EXPECT_EQ(Definitions(withDefinition)->Shown.size(), 1u) << "the definition stays shown";
    EXPECT_TRUE(Rewards(withDefinition)->Shown.empty());
}

TEST_F(ExchangeDisplayTest, AnUnknownOfferIsReportedWithItsID)
{
    const auto button = MakeButton();
    // A failed lookup returns false, leaves the button without a definition and logs the requested
    // ID once.
    EXPECT_FALSE(button->SetOffer("nope", true));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[VCOfferExchangeButton] Offer 'nope' not found"), 1);
    EXPECT_EQ(button->OfferDefinition(), nullptr);
}

TEST_F(ExchangeDisplayTest, AnOfferThatCannotBeClaimedWholeCostsNothing)
{
    // The gem could be claimed on its own, but the badge has no claimer in this fixture. One part
    // that cannot be claimed must hold back the whole bundle, the gem included.
    auto mixed = Engine::MakeObject<Rewards::MultiRewardDefinition>();
    mixed->RewardDefinitions = std::make_shared<Rewards::RewardDefinitionList>(
        Rewards::RewardDefinitionList{Engine::MakeObject<CurrencyIntRewardDefinition>(gems, 1),
                                      Engine::MakeObject<Rewards::Testing::NamedRewardDefinition>("badge")});
    const auto button = MakeButton();
    // This overload takes the definition itself, so the offer need not be registered with the
    // offer manager.
    button->SetOffer(Engine::MakeObject<VirtualCurrencyOfferDefinition>(
                         "mixed", CurrencyAmount<>::CreateNew<int32_t>(coins, 10), mixed),
                     true);
    button->Button->onClick().Dispatch();
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[VCOfferExchangeButton] RewardInstance cannot be fully claimed!"),
              1);
    EXPECT_EQ(Balance(coins), 100);
    EXPECT_EQ(Balance(gems), 5);
    EXPECT_TRUE(consumed.empty());

    // With the check overridden, the click gets as far as the claim, which then fails on the
    // badge. The 10 coins must come back, leaving 100, and the offer must not count as consumed.
    const auto trusting = MakeButton<TrustingExchangeButton>();
    trusting->SetOffer(Engine::MakeObject<VirtualCurrencyOfferDefinition>(
                           "badge", CurrencyAmount<>::CreateNew<int32_t>(coins, 10),
                           Engine::MakeObject<Rewards::Testing::NamedRewardDefinition>("badge")),
                       true);
    trusting->Button->onClick().Dispatch();
    EXPECT_EQ(Balance(coins), 100) << "the price comes back when the claim fails";
    // The prefix is the name of the derived class, so renaming the test double changes the
    // expected text.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[TrustingExchangeButton] Unable to claim 'badge'; the price was given back"),
              1);
    EXPECT_TRUE(consumed.empty());
}

} // namespace
} // namespace Vesk::Purchasing::ExchangeTests
