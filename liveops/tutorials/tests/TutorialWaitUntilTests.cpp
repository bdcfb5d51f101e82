/*
 * Exercises the tutorial waits at run time: show, hide, compound and window. Each test builds
 * waits through the fixture's helpers, registers a callback that raises one shared counter, then
 * changes views or windows and compares the counter, so the expected numbers are running totals
 * within a test. View changes reach the callback at once, while window changes need stepped
 * frames. Listener checks on the view signals show that a finished wait has let go of its view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace
{

using Vesk::Tutorials::ATutorialWaitUntil;
using Vesk::Tutorials::TutorialCompoundWaitUntil;
using Vesk::Tutorials::TutorialWaitUntilHide;
using Vesk::Tutorials::TutorialWaitUntilShow;
using Vesk::Tutorials::WaitUntilWindow;
using Vesk::View::ViewIdentifier;
using Vesk::View::WindowDefinition;
using Vesk::View::WindowEventType;
using Conjunction = TutorialCompoundWaitUntil::ConditionConjunction;

class TutorialWaitUntilTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
    }

    // Visibility is set before a wait can know the view, so a wait meets it as a state at
    // registration and not as a signal.
    static Engine::Ptr<ViewIdentifier> View(const std::string& name, bool visible)
    {
        auto view = Engine::MakeObject<ViewIdentifier>();
        view->SetName(name);
        view->SetVisible(visible);
        return view;
    }
    static Engine::Ptr<TutorialWaitUntilShow> Show(const Engine::Ptr<ViewIdentifier>& view)
    {
        auto wait = Engine::MakeObject<TutorialWaitUntilShow>();
        wait->SetViewIdentifier(view);
        return wait;
    }
    static Engine::Ptr<TutorialCompoundWaitUntil> Compound(Conjunction conjunction,
                                                           std::vector<Engine::Ptr<ATutorialWaitUntil>> children)
    {
        auto wait = Engine::MakeObject<TutorialCompoundWaitUntil>();
        wait->SetOperator(conjunction);
        wait->SetCollection(std::move(children));
        return wait;
    }
    // The callback captures the fixture, so waits registered in one test add to the same total,
    // and it must not run after the fixture is gone.
    ATutorialWaitUntil::Callback Count()
    {
        return ATutorialWaitUntil::Callback([this] { ++calls; });
    }

    int calls = 0;
};

TEST_F(TutorialWaitUntilTest, ShowAndHideCompleteAtRegistrationWhenTheirStateHoldsElseOnTheirSignal)
{
    auto shown = View("Shop", true);
    // The view is already visible, so the wait completes inside RegisterCallback and the temporary
    // need not outlive the statement.
    Show(shown)->RegisterCallback(Count());
    EXPECT_EQ(calls, 1);

    auto hidden = View("Shop", false);
    auto show = Show(hidden);
    show->RegisterCallback(Count());
    EXPECT_EQ(calls, 1);
    // Shown, hidden and shown again: the first show takes the total from 1 to 2, and the second
    // must add nothing.
    hidden->SetVisible(true);
    hidden->SetVisible(false);
    hidden->SetVisible(true);
    EXPECT_EQ(calls, 2); // once only: the callback is forgotten after it ran
    EXPECT_FALSE(hidden->ShowSignal().HasListeners());

    auto hide = Engine::MakeObject<TutorialWaitUntilHide>();
    hide->SetViewIdentifier(hidden);
    // The view was left visible by the last change above, so the hide wait cannot complete at
    // registration and has to listen for the signal.
    hide->RegisterCallback(Count());
    EXPECT_EQ(calls, 2);
    hidden->SetVisible(false);
    EXPECT_EQ(calls, 3);
    // Cancelling a wait that has already completed must be harmless and leave no listener behind.
    hide->Cancel();
    EXPECT_FALSE(hidden->HideSignal().HasListeners());
}

TEST_F(TutorialWaitUntilTest, CompoundAllCompletesOnlyWhenEveryChildHas)
{
    auto later = View("Later", false);
    // The null entry must neither block the compound nor complete it: the first child holds at
    // registration, the null is passed over, and the last child keeps the total at 0 until its
    // view is shown.
    auto partly = Compound(Conjunction::All, {Show(View("Now", true)), nullptr, Show(later)});
    partly->RegisterCallback(Count());
    EXPECT_EQ(calls, 0);
    later->SetVisible(true);
    EXPECT_EQ(calls, 1);

    // Both children hold already, so this compound completes during its own registration.
    Compound(Conjunction::All, {Show(View("A", true)), Show(View("B", true))})->RegisterCallback(Count());
    EXPECT_EQ(calls, 2);
}

TEST_F(TutorialWaitUntilTest, CompoundAnyCompletesOnTheFirstChildAndLeavesTheOthersUnwatched)
{
    auto first = View("First", false);
    auto second = View("Second", false);
    auto any = Compound(Conjunction::Any, {Show(first), Show(second)});
    any->RegisterCallback(Count());
    first->SetVisible(true);
    EXPECT_EQ(calls, 1);
    // The first completion must also cancel the sibling's listener, or showing the second view
    // could report the compound twice.
    EXPECT_FALSE(second->ShowSignal().HasListeners());
    second->SetVisible(true);
    EXPECT_EQ(calls, 1);

    // A child that already holds ends the compound during its registration: the later ones are not watched.
    auto third = View("Third", false);
    Compound(Conjunction::Any, {Show(View("Open", true)), Show(third)})->RegisterCallback(Count());
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(third->ShowSignal().HasListeners());
    third->SetVisible(true);
    EXPECT_EQ(calls, 2);
}

TEST_F(TutorialWaitUntilTest, WindowWaitCountsAnOpenWindowOnlyWhenAskedToCheck)
{
    auto windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto definition = Engine::MakeObject<WindowDefinition>();
    definition->SetUniqueID("Shop");
    definition->SetPrefab(Engine::Prefab::FromBuilder("Shop", [] { return Engine::GameObject::Create("Shop"); }));
    const Engine::Ptr<Vesk::View::WindowDetail> open = windows->OpenWindowOnRoot(definition);
    ASSERT_NE(open, nullptr);
    // Opening is not finished in the frame that asks for it; the steps let it complete, and the
    // assertion below confirms that before a wait depends on it.
    Step(30);
    ASSERT_TRUE(windows->IsWindowOpened(definition));

    // With the check switched on, an open window satisfies the wait for each of the three events
    // tried, even Closed and AllClosed, so the total grows by one per pass and ends at 3.
    for (WindowEventType awaited : {WindowEventType::Opening, WindowEventType::Closed, WindowEventType::AllClosed})
    {
        auto wait = Engine::MakeObject<WaitUntilWindow>();
        wait->SetWindowDefinition(definition);
        wait->SetCheckAlreadyOpened(true);
        wait->SetAwaitingEvent(awaited);
        const int before = calls;
        wait->RegisterCallback(Count());
        EXPECT_EQ(calls, before + 1) << static_cast<int>(awaited);
    }

    // Without the check, the window that is already open does not count. The total stays at 3
    // through registration and closing, and only a fresh opening takes it to 4.
    auto next = Engine::MakeObject<WaitUntilWindow>();
    next->SetWindowDefinition(definition);
    next->SetAwaitingEvent(WindowEventType::Open);
    next->RegisterCallback(Count());
    EXPECT_EQ(calls, 3);
    windows->CloseWindowImmediately(open);
    Step(2);
    EXPECT_EQ(calls, 3);
    windows->OpenWindowOnRoot(definition);
    Step(30);
    EXPECT_EQ(calls, 4);
}

TEST_F(TutorialWaitUntilTest, SummariesNameTheirViewOrWindowAndNullWhenMissing)
{
    auto shop = Engine::MakeObject<WindowDefinition>();
    shop->SetUniqueID("ShopWindow");
    auto open = Engine::MakeObject<WaitUntilWindow>();
    open->SetWindowDefinition(shop);
    open->SetAwaitingEvent(WindowEventType::Open);
    auto hide = Engine::MakeObject<TutorialWaitUntilHide>();
    hide->SetViewIdentifier(View("MainView", false));
    // The texts are compared in full, so small differences matter: show has "of" before the name
    // and hide does not. The last entry also fixes the default awaited event, which prints as
    // 'Opening'.
    const std::vector<std::pair<Engine::Ptr<ATutorialWaitUntil>, std::string>> cases = {
        {Show(View("MainView", false)), "Wait until show of MainView"},
        {Show(nullptr), "Wait until show of NULL"},
        {hide, "Wait until hide MainView"},
        {Engine::MakeObject<TutorialWaitUntilHide>(), "Wait until hide NULL"},
        {open, "Wait until 'Open' of window ShopWindow"},
        {Engine::MakeObject<WaitUntilWindow>(), "Wait until 'Opening' of window NULL"},
    };
    for (const auto& [wait, summary] : cases)
        EXPECT_EQ(wait->ToString(), summary);
    // Only the type name is looked for here, so the rest of a compound's text may change without
    // breaking the test.
    EXPECT_NE(Compound(Conjunction::All, {})->ToString().find("TutorialCompoundWaitUntil"), std::string::npos);
}

TEST_F(TutorialWaitUntilTest, AWaitWithoutItsViewOrWindowIsRefusedWithALoggedError)
{
    // A wait without its target must not complete by default. Each type logs its own message, so
    // the three fragments below prove that each of the three registrations was refused.
    Show(nullptr)->RegisterCallback(Count());
    Engine::MakeObject<TutorialWaitUntilHide>()->RegisterCallback(Count());
    Engine::MakeObject<WaitUntilWindow>()->RegisterCallback(Count());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log().ContainsFragment("TutorialWaitUntilShow has no view identifier"));
    EXPECT_TRUE(log().ContainsFragment("TutorialWaitUntilHide has no view identifier"));
    EXPECT_TRUE(log().ContainsFragment("WaitUntilWindow has no window definition"));
}

} // namespace
