/*
 * Checks the offer panel, the shop slot and the offer button against a running offers manager and
 * a scripted store. Prices go into the store's metadata first; Load turns them into a catalog,
 * brings up the purchase service and starts the offers manager last. The tests then start offers,
 * click, step frames and move the clock, and read the result from labels, active flags and
 * recording displays. A price set after Load is not in the catalog, so SetPrice has to come before
 * it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialOfferTestSupport.h"
#include "backend/api/IGameServicesManager.h"
#include "platform/localization/CultureInfo.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/purchasing/PurchasingModule.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/RichTextLabel.h"
#include "progression/timers/TimerView.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/IAPPurchaseButton.h"
#include "purchasing/special_offers/ASpecialOfferRewardsDisplay.h"
#include "purchasing/special_offers/ShopSpecialOfferDisplay.h"
#include "purchasing/special_offers/SpecialOfferButton.h"
#include "purchasing/special_offers/SpecialOfferDisplay.h"
#include "purchasing/special_offers/SpecialOfferRewardPack.h"
#include "purchasing/testing/IAPTestDoubles.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::SpecialOffers::ViewTests
{
namespace
{
using namespace Testing;
using namespace Engine::Purchasing;
using Core::GlobalManager::AGame;
using Engine::LogLevel;
using Impl::Display::ShopSpecialOfferDisplay;
using Impl::Display::SpecialOfferDisplay;
using GameState = Vesk::GameServices::IGameServicesManager::State;
namespace TimeSpans = Engine::TimeSpans;

/// Remembers the rewards it is given.
class RecordingRewardDisplay final : public Rewards::Display::ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) override
    {
        Shown.push_back(rewardInstance);
    }
    // Hiding and cleaning leave the list alone, so it holds the full history of rewards and its
    // size tells how often one was set.
    void Hide() override {}
    void CleanDisplay() override {}
    std::vector<Engine::Ptr<Rewards::Interface::IRewardInstance>> Shown;
};

/// Remembers the packs it is given.
class RecordingPackDisplay final : public Impl::ASpecialOfferRewardsDisplay
{
public:
    void SetRewardPack(const Engine::Ptr<ISpecialOfferRewardPack>& specialOffer) override
    {
        Shown.push_back(specialOffer);
    }
    // Grows by one for each refresh, including a repeat of the same pack, which lets a test count
    // refreshes.
    std::vector<Engine::Ptr<ISpecialOfferRewardPack>> Shown;
};

/// The offer panel with every part: labels, the original price's object, its purchase button and rewards display.
struct Panel
{
    Engine::Ptr<SpecialOfferDisplay> display;
    Engine::Ptr<Purchasing::Display::Buttons::IAPPurchaseButton> purchase;
    Engine::Ptr<RecordingRewardDisplay> rewards;

    std::string Discounted() const { return display->DiscountedPriceDisplay->text(); }
    std::string Original() const { return display->OriginalPriceDisplay->text(); }
    // Reads the object's own flag, so a hidden parent does not change the answer.
    bool OriginalShown() const { return display->OriginalPriceGO->activeSelf(); }
};

/// The special offers of SpecialOfferFixture sold by a scripted store: "a", "b" and "c" at 4.99 USD, and "p0".."p9"
/// for prices the test sets before Load.
class SpecialOfferViewTest : public SpecialOfferFixture
{
protected:
    void SetUp() override
    {
        SpecialOfferFixture::SetUp();
        store = ScriptedStore::Install();
        StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
        // These ids match the definitions made by Start; an offer can be bought only if the store
        // has a product of the same id.
        for (const char* id : {"a", "b", "c"})
            SetPrice(id, "4.99", "USD");
    }

    void TearDown() override
    {
        // The scripted culture failure is global; clearing it here keeps it from reaching later
        // tests even when a test stops early.
        Engine::CultureInfo::ScriptCulturesFailure(std::nullopt);
        iap.reset();
        SpecialOfferFixture::TearDown();
    }

    void SetPrice(const std::string& id, const char* price, const char* isoCode)
    {
        ProductMetadata metadata;
        // The price is parsed as a decimal, so 4.99 stays exact and the expected texts can be
        // compared to the cent. Text that cannot be parsed fails the test and leaves the store
        // unchanged.
        ASSERT_TRUE(Engine::Decimal::TryParse(price, metadata.localizedPrice));
        metadata.isoCurrencyCode = isoCode;
        // The store's own price text carries no currency, so a "$4.99" on the panel must have been
        // formatted from the amount and the code.
        metadata.localizedPriceString = price;
        store->metadata[id] = metadata;
    }

    /// The purchase service over the store's products, started; the offers start with it.
    void Load()
    {
        ProductCatalog catalog;
        // Catalog and listener ids both come from the store's metadata, so each product on sale
        // also has a listener.
        for (const auto& [id, metadata] : store->metadata)
            catalog.Add({id, ProductType::Consumable, {}, {}});
        ProductCatalog::SetDefaultCatalog(catalog);
        auto gameServices = std::make_shared<Purchasing::Testing::FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
        auto listener = Engine::GameObject::Create("Listener")->AddComponent<Purchasing::Testing::ScriptedListener>();
        for (const auto& [id, metadata] : store->metadata)
            listener->ids.push_back(id);
        iap = Engine::GameObject::Create("IAP")->AddComponent<Purchasing::IAPManager>();
        // The listener is in place before Load, so the service has it from the start.
        iap->PurchaseListeners().push_back(listener);
        ASSERT_TRUE(iap->Load(nullptr).IsCompletedSuccessfully());
        // The backend reports success only now; the service's load has completed, but it is not
        // expected to be initialized until this outcome and a few frames have passed.
        gameServices->Finish(GameState::Initialized);
        Step(3);
        ASSERT_TRUE(iap->Initialized());
        // Comes last so that the offers manager starts with an initialized store.
        Start();
    }

    Panel MakePanel(const Engine::Ptr<Engine::Transform>& parent = nullptr)
    {
        auto object = Engine::GameObject::Create("Panel", parent);
        // Inactive while the parts are wired, so the display is first enabled with all its fields
        // set.
        object->SetActive(false);
        Panel panel;
        auto button = object->AddComponent<Engine::Button>();
        panel.purchase = object->AddComponent<Purchasing::Display::Buttons::IAPPurchaseButton>();
        panel.rewards = object->AddComponent<RecordingRewardDisplay>();
        panel.display = object->AddComponent<SpecialOfferDisplay>();
        panel.display->PurchaseButton = button;
        panel.display->_iapPurchaseButton = panel.purchase;
        panel.display->RewardInstanceDisplay = panel.rewards;
        panel.display->OriginalPriceGO = Engine::GameObject::Create("Original", object->transform());
        // Goes through the addresses of the four label fields, giving each a label on its own
        // child object.
        for (auto* label : {&panel.display->OfferName, &panel.display->OriginalPriceDisplay,
                            &panel.display->DiscountedPriceDisplay, &panel.display->DiscountPercentageDisplay})
            *label = Engine::GameObject::Create("Label", object->transform())->AddComponent<Engine::RichTextLabel>();
        object->SetActive(true);
        return panel;
    }

    // Raises the click signal directly; no frame passes, so a test can check what the click
    // changed at once.
    void Click(const Panel& panel) { panel.display->PurchaseButton->onClick().Dispatch(); }

    std::shared_ptr<ScriptedStore> store;
    Engine::Ptr<Purchasing::IAPManager> iap;
};

TEST_F(SpecialOfferViewTest, ThePanelShowsTheDiscountedAndTheOriginalPriceInTheCurrencysFormatOrAsAmountAndCode)
{
    struct Case
    {
        const char* price;
        const char* isoCode;
        int discount;
        // Characters removed from the discounted price's font. A missing currency sign forces the
        // form with amount and code.
        const char* fontLacks;
        const char* discounted;
        const char* original; // nullptr: hidden
    };
    // The original price is the price divided by the share left after the discount, rounded to a
    // whole number, less a cent. For 4.99 at 75 % that is 4.99 / 0.25 = 19.96, then 20, then
    // 19.99; at 33 % it is 4.99 / 0.67 = 7.45, then 7, then 6.99. From 100 % on nothing is left to
    // divide by, so no original price is shown.
    const std::vector<Case> cases = {
        {"4.99", "USD", 75, "", "$4.99", "$19.99"},
        {"0.99", "USD", 50, "", "$0.99", "$1.99"},
        {"4.99", "USD", 0, "", "$4.99", "$4.99"},
        {"0.4", "USD", 0, "", "$0.40", "$0.40"}, // rounded to 0, less a cent, is below the price
        {"4.99", "usd", 33, "", "$4.99", "$6.99"},
        {"4.99", "EUR", 75, "", "4,99 €", "19,99 €"},
        {"4.99", "EUR", 75, "€", "4.99 EUR", "19.99 EUR"},
        {"4.99", "XYZ", 75, "", "4.99 XYZ", "19.99 XYZ"},
        {"4.99", "USD", 100, "", "$4.99", nullptr},
        {"4.99", "USD", 120, "", "$4.99", nullptr},
    };
    // Each case gets its own product, named by its index, because all prices must be known before
    // the single Load.
    for (size_t index = 0; index < cases.size(); ++index)
        SetPrice("p" + std::to_string(index), cases[index].price, cases[index].isoCode);
    Load();
    const Panel panel = MakePanel();
    for (size_t index = 0; index < cases.size(); ++index)
    {
        const Case& c = cases[index];
        const std::string id = "p" + std::to_string(index);
        // A new font for each case, since removing characters changes the font and would otherwise
        // carry over to the next case.
        auto font = Engine::MakeObject<Engine::FontAsset>();
        font->RemoveCharacters(c.fontLacks);
        // Only the discounted label gets this font, yet the euro case expects both prices with the
        // code: the two prices share one format.
        panel.display->DiscountedPriceDisplay->SetFont(font);
        panel.display->SetOffer(Engine::MakeObject<SpecialOfferRewardPack>(id, nullptr, 1.0, c.discount));
        EXPECT_EQ(panel.Discounted(), c.discounted) << id;
        EXPECT_EQ(panel.display->DiscountPercentageDisplay->text(), "-" + std::to_string(c.discount) + "%") << id;
        EXPECT_EQ(panel.purchase->ProductID(), id);
        EXPECT_EQ(panel.OriginalShown(), c.original != nullptr) << id;
        if (c.original != nullptr)
            EXPECT_EQ(panel.Original(), c.original) << id;
        else
            EXPECT_EQ(log().Count(LogLevel::Error, "[SpecialOfferDisplay] Special offer " + id + " has a discount of " +
                                                       std::to_string(c.discount) +
                                                       " %, which leaves no original price; it is shown without one"),
                      1)
                << id;
    }

    // An offer the store does not sell: logged, no original price, the prices as they were.
    panel.display->SetOffer(Engine::MakeObject<SpecialOfferRewardPack>("x", nullptr, 1.0, 75));
    // The last case was p9, so the "$4.99" checked below is its price, left standing.
    EXPECT_EQ(log().Count(LogLevel::Error, "Product x not found!"), 1);
    EXPECT_FALSE(panel.OriginalShown());
    EXPECT_EQ(panel.Discounted(), "$4.99");

    // Cultures that cannot be read: logged, and the amount with its code.
    Engine::CultureInfo::ScriptCulturesFailure("culture data unavailable");
    panel.display->SetOffer(Engine::MakeObject<SpecialOfferRewardPack>("p0", nullptr, 1.0, 75));
    // One entry although two prices are formatted: the failure is logged once per offer. The same
    // product showed "$4.99" and "$19.99" earlier, so only the culture data makes the difference.
    EXPECT_EQ(log().Count(LogLevel::Error, "Exception handled: culture data unavailable"), 1);
    EXPECT_EQ(panel.Discounted(), "4.99 USD");
    EXPECT_EQ(panel.Original(), "19.99 USD");
}

TEST_F(SpecialOfferViewTest, TheShopSlotFollowsTheOfferAndTheCooldownAndStartsTheNextOfferWhenTheCooldownEnds)
{
    Load();
    auto shopObject = Engine::GameObject::Create("Shop");
    shopObject->SetActive(false);
    auto slot = shopObject->AddComponent<ShopSpecialOfferDisplay>();
    slot->InactiveOfferGameObject = Engine::GameObject::Create("Inactive", shopObject->transform());
    slot->CooldownGameObject = Engine::GameObject::Create("Cooldown", shopObject->transform());
    slot->CooldownTimerView = slot->CooldownGameObject->AddComponent<Timer::TimerView>();
    slot->ActiveOfferGameObject = Engine::GameObject::Create("Active", shopObject->transform());
    // The panel sits under the active part, so it is shown and hidden together with it.
    const Panel panel = MakePanel(slot->ActiveOfferGameObject->transform());
    slot->SpecialOfferDisplay = panel.display;
    shopObject->SetActive(true);
    // Joins the names of the parts that are switched on, so one comparison also catches a part
    // that should be off. "active+cooldown" means both are on.
    const auto shows = [&] {
        return std::string(slot->ActiveOfferGameObject->activeSelf() ? "active" : "") +
               (slot->InactiveOfferGameObject->activeSelf() ? "inactive" : "") +
               (slot->CooldownGameObject->activeSelf() ? "+cooldown" : "");
    };
    EXPECT_EQ(shows(), "inactive");

    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Step();
    EXPECT_EQ(shows(), "active");
    ASSERT_EQ(panel.display->CurrentOffer(), manager->GetActiveOffer());
    // Exactly one reward: starting the offer sets it on the panel once, not once per event.
    ASSERT_EQ(panel.rewards->Shown.size(), 1u);
    EXPECT_EQ(panel.rewards->Shown.back(), manager->GetActiveOffer()->RewardInstance());
    EXPECT_EQ(panel.Original(), "$19.99");

    // A failed purchase lets the offer's time run on.
    store->purchases["a"] = ScriptedStore::Script(ScriptedStore::Outcome::Cancel);
    Click(panel);
    // The timer pauses within the click itself, before a frame has passed, so the offer cannot run
    // out while the store is answering.
    EXPECT_EQ(OfferTimer(), TimerState::Paused);
    EXPECT_TRUE(panel.display->IsPurchaseInProgress);
    Step(3);
    EXPECT_FALSE(panel.display->IsPurchaseInProgress);
    EXPECT_EQ(OfferTimer(), TimerState::Running);
    EXPECT_EQ(shows(), "active");

    // The offer's timer ending while the purchase runs leaves the slot as it is; the bought offer refreshes it.
    store->purchases.erase("a");
    // With the script for "a" removed the purchase succeeds, but three frames late. One step
    // therefore finds it still pending, and the three steps after that bring the result.
    store->delayFrames = 3;
    Click(panel);
    manager->SpecialOfferTimer()->ExpireTimer(true, true);
    Step();
    ASSERT_TRUE(panel.display->IsPurchaseInProgress);
    // The expired timer has already brought up the cooldown part, while the active part stays
    // until the purchase ends.
    EXPECT_EQ(shows(), "active+cooldown");
    Step(3);
    // The purchase still counts although the offer's timer ended first.
    EXPECT_EQ(Record().GetNumTimesSpecialOfferBought("a"), 1);
    EXPECT_FALSE(manager->IsOfferActive());
    EXPECT_EQ(CooldownTimer(), TimerState::Running);
    EXPECT_EQ(shows(), "inactive+cooldown");
    EXPECT_EQ(slot->CooldownTimerView->GetBaseTimerController(), manager->SpecialOfferCooldownTimer());

    // The cooldown's end starts the next offer, and the slot shows it.
    opened.clear();
    // Five minutes is longer than the manager's delay of 0.08 hours, or 4.8 minutes. The further
    // steps give the new offer time to reach the slot.
    Wait(TimeSpans::FromMinutes(5));
    Step(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"SpecialOffer"}));
    EXPECT_EQ(ActiveID(), "b");
    EXPECT_EQ(shows(), "active");
    // The countdown lets go of the cooldown timer once an offer is active again.
    EXPECT_EQ(slot->CooldownTimerView->GetBaseTimerController(), nullptr);

    // Hidden while a purchase ends, the slot misses the result; shown again it reads the state afresh.
    Click(panel);
    // The purchase is pending when the slot is disabled. The delay of three frames still applies,
    // so four steps carry it to its end while the slot is not listening.
    slot->SetEnabled(false);
    Step(4);
    EXPECT_FALSE(manager->IsOfferActive());
    // The stale picture is expected here: a disabled slot does not update, and enabling it makes
    // it read the manager's state again.
    EXPECT_EQ(shows(), "active");
    slot->SetEnabled(true);
    EXPECT_EQ(shows(), "inactive+cooldown");
}

TEST_F(SpecialOfferViewTest, TheButtonShowsTheRunningOrPausedOfferKeepsItAfterExpiryAndOpensItsWindow)
{
    Load();
    auto parentObject = Engine::GameObject::Create("Screen");
    // The screen is inactive until the button's fields are set, so the button first wakes fully
    // wired.
    parentObject->SetActive(false);
    parentObject->AddComponent<View::ParentViewBehaviour>();
    auto object = Engine::GameObject::Create("OfferButton", parentObject->transform());
    auto offerButton = object->AddComponent<Engine::Button>();
    auto packs = object->AddComponent<RecordingPackDisplay>();
    auto product = object->AddComponent<Purchasing::Display::IAPPurchaseDisplay>();
    auto countdown = object->AddComponent<Timer::TimerView>();
    auto button = object->AddComponent<Impl::SpecialOfferButton>();
    button->OfferButton = offerButton;
    button->ShowOfferWindowAfterClick = true;
    button->TimerView = countdown;
    button->RewardDisplay = packs;
    button->PurchaseDisplay = product;
    parentObject->SetActive(true);
    // The countdown is bound to the offer timer as soon as the button shows, even with no offer
    // running; only the pack waits for an offer.
    EXPECT_EQ(countdown->GetBaseTimerController(), manager->SpecialOfferTimer());
    EXPECT_TRUE(packs->Shown.empty()) << "no offer runs";

    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Step();
    ASSERT_FALSE(packs->Shown.empty());
    EXPECT_EQ(packs->Shown.back(), manager->GetActiveOffer());
    EXPECT_EQ(product->ProductID(), "a");

    // Emptied so that only a window opened by the click is counted.
    opened.clear();
    offerButton->onClick().Dispatch();
    EXPECT_EQ(opened, (std::vector<std::string>{"SpecialOffer"}));

    // The number of refreshes so far is not fixed, so the check below compares with this count and
    // expects exactly one more.
    const size_t shownBefore = packs->Shown.size();
    manager->PauseTimer();
    Step();
    EXPECT_EQ(packs->Shown.size(), shownBefore + 1) << "a paused offer refreshes the button too";
    const auto last = packs->Shown.back();
    manager->SpecialOfferTimer()->ExpireTimer(true, false);
    Step();
    EXPECT_EQ(packs->Shown.back(), last) << "an expired offer leaves the last pack on the button";
    EXPECT_EQ(product->ProductID(), "a");

    // A button destroyed while its screen shows hears no more of the timer.
    const std::weak_ptr<Impl::SpecialOfferButton> gone = button;
    button.reset();
    Engine::DestroyImmediate(object);
    // The object holds its components, so this reference has to go too before the button can be
    // freed.
    object.reset();
    Step();
    // Fails if a subscription or another owner still holds the button.
    EXPECT_TRUE(gone.expired());
    // Passes the cooldown, after which the test starts an offer itself, as there is no shop slot
    // here to do it. The timer's events then run without the destroyed button.
    Wait(TimeSpans::FromMinutes(5));
    EXPECT_NE(manager->TryStartOffer(), nullptr);
    Step();
}

} // namespace
} // namespace Vesk::SpecialOffers::ViewTests
