/*
 * Runs a multi battle pass and its view against a started season, to show that earned points
 * follow the active pass while the view may show another. StartPasses starts the season and
 * ShowMultiPass then wires a controller to it, so they are called in that order. From there the
 * tests act through button clicks and the listener's Earned event, and read the outcome from the
 * toggles, the display and the pass modules.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/seasons/views/MultiBattlePassViews.h"
#include "liveops/seasons/views/SeasonControllers.h"
#include "liveops/testing/BattlePassTestSupport.h"
#include "liveops/testing/ViewTestDoubles.h"

namespace MultiBattlePassTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using namespace Vesk::Seasonality::Views;

class MultiBattlePassTest : public BattlePassFixture
{
protected:
    struct SwapButtonParts
    {
        Engine::Ptr<SeasonSwapButton> Button;
        Engine::Ptr<Engine::Button> Click;
        Engine::Ptr<PlainToggle> Available, Active, Selected;
    };

    void SetUp() override
    {
        BattlePassFixture::SetUp();
        secondID = AddModuleID("second");
        multiID = AddModuleID("multi");
    }
    // The argument decides just which ids the multi module lists. The season itself gets the same
    // two passes every time, so an id listed without a module behind it gives a pass that is
    // missing.
    void StartPasses(std::vector<Engine::Ptr<SeasonModuleID>> listed)
    {
        auto second = PassTemplate();
        second->SetID(secondID);
        auto multi = Engine::MakeObject<MultiBattlePassSeasonModule>();
        multi->SetID(multiID);
        multi->SetBattlePassModules(std::move(listed));
        StartSeason({multi, PassTemplate(), second});
    }
    Engine::Ptr<BattlePassSeasonModule> Pass(const Engine::Ptr<SeasonModuleID>& id) const
    {
        Engine::Ptr<BattlePassSeasonModule> pass;
        // The lookup's result is dropped, so a caller that can't be sure of the pass has to check
        // the pointer, as the first test does with ASSERT_NE.
        Season("Summer")->TryGetModule<BattlePassSeasonModule>(id.get(), pass);
        return pass;
    }
    template <class T> static Engine::Ptr<T> Part(const std::string& name)
    {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    SwapButtonParts SwapButton(int index)
    {
        SwapButtonParts parts;
        const auto holder = Engine::GameObject::Create("Swap " + std::to_string(index));
        // The holder stays inactive while its component is added and wired, so that activation
        // meets a button that already has its click source and toggles.
        holder->SetActive(false);
        parts.Button = holder->AddComponent<SeasonSwapButton>();
        parts.Click = Part<Engine::Button>("Click");
        parts.Available = Part<PlainToggle>("Available");
        parts.Active = Part<PlainToggle>("Active");
        parts.Selected = Part<PlainToggle>("Selected");
        parts.Button->SetButton(parts.Click);
        parts.Button->SetToggles(parts.Available, parts.Active, parts.Selected);
        holder->SetActive(true);
        return parts;
    }
    // A season controller showing the summer season's multi pass with `count` swap buttons.
    void ShowMultiPass(int count)
    {
        display = Part<BattlePassDisplay>("Display");
        activate = Part<Engine::Button>("Activate");
        activeToggle = Part<PlainToggle>("Pass active");
        auto component = Engine::MakeObject<MultiBattlePassComponent>();
        component->SetID(multiID);
        component->SetBattlePassDisplay(display);
        component->SetActivateButton(activate);
        component->SetPassActiveToggle(activeToggle);
        std::vector<Engine::Ptr<SeasonSwapButton>> buttons;
        for (int index = 0; index < count; ++index)
        {
            // Both lists grow in step, so swaps[i] holds the parts of the i-th button given to the
            // component.
            swaps.push_back(SwapButton(index));
            buttons.push_back(swaps.back().Button);
        }
        component->SetSeasonSwapButtons(buttons);
        controller = Part<SeasonController>("Controller");
        controller->SetComponents({component});
        // Handed over last, because showing the season needs the id, display, toggles and buttons
        // set above.
        controller->SetSeason(Season("Summer"));
    }

    Engine::Ptr<SeasonModuleID> secondID;
    Engine::Ptr<SeasonModuleID> multiID;
    // Null until ShowMultiPass fills them. A second call would replace these but append to swaps,
    // so call it once in a test.
    Engine::Ptr<BattlePassDisplay> display;
    Engine::Ptr<Engine::Button> activate;
    Engine::Ptr<PlainToggle> activeToggle;
    Engine::Ptr<SeasonController> controller;
    std::vector<SwapButtonParts> swaps;
};

TEST_F(MultiBattlePassTest, OnlyTheActivePassTakesPointsAndShowingAnotherLeavesItActiveUntilActivated)
{
    StartPasses({passID, secondID});
    const auto first = Pass(passID);
    const auto second = Pass(secondID);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    listener->Earned->Dispatch(10);
    EXPECT_EQ(first->CumulativeProgressPoints(), 10);
    EXPECT_EQ(second->CumulativeProgressPoints(), 0) << "the first listed pass is active in a fresh season";

    ShowMultiPass(3);
    EXPECT_EQ(display->Module(), first);
    EXPECT_TRUE(activeToggle->State());
    EXPECT_TRUE(swaps[0].Available->State() && swaps[0].Selected->State() && swaps[0].Active->State());
    EXPECT_TRUE(swaps[1].Available->State());
    EXPECT_FALSE(swaps[1].Selected->State() || swaps[1].Active->State());
    EXPECT_FALSE(swaps[2].Available->State()) << "two passes, three buttons";

    // The click changes what is displayed and selected, not what is active. The next 10 points
    // therefore go to the first pass, which reaches 20, and the second stays at 0.
    swaps[1].Click->onClick().Dispatch();
    EXPECT_EQ(display->Module(), second);
    EXPECT_FALSE(activeToggle->State()) << "shown, not active";
    EXPECT_TRUE(swaps[1].Selected->State());
    EXPECT_FALSE(swaps[1].Active->State());
    listener->Earned->Dispatch(10);
    EXPECT_EQ(second->CumulativeProgressPoints(), 0);

    activate->onClick().Dispatch();
    EXPECT_TRUE(activeToggle->State());
    EXPECT_TRUE(swaps[1].Active->State());
    listener->Earned->Dispatch(10);
    EXPECT_EQ(first->CumulativeProgressPoints(), 20);
    EXPECT_EQ(second->CumulativeProgressPoints(), 10);

    // The passes are looked up afresh after the restart instead of through the earlier pointers.
    // The second goes from 10 to 15 with no new activation, and the first stays at 20.
    Restart();
    listener->Earned->Dispatch(5);
    EXPECT_EQ(Pass(secondID)->CumulativeProgressPoints(), 15) << "the choice is saved with the season";
    EXPECT_EQ(Pass(passID)->CumulativeProgressPoints(), 20);
}

TEST_F(MultiBattlePassTest, AListedPassMissingFromTheSeasonIsLeftOutOfThePassesButKeepsItsButton)
{
    // Registers an id that no module in the season carries.
    const auto missing = AddModuleID("missing");
    StartPasses({passID, missing});
    Engine::Ptr<MultiBattlePassSeasonModule> multi;
    ASSERT_TRUE(Season("Summer")->TryGetModule<MultiBattlePassSeasonModule>(multiID.get(), multi));
    const auto passes = multi->GetBattlePassModules();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0], Pass(passID));
    ShowMultiPass(2);
    EXPECT_TRUE(swaps[1].Available->State());
    // Buttons follow the listed ids, not the passes found: index 1 keeps its id although
    // GetBattlePassModules returned a single pass.
    EXPECT_EQ(swaps[1].Button->SeasonModuleIDValue(), missing);
    EXPECT_EQ(swaps[1].Button->Module(), nullptr);
}

} // namespace MultiBattlePassTests
