/*
 * Checks how controllers pass pocket changes to a display, how the purchase button spends, and how
 * a change gets its animation start point. The tests work on the fixture's wallet, which starts
 * with 100 gold and is also reached through the registered manager. Many of them rely on the gap
 * between a pocket's real value and its display value: a silent add moves the first at once and
 * leaves the second behind until the returned entry is applied. Hiding and showing is driven with
 * SetForceHidden.
 */
#include <optional>

#include <gtest/gtest.h>

#include "currency/displays/CurrencyController.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/displays/CurrencyPocketExtensionMethods.h"
#include "currency/displays/GlobalCurrencyController.h"
#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "currency/displays/tests/CurrencyDisplayTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "view/windows/WindowManager.h"

namespace CurrencyControllerTests
{

using namespace CurrencyDisplayTestSupport;
using namespace Vesk::CurrencySystem::View;
using Engine::GameObject;

// Records the start points of the changes it is offered and takes them.
class StartPointRecorder final : public ICurrencyAnimatedChangeHandler<int32_t>
{
public:
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>&,
                                         const CurrencyAnimatedChange<int32_t>& change) override
    {
        // An empty optional is stored as it comes, so a test can tell a change without a start
        // point from one that starts at the origin.
        starts.push_back(change.FromPosition);
        // Returning true claims the change. Nothing here applies it, so the pocket's display value
        // stays where it was.
        return true;
    }
    std::vector<std::optional<Engine::Vector3>> starts;
};

class CurrencyControllerTest : public CurrencyDisplayFixture
{
protected:
    // A controller of type C with a display on the same object, for gold.
    template <class C> Ptr<C> MakeController()
    {
        // Both components sit on one object, and the display member is overwritten by each call,
        // so a test with two controllers must save the first display itself.
        auto object = GameObject::Create("Controller");
        auto controller = object->AddComponent<C>();
        display = object->AddComponent<CurrencyDisplay>();
        return controller;
    }
    int32_t Shown() const
    {
        auto amount = std::dynamic_pointer_cast<ICurrencyAmount<int32_t>>(display->CurrentAmount());
        // The -1 stands for no amount or one that is not an int, so a failed lookup cannot pass
        // for a balance of 0.
        return amount ? amount->Value() : -1;
    }

    Ptr<CurrencyDisplay> display;
};

TEST_F(CurrencyControllerTest, DisplayValueControllersMoveWithTheDisplayValueAndRealValueOnesAtOnce)
{
    auto follower = MakeController<CurrencyController>();
    follower->SetWalletAndCurrency(wallet, gold);
    auto followerDisplay = display;
    // This second call moves the display member to the real-value controller's display, which the
    // first Shown() below therefore reads.
    auto realController = MakeController<CurrencyController>();
    realController->SetDisplayRealValue(true);
    realController->SetWalletAndCurrency(wallet, gold);
    int changes = 0;
    follower->OnCurrencyChange().AddListener([&changes](ACurrencyController*) { ++changes; });

    // The real value becomes 100 + 50 = 150 while the display value stays at 100.
    auto entry = wallet->AddCurrencySilent<int32_t>(gold, 50, DirtyFlag::Manual);
    EXPECT_EQ(Shown(), 150) << "the real value is shown at once, not the display value the change carries";
    display = followerDisplay;
    EXPECT_EQ(Shown(), 100) << "the display value stays behind a silent add";
    EXPECT_EQ(changes, 0);

    // The display value goes 100 + 20 = 120, then the held-back 50 brings it to 170. Those two
    // steps are the two changes counted; the silent add raised none on the follower.
    GoldPocket()->AddDisplayValue(20);
    EXPECT_EQ(Shown(), 120);
    entry.ApplyToDisplayValue();
    EXPECT_EQ(Shown(), 170);
    EXPECT_EQ(changes, 2);
}

TEST_F(CurrencyControllerTest, AHiddenControllerIgnoresChangesAndRefreshesWhenShownAgain)
{
    auto controller = MakeController<CurrencyController>();
    controller->SetWalletAndCurrency(wallet, gold);
    controller->SetForceHidden(true);
    // The pocket moves to 40 while the display keeps 100, so the later 40 can only come from the
    // refresh on showing.
    GoldPocket()->SetDisplayValue(40);
    EXPECT_EQ(Shown(), 100);
    controller->SetForceHidden(false);
    EXPECT_EQ(Shown(), 40);

    controller->SetAutoUpdate(false);
    // With automatic updates off, 41 is not shown even though the controller is visible. After
    // they are switched on again, the next change, to 42, comes through.
    GoldPocket()->SetDisplayValue(41);
    EXPECT_EQ(Shown(), 40);
    controller->SetAutoUpdate(true);
    GoldPocket()->SetDisplayValue(42);
    EXPECT_EQ(Shown(), 42);
}

