/*
 * Checks the offer views on real game objects, from a provider set on a controller through the
 * display and its button to the purchase result, and the two price displays on their own. The
 * objects are assembled inactive, wired and then activated. Tests next change the provider, the
 * network state or the store and read the outcome back from toggles, texts, the slider and the
 * recorded states.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/IntVariable.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "purchasing/offers/tests/OfferHandlerTestSupport.h"
#include "purchasing/offers/views/ABaseOfferController.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "purchasing/offers/views/AdvertDisplay.h"
#include "purchasing/offers/views/ProductPriceDisplay.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"

namespace Vesk::UniversalOffers::ViewTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using namespace Vesk::UniversalOffers::View;
using Strings = std::vector<std::string>;

using ViewToggle = Vesk::UI::Testing::PlainToggle;

/// Records the states applied to it.
class ViewStates final : public StateControls::StateChange::AMultiStateBehaviour
{
public:
    // Accepts any state and keeps them in order, so tests read the latest with applied.back().
    // That needs at least one applied state, as back() on an empty vector is undefined.
    bool ApplyState(const std::string& stateID) override
    {
        applied.push_back(stateID);
        return true;
    }
    std::vector<std::string> GetAvailableStates() const override { return {}; }
    Strings applied;
};

// Adds no behaviour; it gives the template a concrete type for TestOffer that AddComponent can
// create.
class TestDisplay final : public AOfferDisplay<TestOffer>
{
};

class TestController final : public ABaseOfferController<TestOffer>
{
};

class OfferViewTest : public HandlerFixture
{
protected:
    void TearDown() override
    {
        // Reachability is set on the application, not on the fixture, so the offline state of the
        // advert test would carry over to later tests without this.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        HandlerFixture::TearDown();
    }

    /// A shown controller "Shop" with its availability toggle and display (button, toggle, advert price display).
    void MakeShop()
    {
        auto object = Engine::GameObject::Create("Shop");
        // Inactive until the wiring is done, so the components become active with their toggles,
        // button and display already set.
        object->SetActive(false);
        // Two separate toggles of the same type, so a test can tell the controller's availability
        // from the display's.
        controllerToggle = object->AddComponent<ViewToggle>();
        displayToggle = object->AddComponent<ViewToggle>();
        button = object->AddComponent<Engine::Button>();
        advert = object->AddComponent<AdvertDisplay>();
        display = object->AddComponent<TestDisplay>();
        display->SetPurchaseButton(button);
        display->SetLocationID("shop");
        display->m_AvailableToggle = displayToggle;
        display->m_AdvertPriceDisplay = advert;
        controller = object->AddComponent<TestController>();
        controller->m_OfferAvailableToggle = controllerToggle;
        controller->m_Display = display;
        object->SetActive(true);
        // Hears failed purchases as well as successful ones; the contexts are read by index in the
        // order they arrive.
        display->SignalPurchaseResult().AddListener([this](const ContextPtr& context) { heard.push_back(context); });
    }

    /// A shown advert display with its visual, toggle, text and slider.
    Engine::Ptr<AdvertDisplay> MakeAdvertDisplay()
    {
        auto object = Engine::GameObject::Create("Advert");
        object->SetActive(false);
        auto shown = object->AddComponent<AdvertDisplay>();
        shown->m_AvailabilityState = states = object->AddComponent<ViewStates>();
        // Stored in the same member that MakeShop uses for its availability toggle, so a test that
        // called both would lose sight of the first one.
        shown->m_MultiAdToggleState = displayToggle = object->AddComponent<ViewToggle>();
        shown->m_AdCountText = text =
            Engine::GameObject::Create("Count", object->transform())->AddComponent<Engine::Text>();
        shown->m_AdProgressSlider = slider = object->AddComponent<Engine::Slider>();
        object->SetActive(true);
        return shown;
    }

    Engine::Ptr<ViewToggle> controllerToggle;
    Engine::Ptr<ViewToggle> displayToggle;
    Engine::Ptr<Engine::Button> button;
    Engine::Ptr<AdvertDisplay> advert;
    Engine::Ptr<TestDisplay> display;
    Engine::Ptr<TestController> controller;
    // Set by MakeAdvertDisplay, or directly by the product price test, which builds its own
    // object.
    Engine::Ptr<ViewStates> states;
    Engine::Ptr<Engine::Text> text;
    Engine::Ptr<Engine::Slider> slider;
    std::vector<ContextPtr> heard;
};

TEST_F(OfferViewTest, TheControllerShowsItsProvidersCurrentOfferAndTheDisplayBuysItThroughItsHandler)
{
    auto handler = MakeHandler<FreeHandler>();
    MakeShop();
    auto provider = MakeProvider("gift", std::make_shared<PricingData>(PricingType::Free));
    offers->SetDefinitions({provider});
    // Switched on beforehand, so the false below shows that SetDefinition turned it off and not
    // that it was never on.
    controllerToggle->SetState(true);
    controller->SetDefinition(provider);
    EXPECT_FALSE(controllerToggle->State()) << "no current offer before the provider is initialised";
    // The provider has no current offer yet, so there is no instance whose type could be named and
    // the quotes in the message are empty.
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error,
                          "[OfferDisplay] Cannot set Instance of type '' to display requiring type 'TestOffer' on "
                          "'/Shop'"));
    controller->SetDefinition(Engine::MakeObject<Definitions::InvalidatedOfferDefinitionProvider>());
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[OfferDisplay] Cannot set Definition of type "
                                                   "'InvalidatedOfferDefinitionProvider' to controller requiring"));
    EXPECT_EQ(controller->OfferDefinition(), provider) << "kept";

    // SetDefinition is not called again: the controller already holds this provider and has to
    // pick up the new offer from its state signal.
    provider->Initialize(manager);
    provider->DispatchStateChanged();
    ASSERT_NE(display->OfferInstance(), nullptr) << "the provider's change reached the controller";
    EXPECT_EQ(display->Handler(), handler);
    EXPECT_TRUE(controllerToggle->State());
    EXPECT_TRUE(displayToggle->State());
    int succeeded = 0;
    // Counts successes alone, unlike `heard`: after the refused second purchase `heard` has two
    // entries and this is still 1.
    display->OnPurchaseSucceeded().AddListener([&] { ++succeeded; });
    // The click runs through the display and the handler to the result before Dispatch returns, so
    // no frame is stepped before the checks.
    button->onClick().Dispatch();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->State(), PurchaseState::Success);
    EXPECT_EQ(heard[0]->LocationID(), "shop");
    EXPECT_EQ(heard[0]->OfferDisplay(), display);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(bought, Strings{"gift with shop"});

    // An offer of no price type keeps the earlier handler, which refuses it.
    display->SetInstance(Offer("odd", std::make_shared<PricingData>()));
    EXPECT_EQ(display->Handler(), handler);
    button->onClick().Dispatch();
    // at(1) throws if the second click produced no result, where [1] would read past the end.
    EXPECT_EQ(heard.at(1)->FailureReason(), OfferPurchaseFailureReason::Unknown);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(OfferViewTest, OnlyAVirtualCurrencyPriceNeedsTheBalance)
{
    MakeHandler<FreeHandler>();
    MakeShop();
    // Never given a value, yet the "variable" case with a price of 5 expects enough: a variable's
    // value plays no part in this check.
    auto tokens = Engine::MakeObject<DataStructures::Variables::IntVariable>();
    struct Case
    {
        const char* label;
        Engine::Ptr<PricingData> pricing;
        bool enough;
    };
    // The last two cases sit on either side of the balance: 100 coins are enough and 101 are not,
    // so the balance must be exactly 100 and an equal price must pass.
    const Case cases[] = {
        {"free", std::make_shared<PricingData>(PricingType::Free), true},
        {"advert", std::make_shared<PricingData>(PricingType::Advert), true},
        {"store", std::make_shared<PricingData>(Vesk::Purchasing::ProductID("gems.big")), true},
        {"variable", std::make_shared<PricingData>(tokens, 5), true},
        {"100 coins", std::make_shared<PricingData>(CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, 100)),
         true},
        {"101 coins", std::make_shared<PricingData>(CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, 101)),
         false},
    };
    for (const Case& c : cases)
    {
        // The label serves as provider ID and as failure text. The provider is initialised before
        // it reaches the controller, so its current offer is there at once.
        auto provider = MakeProvider(c.label, c.pricing);
        provider->Initialize(manager);
        controller->SetDefinition(provider);
        EXPECT_EQ(controller->HasEnoughCurrencyToBuy(), c.enough) << c.label;
    }
    controller->SetDefinition(MakeProvider("uninitialised"));
    EXPECT_FALSE(controller->HasEnoughCurrencyToBuy()) << "no current offer";
}

TEST_F(OfferViewTest, TheAdvertPriceShowsTheWatchedProgressOfAMultiAdvertOfferAndNothingOffline)
{
    // One advert watched out of the three needed gives the text "1/3" and a slider at 1 on a range
    // from 0 to 3.
    offerData->OfferAdWatchedCache()->IncrementWatchedCount("chest");
    auto shown = MakeAdvertDisplay();
    shown->SetOffer("chest", 3);
    EXPECT_EQ(shown->CurrentState(), Adverts::AdvertState::Ready);
    EXPECT_EQ(states->applied.back(), "Ready");
    EXPECT_EQ(text->text(), "1/3");
    EXPECT_TRUE(displayToggle->State());
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 3.0f);
    EXPECT_EQ(slider->value(), 1.0f);

    // Nothing has been watched for "single", hence "0/1", and an offer that needs one advert
    // switches the multi-advert toggle off.
    shown->SetOffer("single", 1);
    EXPECT_EQ(text->text(), "0/1");
    EXPECT_FALSE(displayToggle->State());

    // The next SetOffer asks for "chest" again, which online would give "1/3"; the text left from
    // "single" shows that nothing was rewritten.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    shown->SetOffer("chest", 3);
    EXPECT_EQ(shown->CurrentState(), Adverts::AdvertState::Unavailable);
    EXPECT_EQ(states->applied.back(), "Unavailable");
    EXPECT_EQ(text->text(), "0/1") << "untouched offline";
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(OfferViewTest, TheProductPriceFollowsThePurchasingManagersState)
{
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<Purchasing::Testing::ScriptedListener>();
    listener->ids = {"gems.small"};
    LoadStore(listener, false);
    // Deferred first, so the purchase is still pending when the last checks run.
    store->purchases["gems.small"] =
        Engine::Purchasing::ScriptedStore::Script(Engine::Purchasing::ScriptedStore::Outcome::DeferThenApprove, 5);
    auto object = Engine::GameObject::Create("Price");
    object->SetActive(false);
    auto price = object->AddComponent<ProductPriceDisplay>();
    price->m_PriceText = text = object->AddComponent<Engine::Text>();
    price->m_PriceMultiState = states = object->AddComponent<ViewStates>();
    // Set while the object is inactive; the display has to show the product's state once it is
    // activated below.
    price->SetProduct(Vesk::Purchasing::ProductID("gems.small"));
    object->SetActive(true);
    EXPECT_EQ(text->text(), "Loading") << "the store has not started";
    EXPECT_EQ(states->applied.back(), "Unavailable");

    // The store starts during this step, and the display moves from "Loading" to the price without
    // another SetProduct.
    Step();
    EXPECT_EQ(price->State(), ProductPriceDisplay::ProductPriceState::Initialized);
    // The expected price is taken from the manager's own product, so the test depends on no
    // particular price format.
    EXPECT_EQ(text->text(), purchases->GetProduct("gems.small")->metadata().localizedPriceString);
    price->SetProduct(Vesk::Purchasing::ProductID("unknown"));
    EXPECT_EQ(text->text(), "N/A");
    EXPECT_EQ(states->applied.back(), "NotFound");

    // Back to the product that is about to be bought, since the display shows the state of its own
    // product.
    price->SetProduct(Vesk::Purchasing::ProductID("gems.small"));
    purchases->InitiatePurchase("gems.small");
    Step();
    EXPECT_EQ(text->text(), "Pending") << "refreshed on the manager's state change";
    EXPECT_EQ(states->applied.back(), "Pending");
}

} // namespace
} // namespace Vesk::UniversalOffers::ViewTests
