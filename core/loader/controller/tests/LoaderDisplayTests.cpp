/*
 * Drives the loader's progress display, and the hider that shows and hides its panel, step by step
 * and reads the results back from the UI controls. Both fixtures build the panel inactive, wire
 * the component under test and activate the panel last, so the component wakes with its settings
 * in place. The display tests then step a controller made from small load items and compare
 * slider, percentage and report text with what those items should give. The hider tests send show
 * and hide requests and check position, alpha and the running tween.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader/controller/LoaderDisplay.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/loader/controller/tests/ControllerTestSupport.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ControllerTests
{
namespace
{

using Engine::Ptr;
using Vesk::Loader::LoaderDisplay;
using Vesk::Loader::LoaderDisplayHider;

/// The display's controls, made in the test scene.
struct DisplayControls
{
    Ptr<LoaderDisplay> display;
    Ptr<Engine::Slider> slider;
    Ptr<Engine::Text> percentage;
    // Parent of the report text, so switching it off hides the text without clearing it.
    Ptr<Engine::GameObject> reportRoot;
    Ptr<Engine::Text> report;
    // Null when the display was built without a toggle.
    Ptr<Engine::Toggle> toggle;
};

class LoaderDisplayTest : public ControllerFixture
{
protected:
    /// A display of `controller`; the toggle only when asked for. Wakes once everything is set.
    DisplayControls MakeDisplay(const Ptr<BaseLoaderController>& controller, bool withToggle)
    {
        DisplayControls controls;
        auto panel = Engine::GameObject::Create("Panel");
        // Keeps the display from waking when it is added; it would otherwise wake before its
        // controller and slider are set.
        panel->SetActive(false);
        controls.slider = Engine::GameObject::Create("Slider", panel->transform())->AddComponent<Engine::Slider>();
        // Settings that do not suit a progress from 0 to 1. The first test checks that the display
        // replaces them on waking.
        controls.slider->SetWholeNumbers(true);
        controls.slider->SetMaxValue(5.0f);
        controls.percentage = Engine::GameObject::Create("Percent", panel->transform())->AddComponent<Engine::Text>();
        controls.reportRoot = Engine::GameObject::Create("Report", panel->transform());
        controls.report =
            Engine::GameObject::Create("ReportText", controls.reportRoot->transform())->AddComponent<Engine::Text>();
        if (withToggle)
            controls.toggle = Engine::GameObject::Create("Toggle", panel->transform())->AddComponent<Engine::Toggle>();
        controls.display = panel->AddComponent<LoaderDisplay>();
        controls.display->SetLoaderController(controller);
        controls.display->SetProgressSlider(controls.slider);
        controls.display->SetLoadPercentageText(controls.percentage);
        controls.display->SetLoadReportRoot(controls.reportRoot);
        controls.display->SetLoadReportTextArea(controls.report);
        controls.display->SetLoadReportToggle(controls.toggle);
        // The display wakes here, so a setter called after this line would come too late for what
        // it does on waking.
        panel->SetActive(true);
        return controls;
    }

    static std::string Details(const std::vector<Ptr<ALoadItemDefinition>>& sorted)
    {
        // The separator goes in front of each line but the first, so the text has no trailing
        // newline: two items give "first\nsecond".
        std::string lines;
        for (const auto& item : sorted)
            lines += (lines.empty() ? "" : "\n") + item->GetLoadingDetail();
        return lines;
    }
};

TEST_F(LoaderDisplayTest, ShowsWeightedProgressAsBarAndEvenRoundedPercentage)
{
    // With equal weights, the state after three steps gives (1 + 0.5 + 0) / 3 = 0.5. Half waits
    // for Done, so it cannot report before Done has loaded.
    auto done = Item("Done", 1);
    auto half = Item("Half", 5, 1.0f, {0.5f});
    auto idle = Item("Idle", 6);
    half->SetDependencies({done});
    auto controller = CreateController(Setup({Group("G", {half, done, idle})}));
    DisplayControls controls = MakeDisplay(controller, true);

    // No step has run yet: the display gives the slider its 0 to 1 fractional range while waking.
    EXPECT_FLOAT_EQ(controls.slider->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(controls.slider->maxValue(), 1.0f);
    EXPECT_FALSE(controls.slider->wholeNumbers());

    Step(3); // Done completed; Half reported 0.5; Idle reported nothing
    ASSERT_TRUE(done->IsLoaded());
    EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 0.5f);
    Step(); // the display reads the progress in its own update
    EXPECT_FLOAT_EQ(controls.slider->value(), 0.5f);
    EXPECT_EQ(controls.percentage->text(), "50%");

    // Runs the loading to its end; the extra step then lets the display pick up the final
    // progress.
    RunStartup();
    Step();
    EXPECT_FLOAT_EQ(controls.slider->value(), 1.0f);
    EXPECT_EQ(controls.percentage->text(), "100%");
}

TEST_F(LoaderDisplayTest, ReportStaysHiddenUntilTheToggleIsSwitchedOn)
{
    // The group lists A first, but A depends on B. Group order and load order therefore differ,
    // and the report must follow the load order.
    auto b = Item("B", 2);
    auto a = Item("A", 2);
    a->SetDependencies({b});
    auto setup = Setup({Group("G", {a, b})});
    auto controller = CreateController(setup);
    DisplayControls controls = MakeDisplay(controller, true);
    EXPECT_FALSE(controls.toggle->isOn());
    EXPECT_FALSE(controls.reportRoot->activeSelf());

    Step(2);
    // With the toggle off the text is not even written, unlike the display without a toggle in the
    // next test.
    EXPECT_EQ(controls.report->text(), "");
    controls.toggle->SetIsOn(true);
    // The toggle acts on the root at once, with no step in between; the text itself follows in the
    // display's update.
    EXPECT_TRUE(controls.reportRoot->activeSelf());
    RunStartup();
    Step();
    // Sorted once when the display woke: B before A.
    EXPECT_EQ(controls.report->text(), Details({b, a}));
    // Checks the order without relying on Details, whose order is chosen by the test itself.
    EXPECT_LT(controls.report->text().find("B</color>"), controls.report->text().find("A</color>"));

    controls.toggle->SetIsOn(false);
    EXPECT_FALSE(controls.reportRoot->activeSelf());
}

TEST_F(LoaderDisplayTest, WithoutToggleTheReportIsWrittenButItsRootHidden)
{
    auto only = Item("Only", 2);
    auto controller = CreateController(Setup({Group("G", {only})}));
    DisplayControls controls = MakeDisplay(controller, false);
    // With no toggle nothing can open the report, so the root starts hidden, yet the text below it
    // is kept up to date.
    EXPECT_FALSE(controls.reportRoot->activeSelf());
    Step(2);
    EXPECT_EQ(controls.report->text(), only->GetLoadingDetail());
}

TEST_F(LoaderDisplayTest, ZeroWeightKeepsThePercentageAtZero)
{
    // The only item weighs 0, so the total weight is 0 as well. The text must still read 0% after
    // the item has loaded, rather than show the result of a division by zero.
    auto controller = CreateController(Setup({Group("G", {Item("Light", 1, 0.0f)})}));
    DisplayControls controls = MakeDisplay(controller, false);
    RunStartup();
    Step();
    EXPECT_EQ(controls.percentage->text(), "0%");
}

TEST_F(LoaderDisplayTest, MissingSliderIsReportedAndTheDisplayStaysIdle)
{
    auto controller = CreateController(Setup({Group("G", {Item("X", 1)})}));
    auto panel = Engine::GameObject::Create("Panel");
    panel->SetActive(false);
    // The controller is set but the slider is not, which is enough for the display to refuse work
    // when the panel is activated.
    auto display = panel->AddComponent<LoaderDisplay>();
    display->SetLoaderController(controller);
    panel->SetActive(true);
    EXPECT_TRUE(log().ContainsFragment("[LoaderDisplay] 'Panel' needs a loader controller and a progress slider"));
    // Loading does not depend on the display: the game still finishes its startup with the display
    // idle.
    RunStartup();
    EXPECT_TRUE(AGame::IsLoaded());
}

/// A hider on a panel with a rectangle and a canvas group; durations 1 s, linear eases.
class LoaderDisplayHiderTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        // The hider can be found as a game service as soon as its panel has woken, so the game is
        // created before the panel.
        CreateGame();
        auto panel = Engine::GameObject::Create("Panel");
        panel->SetActive(false);
        rect = panel->AddComponent<Engine::RectTransform>();
        group = panel->AddComponent<Engine::CanvasGroup>();
        hider = panel->AddComponent<LoaderDisplayHider>();
        hider->SetRoot(rect);
        hider->SetRootCanvasGroup(group);
        hider->SetActivePosition({0.0f, 0.0f});
        hider->SetDisabledPosition({0.0f, -400.0f});
        hider->SetShowEase(Engine::Ease::Linear);
        hider->SetHideEase(Engine::Ease::Linear);
        // Neither the position nor the alpha matches a shown or hidden state, so a later match
        // proves that the hider wrote the value.
        rect->SetAnchoredPosition({50.0f, 50.0f});
        group->SetAlpha(0.3f);
        panel->SetActive(true);
    }

    void TearDown() override
    {
        // The test's own references go before the base fixture is torn down, in the reverse order
        // of SetUp.
        rect.reset();
        group.reset();
        hider.reset();
        ControllerFixture::TearDown();
    }

    Ptr<Engine::RectTransform> rect;
    Ptr<Engine::CanvasGroup> group;
    Ptr<LoaderDisplayHider> hider;
};

TEST_F(LoaderDisplayHiderTest, RegistersAndShowsThePanelAtOnceWhenStarted)
{
    // The service is registered by waking alone; the panel's position and alpha are checked only
    // after the first step, once the hider has started.
    EXPECT_EQ(AGame::Service<LoaderDisplayHider>(), hider);
    Step();
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(hider->Visible());
}

TEST_F(LoaderDisplayHiderTest, AnimatedHideMovesOverTheDurationAndFadesOverHalf)
{
    Step();
    // The first argument is the wanted visibility, the second asks for an immediate change; false,
    // false is an animated hide.
    hider->SetVisible(false, false);
    auto tween = hider->PanelVisibilityTween();
    ASSERT_NE(tween, nullptr);
    hider->SetVisible(false, false); // a repeated request changes nothing
    EXPECT_EQ(hider->PanelVisibilityTween(), tween);
    // Moving and fading run under one active tween, and the repeated request has not added a
    // second.
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 1);

    // The fade takes 0.5 s and is over by now, while the linear 1 s move is about 55% done, near y
    // = -220. The next 0.5 s bring the total to about 1.05 s, just past the end of the move.
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_GT(rect->anchoredPosition().y, -400.0f);
    EXPECT_LT(rect->anchoredPosition().y, 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400.0f);
    EXPECT_FALSE(hider->Visible());
}

TEST_F(LoaderDisplayHiderTest, ImmediateRequestAlwaysAppliesAndStopsTheAnimation)
{
    Step();
    hider->SetVisible(false, false);
    auto tween = hider->PanelVisibilityTween();
    // Leaves the hide part of the way through, so the immediate show has a running animation to
    // stop; left active, it would go on pulling the panel away.
    Step(3);
    hider->SetVisible(true, true);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // The panel already counts as visible, yet the immediate request writes the position again. A
    // repeated animated request, by contrast, is ignored.
    rect->SetAnchoredPosition({9.0f, 9.0f});
    hider->SetVisible(true, true);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
}

TEST_F(LoaderDisplayHiderTest, WithoutCanvasGroupNothingMoves)
{
    Step();
    // Removed only after the first step, so the panel already stands at its shown position and any
    // movement would be noticed.
    hider->SetRootCanvasGroup(nullptr);
    hider->SetVisible(false, true);
    // The requested visibility is recorded even though the panel cannot follow it.
    EXPECT_FALSE(hider->Visible());
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(hider->PanelVisibilityTween(), nullptr);
}

} // namespace
} // namespace ControllerTests