TEST_F(CurrencyControllerTest, ANewCurrencyKeepsTheOldPocketUntilTheWalletIsSetAgain)
{
    auto controller = MakeController<CurrencyController>();
    controller->SetWalletAndCurrency(wallet, gold);
    int definitionChanges = 0;
    controller->OnCurrencyDefinitionChange().AddListener(
        [&definitionChanges](ACurrencyController*) { ++definitionChanges; });

    // The definition signal fires at once, but the linked pocket is still gold's. Setting the
    // wallet, even the same one, is what looks up the pocket for dust.
    controller->CurrencyDefinition(dust);
    EXPECT_EQ(definitionChanges, 1);
    EXPECT_EQ(controller->CurrencyPocket(), wallet->GetCurrencyPocket(gold));
    controller->SetWallet(wallet);
    EXPECT_EQ(controller->CurrencyPocket(), wallet->GetCurrencyPocket(dust));
    EXPECT_EQ(display->CurrencyDefinition(), dust);
}

TEST_F(CurrencyControllerTest, TheGlobalControllerHoldsTheGlobalPocketOnlyWhileShown)
{
    auto controller = MakeController<GlobalCurrencyController>();
    std::vector<std::string> shownAmounts;
    display->OnCurrencyAmountChange().AddListener(
        [&shownAmounts](const CurrencyDisplay::AmountPtr&, const CurrencyDisplay::AmountPtr& current) {
            shownAmounts.push_back(current->GetFormattedValue(false));
        });
    controller->CurrencyDefinition(gold);
    EXPECT_EQ(controller->CurrencyPocket(), wallet->GetCurrencyPocket(gold));
    EXPECT_EQ(Shown(), 100);

    controller->SetForceHidden(true);
    EXPECT_EQ(controller->CurrencyPocket(), nullptr);
    // Cleared while hidden, so the list afterwards holds just what the next show presents. Two
    // refreshes on that show would leave more than the single "60".
    shownAmounts.clear();
    GoldPocket()->SetDisplayValue(60);
    controller->SetForceHidden(false);
    EXPECT_EQ(controller->CurrencyPocket(), wallet->GetCurrencyPocket(gold));
    EXPECT_EQ(shownAmounts, std::vector<std::string>{"60"}) << "shown once, so a count-up is not restarted";
}

TEST_F(CurrencyControllerTest, PurchasesSpendOnlyWhatIsHeldAndOnlyWhileTheButtonIsShown)
{
    auto object = GameObject::Create("Purchase");
    auto button = object->AddComponent<Engine::Button>();
    auto purchase = object->AddComponent<PurchaseWithCurrencyButton>();
    auto costDisplay = GameObject::Create("Cost")->AddComponent<CurrencyDisplay>();
    purchase->SetPurchaseButton(button);
    purchase->SetCurrencyDisplay(costDisplay);
    // The button is set after the component was added, so a hide and a show are needed for the
    // click listener to be attached.
    purchase->SetForceHidden(true);
    purchase->SetForceHidden(false);
    int successes = 0;
    purchase->SignalOnPurchaseSuccess().AddListener([&successes] { ++successes; });

    struct Case
    {
        int32_t cost;
        int32_t balanceAfter;
        int successesAfter;
    };
    // The balance carries over from case to case: 30 of 100 leaves 70, 80 is more than 70 and is
    // refused, -5 is refused too, and 70 spends exactly what is left. The success count is a
    // running total as well.
    const Case cases[] = {{30, 70, 1}, {80, 70, 1}, {-5, 70, 1}, {70, 0, 2}};
    for (const Case& testCase : cases)
    {
        purchase->SetPurchaseCost(Gold(testCase.cost));
        EXPECT_EQ(costDisplay->CurrentAmount()->GetFormattedValue(false), std::to_string(testCase.cost));
        button->Press();
        EXPECT_EQ(GoldPocket()->Value(), testCase.balanceAfter) << testCase.cost;
        EXPECT_EQ(successes, testCase.successesAfter) << testCase.cost;
    }

    // Refills the empty pocket to 100 so that the last cost of 70 is affordable again; only the
    // hidden state can then stop the purchase.
    wallet->AddCurrency<int32_t>(gold, 100, DirtyFlag::Manual);
    purchase->SetForceHidden(true);
    button->Press();
    EXPECT_EQ(GoldPocket()->Value(), 100) << "a hidden button does not buy";
}

