/*
 * Drives both offer-wall buttons through real click signals against the fixture's scripted wall,
 * then checks states, wallets, colours, toasts and logs. The Make methods build a button and store
 * its clickable part, which Click then fires. Tests set the wall's fields before the click or the
 * creation that reads them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/offer_wall/OfferWallCurrencyUpdateButton.h"
#include "adverts/offer_wall/OpenOfferWallButton.h"
#include "adverts/offer_wall/tests/OfferWallTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Vesk::Adverts::OfferWallUtils::ButtonTests
{
namespace
{

class OfferWallButtonTest : public Testing::OfferWallFixture
{
protected:
    // The object stays inactive while it is put together, so that the component already has its
    // button when SetActive(true) starts it.
    Engine::Ptr<OfferWallCurrencyUpdateButton> MakeUpdateButton()
    {
        auto object = Engine::GameObject::Create("Update");
        object->SetActive(false);
        auto button = object->AddComponent<OfferWallCurrencyUpdateButton>();
        button->SetButton(object->AddComponent<Engine::Button>());
        object->SetActive(true);
        clickable = object->GetComponent<Engine::Button>();
        return button;
    }

    // The action is set before activation because showing the button already applies it. No
    // SetButton call is made, so Awake has to find the button on the object.
    Engine::Ptr<OpenOfferWallButton> MakeOpenButton(ActionOnOfferWallAvailabilityChanged action)
    {
        auto object = Engine::GameObject::Create("Open");
        object->SetActive(false);
        clickable = object->AddComponent<Engine::Button>();
        clickable->SetTargetGraphic(object->AddComponent<Engine::Image>());
        auto button = object->AddComponent<OpenOfferWallButton>();
        button->SetWhenOfferWallAvailabilityChanged(action);
        object->SetActive(true);
        return button;
    }

    // Fires the signal itself, so a click arrives whatever the button's interactable state.
    void Click() { clickable->onClick().Dispatch(); }

    // Holds the button made last; a Make method must run before Click.
    Engine::Ptr<Engine::Button> clickable;
};

TEST_F(OfferWallButtonTest, TheUpdateButtonWaitsForOneAnswerAndShowsNothingNewOrFailedUntilShownAgain)
{
    auto button = MakeUpdateButton();
    // Keeps the answer open in wall->Request, so the test can look at the waiting state and
    // complete the request by hand.
    wall->Pending = true;
    Click();
    ASSERT_EQ(button->CurrentState(), BtnState::WaitingForResult);
    const auto firstRequest = wall->Request->Task();
    Click();
    EXPECT_EQ(wall->Request->Task(), firstRequest) << "a click while waiting asks nothing";
    wall->Request->TrySetResult({});
    EXPECT_EQ(button->CurrentState(), BtnState::NothingNew);

    // Hiding and showing again is what clears NothingNew back to Idle.
    button->SetForceHidden(true);
    button->SetForceHidden(false);
    EXPECT_EQ(button->CurrentState(), BtnState::Idle);
    Click();
    wall->Request->TrySetException(std::runtime_error("no connection"));
    EXPECT_EQ(button->CurrentState(), BtnState::Failed);
    EXPECT_THROW(button->SetState(static_cast<BtnState>(4)), Engine::ArgumentOutOfRangeException);

    button->SetState(BtnState::Idle);
    Click();
    // The request is still open when its button is destroyed. The late answer of 9 credits must
    // then neither grant anything nor reach the destroyed object.
    Engine::DestroyImmediate(button->gameObject());
    wall->Request->TrySetResult({{"credits", 9, 9}});
    EXPECT_EQ(Coins(), 0) << "an answer after the button is gone is left alone";
}

TEST_F(OfferWallButtonTest, TheUpdateButtonGrantsNewCreditOnceAndEndsEveryAnswerInAState)
{
    struct Case
    {
        CurrencyUpdates balance;
        BtnState state;
        int32_t coins;
    };
    // The cases share one set of wallets, so their order matters. A total of 70 against an empty
    // shadow wallet grants 70, the same total again grants 0, and 80 grants the missing 10. The
    // gems report fails and leaves the coins at 80.
    const Case cases[] = {
        {{{"credits", 70, 70}}, BtnState::Idle, 70},
        {{{"credits", 70, 70}}, BtnState::NothingNew, 70},
        {{{"credits", 80, 80}}, BtnState::Idle, 80},
        {{{"gems", 5, 5}}, BtnState::Failed, 80},
    };
    auto button = MakeUpdateButton();
    for (const auto& [balance, state, expectedCoins] : cases)
    {
        // Reset before each click, so the state checked below comes from this answer and not from
        // the previous case.
        button->SetState(BtnState::Idle);
        wall->Balance = balance;
        Click();
        EXPECT_EQ(button->CurrentState(), state) << balance.front().CurrencyID << " " << balance.front().Total;
        EXPECT_EQ(Coins(), expectedCoins);
    }
    EXPECT_EQ(Shadow("OfferWallW"), 80);
    // No ClaimRewardWindow is set, so the displayed value can only catch up through the
    // animations.
    EXPECT_EQ(currencies->GetCurrencyPocket<int32_t>(coins)->DisplayValue(), 80) << "the fly-ins showed the grants";
    EXPECT_TRUE(log().Contains("[OfferWallCurrencyUpdateButton] The offer wall's own reports are granted too "
                               "(AllowAsyncCreditUpdates): the wall may grant this credit again into its own shadow "
                               "wallet"));
}

TEST_F(OfferWallButtonTest, TheOpenButtonFadesWhileTheWallIsNotLoaded)
{
    // Set before the button is made, because the first look is applied while it is being shown.
    wall->Loaded = false;
    auto button = MakeOpenButton(ActionOnOfferWallAvailabilityChanged::SetGraphicAlpha);
    EXPECT_EQ(clickable->targetGraphic()->color().a, 0.5f);
    wall->Loaded = true;
    // Changing the flag alone repaints nothing; the button reads it again when this signal
    // arrives.
    wall->LoadedChange.Dispatch(true);
    Step();
    EXPECT_EQ(clickable->targetGraphic()->color().a, 1.0f);
}

TEST_F(OfferWallButtonTest, AClickOnAnUnloadedWallToastsTwiceLogsAndTellsTheOwner)
{
    auto bridge = Engine::ScriptedAndroidBridge::Install();
    wall->Loaded = false;
    // Makes the attempt to show the wall fail as well, which leads into OnFailedToShowOfferWall.
    wall->Starts = false;
    auto button = MakeOpenButton(ActionOnOfferWallAvailabilityChanged::DispatchEvent);
    int available = 0;
    button->SignalOfferWallAvailable().AddListener([&] { ++available; });
    Click();
    // The toasts wait for the UI thread, so it has to run before they are collected.
    bridge->RunUiThread();
    std::vector<std::string> toasts;
    for (const auto& arguments : bridge->staticArguments)
        toasts.push_back(arguments.at(1).As<std::string>());
    // The first toast comes from OnClick's readiness check, the second from
    // OnFailedToShowOfferWall after the refused attempt.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Currently unavailable", "Currently unavailable"}));
    EXPECT_TRUE(log().Contains("[Offer wall button] Failed to show on Click"));
    EXPECT_EQ(available, 1);
}

} // namespace
} // namespace Vesk::Adverts::OfferWallUtils::ButtonTests
