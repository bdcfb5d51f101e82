/*
 * Exercises three kinds of button by calling their handlers directly and comparing what comes out:
 * the states a toggle records, the clicks a listener counts and the errors logged. The fixtures
 * build on one another: ButtonTest supplies the recording toggle, RectButtonTest adds a click area
 * with a counter, and ToggleObserverButtonTest adds a helper that wires an observer. Several tests
 * run through phases without clearing the record, so a later check covers everything since the
 * test began and the phases depend on their order.
 */
#include <vector>

#include <gtest/gtest.h>

#include "data/observables/basetypes/StoredObservables.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/buttons/ButtonWithToggleBehaviour.h"
#include "ui/widgets/buttons/RectButton.h"
#include "ui/widgets/buttons/ToggleObserverButton.h"

namespace ButtonTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;
using Action = ButtonWithToggleBehaviour::ActionType;

// A switchable behaviour that remembers every state it was asked to show.
class RecordingToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
public:
    std::vector<bool> shown;

protected:
    // Appends instead of overwriting, so a test can check the order and the number of updates as
    // well as the last state.
    void UpdateState(bool /*immediate*/) override { shown.push_back(_state); }
};

PointerEventData Pointer(PointerEventData::InputButton button = PointerEventData::InputButton::Left)
{
    PointerEventData eventData;
    eventData.SetButton(button);
    return eventData;
}

class ButtonTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        toggle = GameObject::Create("Shown")->AddComponent<RecordingToggle>();
    }

    Ptr<RecordingToggle> toggle;
};

TEST_F(ButtonTest, PressAndReleaseApplyTheirActionsAndReportTheNewState)
{
    struct Case
    {
        Action onPress;
        Action onRelease;
        bool initial;
        std::vector<bool> reported; // after press then release
    } cases[] = {
        {Action::True, Action::False, false, {true, false}}, // the defaults: on while held
        {Action::Toggle, Action::None, false, {true}},       {Action::Toggle, Action::None, true, {false}},
        {Action::None, Action::Toggle, false, {true}},       {Action::None, Action::None, true, {}},
    };
    for (const Case& test : cases)
    {
        // Each row gets a new button, so no listener or action carries over from the row before;
        // the toggle is shared.
        auto button = GameObject::Create("Button")->AddComponent<ButtonWithToggleBehaviour>();
        button->ToggleableBehaviour = toggle;
        button->SetActionOnPress(test.onPress);
        button->SetActionOnRelease(test.onRelease);
        // The shared toggle still holds the last state of the previous row, so each row sets its
        // own start before the pointer events.
        toggle->SetState(test.initial);
        std::vector<bool> reported;
        button->OnToggled().AddListener(Signal<bool>::Callback([&reported](bool state) { reported.push_back(state); }));

        auto pointer = Pointer();
        button->OnPointerDown(pointer);
        button->OnPointerUp(pointer);

        // Prints the numbers of the press and release actions to identify a failing row. The two
        // Toggle/None rows print the same digits and differ in their initial state.
        EXPECT_EQ(reported, test.reported) << static_cast<int>(test.onPress) << static_cast<int>(test.onRelease);
        // The last report must match what the toggle holds: Toggle/None from true reports {false}
        // and ends at false. A row without reports, None/None from true, must still be at true.
        EXPECT_EQ(toggle->State(), test.reported.empty() ? test.initial : test.reported.back());
    }
}

TEST_F(ButtonTest, ToggleOnPressFlipsAtEachPress)
{
    auto button = GameObject::Create("Button")->AddComponent<ButtonWithToggleBehaviour>();
    button->ToggleableBehaviour = toggle;
    button->SetActionOnPress(Action::Toggle);
    button->SetActionOnRelease(Action::None);
    auto pointer = Pointer();
    for (int press = 0; press < 3; ++press)
    {
        button->OnPointerDown(pointer);
        button->OnPointerUp(pointer);
    }
    // Three entries for three presses: a release with the action None must add nothing, and each
    // press starts from the state the last one left.
    EXPECT_EQ(toggle->shown, (std::vector<bool>{true, false, true}));
}

