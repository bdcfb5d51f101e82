/*
 * Tests how a ticket replaces a rewarded video, first as a bare decision and then through the
 * offer handler, the advert display and the video button. The fixture builds the world once per
 * test, and Configure then sets the two switches and the ticket balance that a scenario needs.
 * Purchases report into the shared results list, while the ticket balance, the skip counter and
 * the shown video tell which path was taken. Step moves time on where an answer or a visual
 * arrives later than the call.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/RectTransform.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "purchasing/offers/tests/OfferHandlerTestSupport.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "purchasing/skip_tickets/AAdvertWithSkipHandler.h"
#include "purchasing/skip_tickets/AdvertDisplayWithSkip.h"
#include "purchasing/skip_tickets/SkipitsEnabledCondition.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "purchasing/skip_tickets/VideoButtonWithSkip.h"
#include "purchasing/testing/SkipitsTestSupport.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "view/testing/CameraCanvas.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Skipits::Tests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using UniversalOffers::OfferPurchaseFailureReason;
using UniversalOffers::PurchaseContext;
using UniversalOffers::PurchaseState;
using Strings = std::vector<std::string>;
using SkipHandler = ScriptedHandler<AAdvertWithSkipHandler>;
using Skipits::Testing::VideoShown;

// An empty subclass is enough here: it gives the purchase context a display on the canvas, beside
// which the choice bubble can open.
class SkipDisplay final : public UniversalOffers::View::AOfferDisplay<TestOffer>
{
};

/// Records the states applied to it.
class SkipStates final : public StateControls::StateChange::AMultiStateBehaviour
{
public:
    bool ApplyState(const std::string& stateID) override
    {
        // The whole history is kept, so a test can tell an unchanged state from one that was
        // applied again.
        applied.push_back(stateID);
        return true;
    }
    std::vector<std::string> GetAvailableStates() const override { return {}; }
    Strings applied;
};

/// Tickets beside the coins, the configuration in global data, a camera canvas with the window manager and the info
/// bubble manager (whose choice bubble has a video and a ticket button), an offer display on the canvas, and the
/// skip-ticket service.
class SkipitsTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // Both lists are filled before the base SetUp runs, so that the configuration and the
        // ticket currency are there when it builds global data and currencies.
        extraGlobalData = {config};
        extraCurrencies = {tickets};
        HandlerFixture::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        const auto canvasObject = Vesk::View::Testing::CreateCameraCanvas().Canvas->gameObject();
        bubbles = Engine::GameObject::Create("Bubbles")->AddComponent<InfoBubbles::InfoBubbleManager>();
        bubbles->m_BubblesRoot = Engine::GameObject::Create("BubblesRoot", canvasObject->transform())->transform();
        // Loading has to finish within the call, because the tests open bubbles without waiting
        // for it.
        ASSERT_TRUE(bubbles->Load(nullptr).IsCompletedSuccessfully());

        auto displayObject = Engine::GameObject::Create("Offer", canvasObject->transform());
        // On the 1000 by 1000 screen this is the middle, which leaves room for a bubble on either
        // side.
        displayObject->AddComponent<Engine::RectTransform>()->SetPosition({500.0f, 500.0f, 0.0f});
        display = displayObject->AddComponent<SkipDisplay>();

        auto object = Engine::GameObject::Create("Skipits");
        // The object stays inactive until the currency and the bubble template are set, so Awake
        // first runs with both in place. It also comes after the currency and bubble managers,
        // which the service needs to find registered.
        object->SetActive(false);
        skipits = object->AddComponent<SkipitsManager>();
        skipits->m_Currency = tickets;
        skipits->m_InfoBubblePrefab = Skipits::Testing::ChoiceBubblePrefab();
        object->SetActive(true);
        skipits->OnAdSkipped().AddListener([this] { ++skipped; });
    }

    void Configure(bool enabled, bool picking, int32_t balance)
    {
        config->SetEnableSkipits(enabled);
        config->SetEnablePickingBetweenSkipAndVideo(picking);
        // This sets the balance outright and does not add to it, so each call starts from a known
        // number of tickets whatever was spent before.
        currencies->SetCurrency<int32_t>(tickets, balance, Saving::Dirty::DirtyFlag::OnEndOfFrame);
    }
    int32_t Tickets() const { return currencies->GetCurrencyPocket<int32_t>(tickets)->Value(); }
    /// The purchase of the offer from the display.
    ContextPtr BuyFromDisplay(const Engine::Ptr<SkipHandler>& handler, const Engine::Ptr<TestOffer>& offer)
    {
        auto context = Engine::MakeObject<PurchaseContext>("shop", display);
        // Each report is appended, so results keeps growing over several purchases within one test
        // and is read by position.
        handler->TryPurchaseOffer(offer, context, [this](const ContextPtr& result) { results.push_back(result); });
        return context;
    }
    /// The choice bubble shown now; none when none is.
    Engine::Ptr<SkipitsBubbleController> ShownBubble() const { return Skipits::Testing::ShownChoiceBubble(*bubbles); }

    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> tickets =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("tickets", 0);
    Engine::Ptr<SkipitsConfig> config = Engine::MakeObject<SkipitsConfig>();
    Engine::Ptr<InfoBubbles::InfoBubbleManager> bubbles;
    Engine::Ptr<SkipDisplay> display;
    Engine::Ptr<SkipitsManager> skipits;
    int skipped = 0;
};

TEST_F(SkipitsTest, ATicketStandsInOnlyWhenSwitchedOnAndHeld)
{
    struct Case
    {
        bool enabled;
        bool picking;
        int32_t balance;
        VideoWithSkipType expected;
    };
    // Five tickets do not help while the feature is off, and the picking switch alone does not
    // turn it on. With the feature on, a balance of 0 still means the video, and 1 is the smallest
    // balance that counts.
    const Case cases[] = {
        {false, false, 5, VideoWithSkipType::Video},     {false, true, 5, VideoWithSkipType::Video},
        {true, true, 0, VideoWithSkipType::Video},       {true, false, 1, VideoWithSkipType::Skip},
        {true, true, 1, VideoWithSkipType::VideoOrSkip},
    };
    SkipitsEnabledCondition condition;
    for (const Case& c : cases)
    {
        Configure(c.enabled, c.picking, c.balance);
        EXPECT_EQ(skipits->CurrentSkipAvailable(), c.expected) << c.enabled << c.picking << c.balance;
        // The condition looks at the switch and not at the balance: in the row with 0 tickets it
        // is true although the video is still the answer.
        EXPECT_EQ(condition.GetValue(), c.enabled);
    }
}

TEST_F(SkipitsTest, ATicketIsSpentAtOnceAndGoesThroughTheAdvertGrantStep)
{
    auto handler = MakeHandler<SkipHandler>();
    Configure(true, false, 1);
    // With picking off no bubble opens, so the whole purchase is finished when this call returns
    // and no Step is needed.
    BuyFromDisplay(handler, AdvertOffer("chest", 1));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->State(), PurchaseState::Success);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(bought, Strings{"chest with shop"}) << "the reward was claimed and announced";
    EXPECT_TRUE(handler->CurrentLocationID().empty()) << "the handler is free";
    EXPECT_FALSE(VideoShown());

    // A claim that grants nothing gives the ticket back.
    Configure(true, false, 1);
    handler->claim.answer = ScriptedClaim::Answer::FailNothing;
    BuyFromDisplay(handler, AdvertOffer("chest", 1));
    // The balance goes from 1 to 0 when the ticket is spent and back to 1 after the failed claim;
    // the list of bought offers does not grow.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(handler->CurrentLocationID().empty());

    // Towards a three-advert offer a ticket counts as one video.
    handler->claim.answer = ScriptedClaim::Answer::Grant;
    // The ticket returned above pays for this one, so no new Configure is needed. It leaves the
    // offer at 1 of 3 adverts, hence no further reward.
    BuyFromDisplay(handler, AdvertOffer("big", 3));
    EXPECT_EQ(Watched("big"), 1);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(handler->CurrentLocationID().empty());

    Configure(true, false, 0);
    BuyFromDisplay(handler, AdvertOffer("chest", 1));
    EXPECT_TRUE(VideoShown()) << "without a ticket the video plays";
}

TEST_F(SkipitsTest, TheChoiceBubbleDecidesBetweenNothingTheVideoAndATicket)
{
    auto handler = MakeHandler<SkipHandler>();
    Configure(true, true, 1);
    const auto offer = AdvertOffer("chest", 1);

    BuyFromDisplay(handler, offer);
    // The purchase reports itself as pending while the bubble waits for the player.
    EXPECT_EQ(results.at(0)->State(), PurchaseState::Pending);
    auto bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->HideBubble();
    // The answer reaches the handler only after the bubble is hidden and frames have passed, so
    // the checks come after the steps.
    Step(2);
    EXPECT_EQ(Tickets(), 1) << "dismissed: nothing spent";
    EXPECT_FALSE(VideoShown());
    EXPECT_TRUE(handler->CurrentLocationID().empty()) << "cleaned up";

    // Dismissing cost nothing, so the same ticket is still there for the second attempt.
    BuyFromDisplay(handler, offer);
    bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->m_SkipCurrencyButton.lock()->onClick().Dispatch();
    // This succeeds with a balance of 1, which shows that the click alone has not spent the
    // ticket. When the bubble closes the choice is still Skip but the balance is 0, so the
    // purchase fails for lack of funds.
    ASSERT_TRUE(skipits->TryToSpendSkipit()) << "the ticket goes elsewhere meanwhile";
    bubble->HideBubble();
    Step(2);
    EXPECT_EQ(results.at(1)->FailureReason(), OfferPurchaseFailureReason::InsufficientFunds);
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(handler->CurrentLocationID().empty());

    // The previous attempt left no ticket, and without one the bubble would not open.
    Configure(true, true, 1);
    BuyFromDisplay(handler, offer);
    bubble = ShownBubble();
    ASSERT_NE(bubble, nullptr);
    bubble->m_VideoButton.lock()->onClick().Dispatch();
    bubble->HideBubble();
    Step(2);
    EXPECT_TRUE(VideoShown());
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(handler->CurrentLocationID(), "shop") << "the video is in progress";
}

TEST_F(SkipitsTest, TheSkipStateOfTheAdvertDisplayFollowsOnTheNextFrame)
{
    Configure(true, false, 1);
    auto object = Engine::GameObject::Create("Advert");
    object->SetActive(false);
    auto shown = object->AddComponent<View::AdvertDisplayWithSkip>();
    auto states = object->AddComponent<SkipStates>();
    // The visual is linked before activation, since the first state is applied when the display
    // becomes active. Without that, applied would be empty and back() invalid.
    shown->m_SkipitState = states;
    object->SetActive(true);
    EXPECT_EQ(states->applied.back(), "Skip");
    ASSERT_TRUE(skipits->TryToSpendSkipit());
    // Right after the ticket is spent the old state still stands; the display catches up during
    // the following step.
    EXPECT_EQ(states->applied.back(), "Skip");
    Step();
    EXPECT_EQ(states->applied.back(), "Video");
}

TEST_F(SkipitsTest, TheVideoButtonSpendsATicketInsteadOfTheVideoOnlyWhenTicketsAreOn)
{
    Configure(true, false, 1);
    auto object = Engine::GameObject::Create("Button");
    object->SetActive(false);
    object->AddComponent<Engine::Button>();
    auto button = object->AddComponent<View::VideoButtonWithSkip>();
    // The location is set while the object is inactive, so the button already has it when it is
    // first shown.
    button->SetLocationID("chest");
    object->SetActive(true);
    Strings heard;
    button->SignalVideoSkipped().AddListener([&] { heard.push_back("skipped"); });
    button->SignalVideoWatched().AddListener([&] { heard.push_back("watched"); });
    button->OnClick();
    // The order matters: the skip is announced first, then the same signal that a watched video
    // raises.
    EXPECT_EQ(heard, (Strings{"skipped", "watched"}));
    EXPECT_EQ(Tickets(), 0);

    // A ticket is held but the feature is off, so the click has to play the video and leave the
    // balance at 1.
    Configure(false, false, 1);
    button->OnClick();
    EXPECT_TRUE(VideoShown());
    EXPECT_EQ(Tickets(), 1);
}

} // namespace
} // namespace Vesk::Skipits::Tests
