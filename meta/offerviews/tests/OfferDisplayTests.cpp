/*
 * Puts a working offer display on a canvas and drives it by button presses, then checks purchases,
 * claim data, tickets and texts. The fixture assembles the display and the bubbles; each test adds
 * its handler and offers, loads them, and only then gives the display an offer, directly or
 * through a controller. Completed purchases gather in the fixture's bought list, in order. Where a
 * choice bubble is involved, the scene is stepped before the results are read, since the answer
 * comes back through a continuation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "meta/offers/handlers/AdvertWithSkipOfferHandler.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/offerviews/OfferControllers.h"
#include "meta/offerviews/OfferDisplay.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "progression/timers/TimerManager.h"
#include "purchasing/skip_tickets/SkipitsConfig.h"
#include "purchasing/testing/SkipitsTestSupport.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "view/testing/CameraCanvas.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::OfferDisplayTests
{
namespace
{

using Strings = std::vector<std::string>;
using Vesk::Skipits::Testing::VideoShown;

using DisplayToggle = Vesk::UI::Testing::PlainToggle;

/// The game's offers with skip tickets that let the player pick, a camera canvas with the window manager and the
/// info bubbles (whose choice bubble has a video and a ticket button), and a shown offer display on the canvas.
class OfferDisplayTest : public Testing::OffersFixture
{
protected:
    void SetUp() override
    {
        // Both switches are set and the config is listed in extraGlobalData ahead of the base
        // SetUp, so that it is in place when that runs. Picking has to be enabled for the display
        // to ask instead of buying at once.
        skipConfig->SetEnableSkipits(true);
        skipConfig->SetEnablePickingBetweenSkipAndVideo(true);
        extraGlobalData = {skipConfig};
        OffersFixture::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        canvasObject = Vesk::View::Testing::CreateCameraCanvas().Canvas->gameObject();
        bubbles = Engine::GameObject::Create("Bubbles")->AddComponent<Vesk::InfoBubbles::InfoBubbleManager>();
        bubbles->m_BubblesRoot = Engine::GameObject::Create("BubblesRoot", canvasObject->transform())->transform();
        ASSERT_TRUE(bubbles->Load(nullptr).IsCompletedSuccessfully());

        auto object = Engine::GameObject::Create("Offer", canvasObject->transform());
        object->AddComponent<Engine::RectTransform>()->SetPosition({500.0f, 500.0f, 0.0f});
        // Kept inactive while it is put together, so that the components wake at SetActive(true)
        // below, with the button, location and timer views already assigned.
        object->SetActive(false);
        button = Engine::GameObject::Create("Buy", object->transform())->AddComponent<Engine::Button>();
        timerToggle = object->AddComponent<DisplayToggle>();
        timer = object->AddComponent<Vesk::Timer::SimpleTimerView>();
        display = object->AddComponent<OfferDisplay<>>();
        display->SetPurchaseButton(button);
        display->SetLocationID("shop");
        display->m_TimerToggle = timerToggle;
        display->m_TimerDisplay = timer;
        object->SetActive(true);
    }

    /// The ticket service whose choice bubble has a video and a ticket button.
    void MakeChoosingSkipits(int32_t balance)
    {
        // MakeSkipits creates the service, so the prefab can be assigned only after it.
        MakeSkipits(balance);
        skipits->m_InfoBubblePrefab = Vesk::Skipits::Testing::ChoiceBubblePrefab();
    }
    Engine::Ptr<Vesk::Skipits::SkipitsBubbleController> ShownBubble() const
    {
        return Vesk::Skipits::Testing::ShownChoiceBubble(*bubbles);
    }

    Engine::Ptr<Vesk::Skipits::SkipitsConfig> skipConfig = Engine::MakeObject<Vesk::Skipits::SkipitsConfig>();
    Engine::Ptr<Engine::GameObject> canvasObject;
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleManager> bubbles;
    Engine::Ptr<Engine::Button> button;
    Engine::Ptr<DisplayToggle> timerToggle;
    Engine::Ptr<Vesk::Timer::SimpleTimerView> timer;
    Engine::Ptr<OfferDisplay<>> display;
};

TEST_F(OfferDisplayTest, WithoutAClaimWindowTheFlyInStartsAtTheButtonAndAnOfferWithoutTimerHidesItsToggle)
{
    const auto free = Engine::GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
    const auto quiet = MakeOffer("quiet", Priced(PricingType::Free), Bundle(1, 0));
    // Default claim data opens no window, so the display is expected to put the button in as the
    // source.
    quiet->m_ClaimMetaData = Engine::MakeObject<ClaimMetaData>();
    const auto authored = Engine::GameObject::Create("Authored")->transform();
    const auto windowed = MakeOffer("windowed", Priced(PricingType::Free), Bundle(1, 0));
    // This claim opens a window and brings its own source, which the purchase must leave alone.
    windowed->m_ClaimMetaData = Engine::MakeObject<ClaimMetaData>(true, authored, nullptr, ClaimWindowBehavior());
    LoadOffers({free});

    struct Case
    {
        Engine::Ptr<OfferDefinitionProvider> provider;
        Engine::Ptr<Engine::Transform> source;
    };
    for (const auto& [provider, expectedSource] : std::vector<Case>{{quiet, button->transform()}, {windowed, authored}})
    {
        // The toggle is turned on and the timer given a stale ID before each offer, so the checks
        // pass only if the refresh really resets both.
        timerToggle->SetState(true);
        timer->SetTimerID("stale");
        // Setting the instance refreshes the display at once; the timer checks follow with no step
        // in between.
        display->SetInstance(Engine::Ptr<IOffer>(provider->GetCurrentOffer()));
        EXPECT_FALSE(timerToggle->State()) << provider->OfferID();
        EXPECT_EQ(timer->TimerID(), "");
        button->onClick().Dispatch();
        EXPECT_EQ(provider->m_ClaimMetaData->SourcePosition().SourceTransform(), expectedSource) << provider->OfferID();
    }
    // Confirms that both presses led to a purchase, so the sources checked above belong to
    // purchases that went through.
    EXPECT_EQ(bought, (Strings{"quiet with shop", "windowed with shop"}));
}

TEST_F(OfferDisplayTest, TheSkipChoiceNothingBuysNothingAndVideoShowsTheVideoThoughTicketsAreHeld)
{
    // Two tickets are held throughout, so a ticket spent by mistake would show in the balance.
    MakeChoosingSkipits(2);
    const auto advert = Engine::GameObject::Create("Advert")->AddComponent<AdvertWithSkipOfferHandler>();
    auto pricing = Priced(PricingType::Advert);
    const auto watch = MakeOffer("watch", pricing, Bundle(10, 0));
    watch->m_ClaimMetaData = Engine::MakeObject<ClaimMetaData>();
    LoadOffers({advert});
    display->SetInstance(Engine::Ptr<IOffer>(watch->GetCurrentOffer()));

    button->onClick().Dispatch();
    auto bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr) << "the player is asked";
    // Closing the bubble without pressing either button yields the choice Nothing, and
    // OnSkipChoice returns before it touches the claim data or the purchase.
    bubble->HideBubble();
    Step(2);
    EXPECT_TRUE(bought.empty()) << "no choice: nothing bought";
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(watch->m_ClaimMetaData->AdSkipOverride(), AdSkipOverride::NoOverride);

    // The dismissed bubble must not block another attempt: the second press asks again, and its
    // bubble is looked up afresh.
    button->onClick().Dispatch();
    bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr);
    // The choice is made by the button and delivered once the bubble is hidden, so both calls are
    // needed.
    bubble->m_VideoButton.lock()->onClick().Dispatch();
    bubble->HideBubble();
    Step(2);
    EXPECT_TRUE(VideoShown()) << "the video though tickets are held";
    // The balance stays at 2 because the Video override steers the handler away from the tickets.
    // The override is already cleared here, as it lasts just for the purchase call.
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(watch->m_ClaimMetaData->AdSkipOverride(), AdSkipOverride::NoOverride);
}

TEST_F(OfferDisplayTest, APeriodicOfferOfLimitsTwoAndOneShowsTheUsesLeftInItsPeriod)
{
    auto timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
    timers->SetCheckFrameInterval(1);
    ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    // Makes a free variant that can be used limit times, so that the variants differ just in their
    // ID and limit.
    auto variant = [this](const std::string& id, int32_t limit) {
        auto made = Engine::MakeObject<PeriodicOfferVariant>();
        made->SetVariantID(id);
        made->SetUsageCountLimit(limit);
        made->SetPricingData(Priced(PricingType::Free));
        made->m_RewardGenerator = Bundle(1, 0);
        return made;
    };
    auto daily = Engine::MakeObject<PeriodicOfferSelectorDefinitionProvider>();
    daily->SetSaveID("daily");
    daily->SetVariants({variant("first", 2), variant("second", 1)});
    daily->m_VisualBundle = Engine::MakeObject<OfferVisualBundle>();
    // The definitions are set before LoadOffers so that the periodic offer is among those loaded.
    offers->SetDefinitions({daily});
    const auto free = Engine::GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
    LoadOffers({free});

    auto object = Engine::GameObject::Create("Daily");
    // Inactive until the controller has its display, texts and definition, so it starts up with
    // all of them set.
    object->SetActive(false);
    auto controller = object->AddComponent<PeriodicOfferController>();
    auto uses = object->AddComponent<Engine::Text>();
    auto counts = Engine::GameObject::Create("Counts", object->transform())->AddComponent<Engine::Text>();
    // The controller feeds the fixture's display, which is why the fixture's own button buys the
    // daily offer below.
    controller->m_Display = display;
    controller->m_UsesText = uses;
    OfferCounterPreset preset;
    preset.m_Text = counts;
    // With the total shown and the prefix "x", the text has the form prefix, uses left, slash,
    // limit.
    preset.m_ShowTotal = true;
    preset.m_Prefix = "x";
    controller->m_CurrentOfferCountPresets = {preset};
    controller->SetDefinition(daily);
    object->SetActive(true);
    // Before any purchase, the uses left are summed over both variants: 2 + 1 = 3.
    EXPECT_EQ(uses->text(), "3");

    button->onClick().Dispatch();
    ASSERT_EQ(bought.size(), 1u);
    // One use of the first variant is gone, so the sum is 1 + 1 = 2. The preset counts the current
    // variant alone, which is still the first: 1 left of 2.
    EXPECT_EQ(uses->text(), "2");
    EXPECT_EQ(counts->text(), "x1/2") << "the first variant's uses left of its limit";
    // The manager is destroyed while this test's timers and provider still exist, and the
    // fixture's pointer is dropped so that it does not keep a destroyed object.
    Engine::DestroyImmediate(offerManager->gameObject());
    offerManager.reset();
}

} // namespace
} // namespace Cogfront::OfferDisplayTests