TEST_F(ButtonTest, OnlyAPrimaryPressOnAUsableButtonActsAndItsReleaseFollows)
{
    auto button = GameObject::Create("Button")->AddComponent<ButtonWithToggleBehaviour>();
    button->ToggleableBehaviour = toggle;
    auto right = Pointer(PointerEventData::InputButton::Right);
    button->OnPointerDown(right);
    button->OnPointerUp(right);
    EXPECT_TRUE(toggle->shown.empty()) << "a secondary button does nothing";

    button->SetInteractable(false);
    auto primary = Pointer();
    button->OnPointerDown(primary);
    button->OnPointerUp(primary);
    EXPECT_TRUE(toggle->shown.empty()) << "a button that cannot be used does nothing";

    button->SetInteractable(true);
    button->OnPointerDown(primary);
    // Disabled between press and release: the release has to act all the same, or a button that is
    // on while held would stay on.
    button->SetInteractable(false);
    button->OnPointerUp(primary);
    EXPECT_EQ(toggle->shown, (std::vector<bool>{true, false})) << "a press that acted is always released";

    // With the reference gone, a full press and release must leave the record at the two entries
    // of the phase before.
    button->ToggleableBehaviour.reset();
    button->SetInteractable(true);
    button->OnPointerDown(primary);
    button->OnPointerUp(primary);
    EXPECT_EQ(toggle->shown.size(), 2u) << "without a behaviour nothing happens";
}

TEST_F(ButtonTest, AnUnknownActionIsRefused)
{
    auto button = GameObject::Create("Button")->AddComponent<ButtonWithToggleBehaviour>();
    // The values 7 and -1 lie on either side of the valid actions, so both the upper and the lower
    // bound are checked.
    EXPECT_THROW(button->SetActionOnPress(static_cast<Action>(7)), ArgumentOutOfRangeException);
    EXPECT_THROW(button->SetActionOnRelease(static_cast<Action>(-1)), ArgumentOutOfRangeException);
    // A refused call must not change anything: both getters still give the defaults.
    EXPECT_EQ(button->ActionOnPress(), Action::True);
    EXPECT_EQ(button->ActionOnRelease(), Action::False);
}

TEST_F(ButtonTest, AuthoredActionsLoadAndAnUnknownOneKeepsItsDefault)
{
    // The press action 1 loads as Toggle, which differs from the default True, so the check below
    // proves that the value came from the file. The release action 9 matches no action and has to
    // fall back to False.
    Write("Hold.json", R"({"$type": "Engine.Prefab", "root": {"name": "Hold", "components": [
        {"$type": "Vesk.CustomUI.ButtonWithToggleBehaviour", "_ActionOnPress": 1, "_ActionOnRelease": 9}]}})");
    database->LoadAll();
    auto object = Instantiate(database->Get<Prefab>("Hold"));
    // An unknown action must not stop the prefab from loading; the later lines also need the
    // object.
    ASSERT_NE(object, nullptr);
    // Exactly one error is expected, and its text names the file, the path of the field and the
    // rejected number.
    EXPECT_EQ(log().Count(LogLevel::Error, "[AssetDatabase] Asset 'Hold.json': field "
                                           "'root.components[0]._ActionOnRelease' is no action type (9); the "
                                           "default is kept"),
              1);
    auto button = object->GetComponent<ButtonWithToggleBehaviour>();
    EXPECT_EQ(button->ActionOnPress(), Action::Toggle);
    EXPECT_EQ(button->ActionOnRelease(), Action::False);
}

class RectButtonTest : public ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        auto object = GameObject::Create("HitArea");
        object->AddComponent<RectTransform>()->SetSizeDelta({100, 50});
        area = object->AddComponent<RectButton>();
        area->OnClick().AddListener(Signal<>::Callback([this] { ++clicks; }));
    }

    Ptr<RectButton> area;
    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    int clicks = 0;
};