TEST_F(CurrencyControllerTest, APurchaseItsConditionRefusesSpendsNothing)
{
    auto object = GameObject::Create("Purchase");
    auto button = object->AddComponent<Engine::Button>();
    auto purchase = object->AddComponent<PurchaseWithCurrencyButton>();
    purchase->SetPurchaseButton(button);
    purchase->SetForceHidden(true);
    purchase->SetForceHidden(false);
    int successes = 0;
    purchase->SignalOnPurchaseSuccess().AddListener([&successes] { ++successes; });
    bool available = false;
    // The flag is captured by reference, so flipping it later changes the answer without setting a
    // new condition.
    purchase->SetPurchaseCondition([&available] { return available; });
    purchase->SetPurchaseCost(Gold(30));

    // The cost of 30 is well within the 100 held, so the refusal comes from the condition alone.
    button->Press();
    EXPECT_EQ(GoldPocket()->Value(), 100);
    EXPECT_EQ(successes, 0);
    available = true;
    button->Press();
    EXPECT_EQ(GoldPocket()->Value(), 70);
    EXPECT_EQ(successes, 1);
}

TEST_F(CurrencyControllerTest, AnimatingFromAPlaceWithoutWindowManagerOrCameraStillShowsTheChange)
{
    auto entry = wallet->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual);
    CurrencyPocketExtensionMethods::AnimateFromScreenPos(entry, Engine::Vector3(1, 2, 0));
    EXPECT_EQ(GoldPocket()->DisplayValue(), 105) << "no handler: applied at once";
    EXPECT_EQ(LoggedCount(Engine::LogLevel::Error, "no window manager"), 1);

    StartPointRecorder recorder;
    GoldPocket()->RegisterCurrencyAnimatedChangeHandler(&recorder);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, Engine::Vector3(1, 2, 3), nullptr);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, Ptr<Engine::Transform>(), nullptr);
    // The pocket was given the address of a local object, so it is taken off before the ASSERT
    // below, which could leave the test early.
    GoldPocket()->UnregisterCurrencyAnimatedChangeHandler(&recorder);
    ASSERT_EQ(recorder.starts.size(), 2u);
    EXPECT_FALSE(recorder.starts[0].has_value());
    EXPECT_FALSE(recorder.starts[1].has_value());
    // Two calls passed a null camera but one message is logged: the call with the null transform
    // animates without a start point and does not add this message.
    EXPECT_EQ(LoggedCount(Engine::LogLevel::Error, "no camera"), 1);
}

TEST_F(CurrencyControllerTest, ChangesAreAnimatedFromTheTopUiPointOfTheirPlace)
{
    auto windows = GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto cameraObject = GameObject::Create("WorldCamera");
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto source = GameObject::Create("Chest");
    source->transform()->SetPosition({1.0f, 2.0f, 0.0f});

    StartPointRecorder recorder;
    GoldPocket()->RegisterCurrencyAnimatedChangeHandler(&recorder);
    auto entry = wallet->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual);
    // The depth of 5 becomes 0 in the recorded point because clamping to the plane is on. The
    // delay is passed along but not recorded.
    CurrencyPocketExtensionMethods::AnimateFromScreenPos(entry, Engine::Vector3(10, 20, 5), true, 0.5f);
    CurrencyPocketExtensionMethods::AnimateFromWorldPos(entry, source, camera);
    GoldPocket()->UnregisterCurrencyAnimatedChangeHandler(&recorder);

    ASSERT_EQ(recorder.starts.size(), 2u);
    EXPECT_EQ(recorder.starts[0], Engine::Vector3(10, 20, 0)) << "without a canvas, screen pixels on the UI plane";
    // The expected point goes through the same two steps, world to screen and then screen to top
    // UI, so the check does not depend on the screen size.
    EXPECT_EQ(recorder.starts[1],
              windows->TransformScreenPositionToTopUI(true, camera->WorldToScreenPoint(Engine::Vector3(1, 2, 0))));
    EXPECT_EQ(GoldPocket()->DisplayValue(), 100) << "the handler took both";
}

} // namespace CurrencyControllerTests
