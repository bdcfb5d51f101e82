/*
 * Checks the cheats panel's small parts by driving them as a player would, with presses, drags and
 * toggle changes, then reading what they raised or altered. Tests needing scene objects build them
 * on the engine fixture and call Step so that Start can run; the colour and attribute tests use
 * plain values. Where a component reads its parts as it wakes, its object is kept inactive until
 * the parts are set. Two helper components record the calls they receive.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/PointerEventData.h"
#include "utils/cheats/CheatAttributes.h"
#include "utils/cheats/CheatsGUIColorPreset.h"
#include "utils/cheats/ui/CheatBaseButton.h"
#include "utils/cheats/ui/CheatsBaseToggle.h"
#include "utils/cheats/ui/OpenCheatsButton.h"
#include "utils/cheats/ui/Spinner.h"
#include "utils/cheats/ui/textpreview/TextPreviewPopupController.h"
#include "utils/cheats/ui/textpreview/horizontalexpand/HorizontalExpandToggle.h"

#include <string>
#include <vector>

namespace CheatsPanelTestSupport
{

using namespace Vesk::Debugging::Cheats;
using namespace Vesk::Debugging::Cheats::UI;
using Vesk::Debugging::Cheats::UI::TextPreview::TextPreviewPopupController;

/// A toggleable visual that records what it was told.
class RecordingToggleable final : public Engine::MonoBehaviour
{
public:
    // Each pair holds the state first and the immediate flag second, in call order.
    void SetState(bool state, bool immediate) { calls.push_back({state, immediate}); }
    std::vector<std::pair<bool, bool>> calls;
};

/// A button that records its overridable handler.
class CountingButton final : public CheatBaseButton
{
public:
    int handled = 0;

protected:
    // Counting here lets a test tell whether the event listener ran before or after the handler.
    void HandleButtonOnClicked() override { ++handled; }
};

class CheatsPanelTest : public Engine::EngineFixture
{
protected:
    // Each call creates its own game object, so parts made this way can be switched on and off
    // independently.
    template <class T> static Engine::Ptr<T> Make(const char* name)
    {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST(CheatsGUIColorPresetTest, DirectColoursAreTheBackgroundsTimesTheTint)
{
    CheatsGUIColorPreset preset;
    EXPECT_EQ(preset.GetColorTint(), Engine::Color(0.26f, 0.26f, 0.26f, 1.0f));
    preset.SetBkgColorTintMultiplier(2.0f);
    // The multiplier scales alpha along with the colour channels and nothing is clamped: 0.26
    // becomes 0.52 and 1.0 becomes 2.0.
    EXPECT_EQ(preset.GetColorTint(), Engine::Color(0.52f, 0.52f, 0.52f, 2.0f));
    EXPECT_EQ(preset.CorrectDirectElementBkgColor(), preset.CorrectElementBkgColor() * preset.GetColorTint());
    EXPECT_FLOAT_EQ(preset.DefaultElementBkgColor().r, 66.0f / 255.0f);
}

TEST_F(CheatsPanelTest, AButtonClickRaisesTheEventThenTheHandler)
{
    auto object = Engine::GameObject::Create("Button");
    auto button = object->AddComponent<Engine::Button>();
    auto cheat = object->AddComponent<CountingButton>();
    cheat->SetButton(button);
    int raised = 0;
    cheat->OnButtonClickedEvent.AddListener([&](Engine::Ptr<CheatBaseButton> sender) {
        EXPECT_EQ(sender, cheat);
        // The event is dispatched before the handler, so the count is still 0 inside the listener
        // and reaches 1 only afterwards.
        EXPECT_EQ(cheat->handled, 0);
        ++raised;
    });
    Step(1); // starts: listens
    button->Press();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(cheat->handled, 1);
}

TEST_F(CheatsPanelTest, TheCheckMarkIsBrightOnlyWhenSelectedInSelectionMode)
{
    auto toggleObject = Engine::GameObject::Create("Toggle");
    auto toggle = toggleObject->AddComponent<Engine::Toggle>();
    auto checkMark = toggleObject->AddComponent<Engine::Image>();
    toggle->SetGraphic(checkMark);
    auto holder = Engine::GameObject::Create("Element");
    // Holding the object inactive delays Awake until the toggle is assigned; otherwise Awake would
    // find no toggle to hide or listen to.
    holder->SetActive(false);
    auto element = holder->AddComponent<CheatsBaseToggle>();
    element->SetSelectionModeToggle(toggle);
    holder->SetActive(true);
    // Hidden by Awake alone, before any step has run Start.
    EXPECT_FALSE(toggleObject->activeSelf());
    Step(1);
    EXPECT_FALSE(element->IsSelected());
    EXPECT_EQ(checkMark->color().a, 0.0f);

    int changes = 0;
    element->OnToggleChangeEvent.AddListener([&](Engine::Ptr<CheatsBaseToggle>) { ++changes; });
    element->SetIsSelected(true);
    // Selected while selection mode is off, so the mark is dim rather than hidden.
    EXPECT_FLOAT_EQ(checkMark->color().a, 0.2f);
    element->SetSelectionModeEnabled(true);
    EXPECT_TRUE(toggleObject->activeSelf());
    EXPECT_EQ(checkMark->color().a, 1.0f);
    toggle->SetIsOn(false); // a change on the toggle itself
    EXPECT_EQ(checkMark->color().a, 0.0f);
    // One change comes from SetIsSelected and one from the toggle's own SetIsOn; switching
    // selection mode raises none.
    EXPECT_EQ(changes, 2);
}

TEST_F(CheatsPanelTest, ASpinnerRaisesOneStepPerThresholdOfDrag)
{
    auto spinner = Make<Spinner>("Spinner");
    int up = 0;
    int down = 0;
    spinner->OnSpinIncrement().AddListener([&] { ++up; });
    spinner->OnSpinDecrement().AddListener([&] { ++down; });
    Engine::PointerEventData drag;
    spinner->OnBeginDrag(drag);
    // Drag distance carries over between calls, at 20 units a step. The 15 raises nothing, but
    // with the next 30 it makes 45 and raises two steps at once. Were the remainder dropped, 30
    // alone would raise just one.
    for (float step : {15.0f, 30.0f, -10.0f, -50.0f})
    {
        drag.SetDelta(Engine::Vector2(step, 0.0f));
        spinner->OnDrag(drag);
    }
    // 15, 45 -> 2 up (5 left), -5, -55 -> 2 down (-15 left)
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 2);

    spinner->SetInteractable(false);
    // Far beyond the step distance, so only the interactable flag can hold the count at 2.
    drag.SetDelta(Engine::Vector2(100.0f, 0.0f));
    spinner->OnDrag(drag);
    EXPECT_EQ(up, 2);
}

TEST_F(CheatsPanelTest, ThePreviewPopupShowsCopiesAndCloses)
{
    auto object = Engine::GameObject::Create("Popup");
    // The four parts must be in place before the popup becomes active and starts using its
    // buttons.
    object->SetActive(false);
    auto popup = object->AddComponent<TextPreviewPopupController>();
    auto copy = Make<Engine::Button>("Copy");
    auto close = Make<Engine::Button>("Close");
    auto title = Make<Engine::Text>("Title");
    auto main = Make<Engine::Text>("Main");
    popup->SetCopyButton(copy);
    popup->SetCloseButton(close);
    popup->SetTitleText(title);
    popup->SetMainText(main);
    object->SetActive(true);

    title->SetText("old title");
    popup->ShowText("long text", "", false);
    EXPECT_EQ(main->text(), "long text");
    EXPECT_EQ(title->text(), "old title");
    copy->Press();
    // The copied text is the main text, not the title.
    EXPECT_EQ(Engine::Clipboard::text(), "long text");
    int closed = 0;
    popup->OnCloseEvent.AddListener([&] { ++closed; });
    close->Press();
    EXPECT_EQ(closed, 1);
    // The close button sits on its own object and stays active, so the unchanged count below shows
    // that the popup itself stops reacting once inactive.
    object->SetActive(false);
    close->Press();
    EXPECT_EQ(closed, 1);
}

TEST_F(CheatsPanelTest, TheExpandToggleFlipsTheFitAndTellsItsVisual)
{
    auto content = Engine::GameObject::Create("Content");
    auto rect = content->AddComponent<Engine::RectTransform>();
    // A width other than zero makes the collapse at start visible.
    rect->SetSizeDelta(Engine::Vector2(300.0f, 40.0f));
    auto fitter = content->AddComponent<Engine::ContentSizeFitter>();
    auto button = Make<Engine::Button>("Expand");
    auto visual = Make<RecordingToggleable>("Visual");
    using Toggle = TextPreview::HorizontalExpand::HorizontalExpandToggle<RecordingToggleable>;
    auto toggle = Make<Toggle>("Toggle");
    toggle->SetContentSizeFitter(fitter);
    toggle->SetToggleButton(button);
    toggle->SetToggle(visual);
    Step(1);
    EXPECT_EQ(rect->sizeDelta().x, 0.0f); // starts collapsed

    button->Press();
    EXPECT_TRUE(toggle->ExpandEnabled());
    EXPECT_EQ(fitter->horizontalFit(), Engine::ContentSizeFitter::FitMode::PreferredSize);
    button->Press();
    EXPECT_EQ(fitter->horizontalFit(), Engine::ContentSizeFitter::FitMode::Unconstrained);
    // Two presses give exactly two records, so the collapsed start sends the visual nothing, and
    // both presses pass false for immediate.
    EXPECT_EQ(visual->calls, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

TEST_F(CheatsPanelTest, TheOpenButtonRemovesItsObjectWhenItWakes)
{
    auto object = Engine::GameObject::Create("Open cheats");
    object->AddComponent<OpenCheatsButton>();
    Step(1);
    // The local pointer still holds the object, so the test asks whether it is alive instead of
    // comparing with null.
    EXPECT_FALSE(object->IsAlive());
}

TEST(CheatAttributesTest, EachMarkCarriesTheSettingItIsGiven)
{
    // The whole number 10 is converted to floating point, while -2.5 and 0.25 have exact binary
    // forms, so exact comparison works here.
    const NumberRangeAttribute range(-2.5, 10);
    EXPECT_EQ(range.Min, -2.5);
    EXPECT_EQ(range.Max, 10.0);
    EXPECT_EQ(IncrementAttribute(0.25).Increment, 0.25);
    EXPECT_EQ(SortAttribute(-3).SortPriority, -3);
}

} // namespace CheatsPanelTestSupport
