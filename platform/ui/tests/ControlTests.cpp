/*
 * Drives selectables, toggles, scroll views and input fields and checks their state and the events
 * they send. Pointer tests build widgets on the fixture's canvas and use its MoveTo and Click,
 * which step the engine after each change of input. The scroll test calls the setters directly and
 * needs neither pointer nor canvas. Listeners append to local vectors, so the tests can check the
 * number and order of events as well as the values.
 */
#include "platform/input/Input.h"
#include "platform/ui/tests/CanvasSceneTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/MathPrinting.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/events/EventSystem.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace ControlTestsHelpers
{

// A selectable whose state hook records each transition.
class RecordingSelectable final : public Selectable
{
public:
    std::vector<std::pair<SelectionState, bool>> transitions;

protected:
    void DoStateTransition(SelectionState state, bool instant) override
    {
        // Recorded before the base class acts on it. The base call has to stay, because the test
        // also checks the tint it puts on the target graphic.
        transitions.emplace_back(state, instant);
        Selectable::DoStateTransition(state, instant);
    }
};

using ControlTest = UiTestsSupport::CanvasSceneTest;

} // namespace ControlTestsHelpers

using namespace ControlTestsHelpers;

TEST_F(ControlTest, SelectableStatesFollowThePointerSelectionAndGroups)
{
    using State = Selectable::SelectionState;
    // Centred on the 1080 x 1920 screen, the widget covers x from 440 to 640 and y from 910 to
    // 1010. kCentre hits it and (10, 10) misses.
    auto widget = MakeWidget("Widget", {200, 100});
    auto selectable = widget->AddComponent<RecordingSelectable>();
    auto tinted = widget->GetComponent<Image>();
    selectable->SetTargetGraphic(tinted);
    Step(1);

    MoveTo(kCentre);
    Click(kCentre);
    MoveTo({10, 10});
    Click({10, 10}); // a press on nothing deselects
    // The group sits on the canvas, above the widget, and no Step follows, so the selectable has
    // to turn Disabled during this call.
    canvasRect->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);

    // The setup gives the instant Normal, moving in gives Highlighted, and the click gives Pressed
    // and then Selected. Moving out adds no entry, since a selected widget stays Selected; the
    // click elsewhere returns it to Normal, and the group disables it.
    EXPECT_THAT(selectable->transitions,
                testing::ElementsAre(std::pair(State::Normal, true), std::pair(State::Highlighted, false),
                                     std::pair(State::Pressed, false), std::pair(State::Selected, false),
                                     std::pair(State::Normal, false), std::pair(State::Disabled, false)));
    const Color disabled = selectable->colors().disabledColor;
    EXPECT_EQ(tinted->crossFadeColor().a, disabled.a);
}

TEST_F(ControlTest, ToggleFlipsOnClick)
{
    auto toggle = MakeWidget("Toggle", {200, 100})->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener(Signal<bool>::Callback([&](bool on) { seen.push_back(on); }));
    Step(1);
    // The toggle starts on, so the first click reports false and the second true, one event for
    // each click.
    Click(kCentre);
    Click(kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ControlTest, ScrollViewNormalisedPositionsMoveTheContent)
{
    auto view = GameObject::Create("View")->AddComponent<RectTransform>();
    view->SetSizeDelta({100, 100});
    auto scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    // Content of 300 x 500 in a 100 x 100 view leaves 200 hidden across and 400 hidden down;
    // normalised positions are fractions of these.
    content->SetSizeDelta({300, 500});
    scroll->SetContent(content);
    std::vector<Vector2> seen;
    scroll->onValueChanged().AddListener(Signal<Vector2>::Callback([&](Vector2 at) { seen.push_back(at); }));

    // Horizontal 0 is the left end and vertical 1 the top. The content's position is its centre,
    // so its left edge is at x - 150 and its top edge at y + 250; they must meet the view's edges
    // at -50 and 50.
    scroll->SetNormalizedPosition({0, 1});
    // Left edges meet; the top edges meet.
    EXPECT_EQ(content->localPosition().x - 150, -50.0f);
    EXPECT_EQ(content->localPosition().y + 250, 50.0f);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1));

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    // The bottom edge lies at -150 and the view's at -50, so 100 units are hidden below, which is
    // 0.25 * 400.
    EXPECT_EQ(content->localPosition().y - 250, -150.0f) << "a quarter of the 400 hidden lies below the view";
    // NaN must not reach the content's position; the horizontal value still reads 0 afterwards.
    scroll->SetHorizontalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    // Three setter calls, three notifications in total.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ControlTest, InputFieldLimitsShowsAndEndsItsEdit)
{
    auto field = MakeWidget("Field", {200, 100})->AddComponent<InputField>();
    auto label = GameObject::Create("Label", field->rectTransform())
                     ->AddComponent<RectTransform>()
                     ->gameObject()
                     ->AddComponent<Text>();
    auto hint = GameObject::Create("Hint", field->rectTransform())
                    ->AddComponent<RectTransform>()
                    ->gameObject()
                    ->AddComponent<Image>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    // Set before the text, so that SetText has to shorten what it is given.
    field->SetCharacterLimit(3);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged().AddListener(
        Signal<std::string>::Callback([&](std::string text) { changes.push_back(text); }));
    field->onEndEdit().AddListener(Signal<std::string>::Callback([&](std::string text) { ends.push_back(text); }));
    // The placeholder shows while the field is empty and is hidden once there is text.
    EXPECT_TRUE(hint->enabled());

    field->SetText("h\xC3\xA9llo"); // five characters, six bytes
    Step(1);
    Click(kCentre);
    EXPECT_TRUE(field->isFocused());
    // Clicking outside the field takes the focus away, and this ends the edit.
    Click({10, 10});

    // The limit counts characters, not bytes: the three kept characters take four bytes, and a cut
    // after three bytes would have lost the last letter.
    EXPECT_EQ(field->text(), "h\xC3\xA9l");
    EXPECT_EQ(label->text(), field->text());
    EXPECT_FALSE(hint->enabled());
    EXPECT_FALSE(field->isFocused());
    // SetText reports the shortened text once; gaining and losing focus adds no further change.
    // The end of the edit is reported once too, although nothing was typed.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9l"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9l"}));

    // The two-byte character must come back from the clipboard unchanged.
    Clipboard::SetText(field->text());
    EXPECT_EQ(Clipboard::text(), "h\xC3\xA9l");
}
