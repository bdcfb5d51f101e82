/*
 * Checks the parts that react to a display's amount over time or beside it: the punch, the fill
 * count-up and the label with the wallet total. Frames are advanced by hand with Step and
 * StepSeconds, so the halfway values can be computed exactly from a linear ease. The total tests
 * change the wallet and the display settings in turn and read the label after each, so every step
 * builds on the balances and settings left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "currency/displays/CurrencyController.h"
#include "currency/displays/CurrencyDisplayFillAnimation.h"
#include "currency/displays/CurrencyDisplayPunch.h"
#include "currency/displays/CurrencyDisplayWithTotalAmount.h"
#include "currency/displays/tests/CurrencyDisplayTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "presentation/localization/LocalizedString.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace CurrencyDisplayAnimationTests
{

using namespace CurrencyDisplayTestSupport;
using namespace Vesk::CurrencySystem::View;
using Engine::GameObject;
using AmountPtr = CurrencyDisplay::AmountPtr;

// A toggle that only keeps its state.
class PlainToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

class CurrencyDisplayAnimationTest : public CurrencyDisplayFixture
{
protected:
    Ptr<Engine::Text> AddValueLabel(CurrencyDisplay& display)
    {
        auto label = GameObject::Create("Value")->AddComponent<Engine::Text>();
        // The label sits on an object of its own, so switching the display's object off leaves the
        // label's object alone.
        Use(display.ValueText(), label, true);
        return label;
    }
};

TEST_F(CurrencyDisplayAnimationTest, APunchRestartsFromTheEndOfTheRunningOneAndDisablingRestoresThePose)
{
    auto object = GameObject::Create("Punched");
    object->transform()->SetLocalPosition(Engine::Vector3(1, 2, 0));
    auto controller = object->AddComponent<CurrencyController>();
    object->AddComponent<CurrencyDisplay>();
    auto punch = object->AddComponent<CurrencyDisplayPunch>();
    controller->SetWalletAndCurrency(wallet, gold);
    // The resting pose is taken before the first change, since a display value change is what
    // starts a punch.
    const Engine::Vector3 start = object->transform()->localPosition();

    GoldPocket()->AddDisplayValue(5);
    auto first = punch->ShakeTweener();
    ASSERT_TRUE(first);
    Step(3);
    EXPECT_NE(object->transform()->localPosition(), start) << "moving";
    // The second change arrives in mid-punch. Completing the first punch puts the object back at
    // rest before the next begins; starting from the displaced pose would let the object drift
    // with each change.
    GoldPocket()->AddDisplayValue(5);
    EXPECT_FALSE(first->IsActive()) << "the first punch was completed and killed";
    EXPECT_NE(punch->ShakeTweener(), first);
    StepSeconds(0.5);
    EXPECT_NEAR((object->transform()->localPosition() - start).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(Engine::Quaternion::Angle(object->transform()->localRotation(), Engine::Quaternion::identity()), 0.0f,
                1e-3f);

    GoldPocket()->AddDisplayValue(5);
    Step(2);
    object->SetActive(false);
    // Compared exactly and without further steps: disabling has to restore the pose itself, as no
    // later frame will finish the punch.
    EXPECT_EQ(object->transform()->localPosition(), start);
    EXPECT_EQ(object->transform()->localRotation(), Engine::Quaternion::identity());
}

TEST_F(CurrencyDisplayAnimationTest, TheFillCountsInRealTimeFromThePreviousAmountAndHidingShowsTheEnd)
{
    auto object = GameObject::Create("Filled");
    auto display = object->AddComponent<CurrencyDisplay>();
    auto label = AddValueLabel(*display);
    display->SetAmount(Gold(100));
    // Switched off while the fill is added and set up, so its duration and ease are in place
    // before the first show starts the count.
    object->SetActive(false);
    auto fill = object->AddComponent<CurrencyDisplayFillAnimation>();
    fill->SetDuration(1.0f);
    fill->SetEase(Engine::Ease::Linear);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "0") << "the first show counts up from zero";
    StepSeconds(1.1);
    EXPECT_EQ(label->text(), "100");

    Engine::Time::SetTimeScale(0.0f);
    // Halfway through a linear second, the count from 100 to 200 stands at 100 + 0.5 * 100 = 150,
    // although the time scale is 0.
    display->SetAmount(Gold(200));
    EXPECT_EQ(label->text(), "100");
    StepSeconds(0.5);
    EXPECT_EQ(label->text(), "150") << "real time runs while the game is paused";
    fill->SetForceHidden(true);
    EXPECT_EQ(label->text(), "200");
    EXPECT_FALSE(fill->IsAnimating());
    // The time scale is static state, so it is put back before the test goes on.
    Engine::Time::SetTimeScale(1.0f);

    fill->SetForceHidden(false);
    EXPECT_FALSE(fill->IsAnimating()) << "counted once already: no count on the next show";
    // The previous amount was an int and this one is a double, so the count runs from 0, and half
    // of 1.5 is 0.75.
    display->SetAmount(AmountPtr(CurrencyAmount<>::CreateNew<double>(dust, 1.5)));
    StepSeconds(0.5);
    EXPECT_EQ(label->text(), "0.75") << "from an amount of another number type the count starts at zero";
}

TEST_F(CurrencyDisplayAnimationTest, TheTotalFollowsTheWalletInEitherOrderAndSwitchesTheToggle)
{
    auto object = GameObject::Create("Total");
    auto display = object->AddComponent<CurrencyDisplayWithTotalAmount>();
    auto label = AddValueLabel(*display);
    auto toggle = object->AddComponent<PlainToggle>();
    display->SetAmountCheckToggle(toggle);
    auto localizedObject = GameObject::Create("Localized");
    auto localizedLabel = localizedObject->AddComponent<Engine::Text>();
    auto localized = localizedObject->AddComponent<Engine::LocalizeStringEvent>();
    localized->SetStringReference(Engine::MakeObject<Vesk::Localization::LocalizedString>("Shop/Stock"));
    display->SetLocalizedValueText(localized);

    // Sets the real and the display value to 120; the steps below move them apart.
    wallet->SetCurrency<int32_t>(gold, 120, DirtyFlag::Manual);
    display->SetTotalAmountOrder(CurrencyDisplayTotalAmountOrder::FirstCurrent);
    display->SetAmount(Gold(50));
    EXPECT_EQ(label->text(), "50/120");
    EXPECT_EQ(localizedLabel->text(), "50 of 120");
    EXPECT_TRUE(toggle->State());

    struct Case
    {
        int32_t total;
        bool toggled;
    };
    display->SetTotalAmountOrder(CurrencyDisplayTotalAmountOrder::FirstTotal);
    // A total equal to the cost of 50 still switches the toggle on, and 49 is the first that does
    // not.
    for (const Case testCase : {Case{50, true}, Case{49, false}})
    {
        GoldPocket()->SetDisplayValue(testCase.total);
        EXPECT_EQ(label->text(), std::to_string(testCase.total) + "/50");
        EXPECT_EQ(toggle->State(), testCase.toggled) << testCase.total;
    }

    display->SetPrefix("$");
    display->SetUseGlobalDisplayValue(false);
    // The loop left the display value at 49 but the real value at 120, so the real total is now
    // 120 + 1000 = 1120. The prefix goes before both numbers.
    wallet->AddCurrencySilent<int32_t>(gold, 1000, DirtyFlag::Manual);
    EXPECT_EQ(label->text(), "$1,120/$50") << "the real value, from the real-change signal";

    display->SetShowTotalAmount(false);
    display->UpdateText();
    EXPECT_EQ(label->text(), "$50");
    // An order outside the enum passes both setters and is rejected only when UpdateText has to
    // place the two numbers.
    display->SetTotalAmountOrder(static_cast<CurrencyDisplayTotalAmountOrder>(7));
    display->SetShowTotalAmount(true);
    EXPECT_THROW(display->UpdateText(), Engine::ArgumentOutOfRangeException);

    // A valid order and a fresh text come first, so the label has a known state to keep while the
    // wallet goes on to 1,121.
    display->SetTotalAmountOrder(CurrencyDisplayTotalAmountOrder::FirstTotal);
    display->UpdateText();
    display->SetForceHidden(true);
    wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual);
    EXPECT_EQ(label->text(), "$1,120/$50") << "a hidden display does not listen";
}

TEST_F(CurrencyDisplayAnimationTest, AuthoredFieldsAreReadAndAnOrderThatIsNeitherIsReportedAndIgnored)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "screens/Shop.json", nullptr);
    auto object = GameObject::Create("Total");
    object->SetActive(false);
    auto display = object->AddComponent<CurrencyDisplayWithTotalAmount>();
    auto label = AddValueLabel(*display);

    context.ReadFieldsOf(*display, Engine::Json{{"_Prefix", "+"},
                                                {"_UseThousandsSeparator", false},
                                                {"_ShowTotalAmount", true},
                                                {"_TotalAmountOrder", 1},
                                                {"_UseGlobalDisplayValue", false}});
    // The refused 5 counts as one non-fatal error and leaves the order at 1, read just before.
    context.ReadFieldsOf(*display, Engine::Json{{"_TotalAmountOrder", 5}});
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_EQ(display->TotalAmountOrder(), CurrencyDisplayTotalAmountOrder::FirstCurrent);

    // The real value is 100 + 1900 = 2000 while the display value stays at 100, so the label shows
    // which of the two was read. With the separator off, neither number gets a comma.
    wallet->AddCurrencySilent<int32_t>(gold, 1900, DirtyFlag::Manual);
    display->SetAmount(Gold(1500));
    EXPECT_EQ(label->text(), "+1500/+2000");
}

} // namespace CurrencyDisplayAnimationTests