TEST_F(RectButtonTest, IsATransparentAreaThatDrawsNothing)
{
    Step(1);
    EXPECT_EQ(area->color().a, 0.0f);
    EXPECT_EQ(area->color().r, 0.0f);
    area->Rebuild();
    // Zero vertices is a stronger demand than zero alpha, since a transparent quad would still be
    // sent to the canvas.
    EXPECT_EQ(area->mesh().currentVertCount(), 0);
}

TEST_F(RectButtonTest, APrimaryClickOfAnActiveAreaClicks)
{
    auto primary = Pointer();
    auto right = Pointer(PointerEventData::InputButton::Right);
    area->OnPointerClick(primary);
    area->OnPointerClick(right);
    // Two clicks were sent and one counted: the right button's click is ignored.
    EXPECT_EQ(clicks, 1);

    area->SetEnabled(false);
    area->OnPointerClick(primary);
    // Press takes no pointer data, yet it has to respect the disabled state as well, so the count
    // stays at 1.
    area->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RectButtonTest, AReleaseClicksOnlyAfterAPressThatDidNotLeave)
{
    Step(1);
    auto primary = Pointer();
    area->OnPointerUp(primary);
    EXPECT_EQ(clicks, 0) << "no press before";

    area->OnPointerDown(primary);
    EXPECT_TRUE(area->IsDown());
    // Leaving cancels the pending click, so the release that follows finds nothing to complete.
    area->OnPointerExit(primary);
    area->OnPointerUp(primary);
    EXPECT_EQ(clicks, 0) << "the pointer left";

    area->OnPointerDown(primary);
    auto right = Pointer(PointerEventData::InputButton::Right);
    // A right release ends the hold begun by the left button but does not count as its click.
    area->OnPointerUp(right);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(area->IsDown()) << "any release ends the hold";

    area->OnPointerDown(primary);
    area->OnPointerUp(primary);
    // The first count of the test: one complete press and release works after three failed
    // attempts, so none of them left a state behind that blocks or doubles it.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(area->IsDown());
}

class ToggleObserverButtonTest : public ButtonTest
{
protected:
    Ptr<ToggleObserverButton> MakeObserver(bool withButton)
    {
        auto object = GameObject::Create("Observer");
        // Start reads Button once, so the references have to be in place before it runs; the
        // object stays inactive until they are.
        object->SetActive(false);
        auto observer = object->AddComponent<ToggleObserverButton>();
        if (withButton)
        {
            button = object->AddComponent<Button>();
            observer->Button = button;
        }
        observer->ToggleableBehaviour = toggle;
        object->SetActive(true);
        // Start must have run before this returns, since the callers press the button or count its
        // error message right away.
        Step(1);
        return observer;
    }

    Ptr<Button> button;
};

TEST_F(ToggleObserverButtonTest, AClickNegatesTheObservedValueWhichTheBehaviourShows)
{
    auto observer = MakeObserver(true);
    auto value = MakeObject<Vesk::DataStructures::Observables::BaseTypes::OBool>(false);
    // TryGetObservedValue fails while nothing is observed, so OnClick writes nothing and the
    // behaviour is not updated.
    button->Press();
    EXPECT_TRUE(toggle->shown.empty()) << "nothing observed yet";

    observer->Observe(value);
    button->Press();
    EXPECT_TRUE(value->Value());
    button->Press();
    EXPECT_FALSE(value->Value());
    value->SetValue(true);
    // One entry for each change: the first press gives true, the second false, and the direct
    // SetValue true. Beginning to observe the initial false added none.
    EXPECT_EQ(toggle->shown, (std::vector<bool>{true, false, true}));

    DestroyImmediate(observer);
    // The value is true at this point, so a listener left behind would turn it to false and fail
    // the check below.
    button->Press();
    EXPECT_TRUE(value->Value()) << "a destroyed observer no longer listens";
}

TEST_F(ToggleObserverButtonTest, AMissingButtonIsLogged)
{
    MakeObserver(false);
    // The bracketed header carries the name of the object that MakeObserver created.
    EXPECT_EQ(log().Count(LogLevel::Error, "[Observer] => ToggleObserverButton missing reference"), 1);
}

} // namespace ButtonTestSupport
