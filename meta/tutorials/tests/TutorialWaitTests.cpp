/*
 * Checks how tutorial waits register, complete and cancel against real windows, level states and
 * drag signals. Each wait gets a counting callback, the test then causes the event, and the
 * counter shows whether the wait completed once, too early or not at all. Where a wait subscribes
 * to a signal, the tests also look for listeners left behind, since a stale one could complete a
 * finished or cancelled step later. Frame steps are part of the contract: the window wait
 * completes a frame after the last close, while drag results take effect on dispatch.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/dragging/DragConstraints.h"
#include "gameplay/dragging/DragData.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "meta/api/ITutorialHandGuideController.h"
#include "meta/tutorials/WaitForAllWindowsClosed.h"
#include "meta/tutorials/WaitUntilLevelStateChanged.h"
#include "meta/tutorials/WaitUntilTowerDragged.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::TutorialWaitTests
{
namespace
{

using Entities::Tutorial::Scripts::WaitForAllWindowsClosed;
using Entities::Tutorial::Scripts::WaitUntilLevelStateChanged;
using Entities::Tutorial::Scripts::WaitUntilTowerDragged;
using Callback = Vesk::Tutorials::ATutorialWaitUntil::Callback;
using Testing::CurrentLevelScene;

/// Notes each start as "guide <origin> -> <target>" and each stop as "stop".
class RecordingHandGuide final : public Entities::Tutorials::ITutorialHandGuideController
{
public:
    // Both transforms must be set, as their object names are read without a check.
    void InitializeDragGuide(const Engine::Ptr<Engine::Transform>& origin,
                             const Engine::Ptr<Engine::Transform>& target) override
    {
        journal.push_back("guide " + origin->gameObject()->Name() + " -> " + target->gameObject()->Name());
    }
    // Notes a stop even when no guide is running, so the journal can hold two stops in a row.
    void TerminateDragGuide() override { journal.push_back("stop"); }

    std::vector<std::string> journal;
};

class TutorialWaitTest : public Testing::LevelFlowFixture
{
protected:
    // The callbacks made here raise one shared counter through this, so the expected counts add up
    // over the waits of a test, and a callback must not run after the fixture is gone.
    Callback Count()
    {
        return Callback([this] { ++calls; });
    }
    Engine::Ptr<Vesk::View::WindowDefinition> Window(const std::string& id)
    {
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID(id);
        // The builder captures the ID by value, because the prefab may be built after this call
        // has returned. The window is a bare object, which is enough for the open and close
        // events.
        definition->SetPrefab(Engine::Prefab::FromBuilder(id, [id] { return Engine::GameObject::Create(id); }));
        return definition;
    }
    // Steps 30 frames after opening and then confirms that a window counts as open, so the tests
    // do not pass merely because nothing was opened.
    Engine::Ptr<Vesk::View::WindowDetail> Open(const std::string& id)
    {
        auto window = windows->OpenWindowOnRoot(Window(id));
        Step(30);
        EXPECT_FALSE(windows->OpenWindows().empty());
        return window;
    }
    // A failed ASSERT leaves only this helper and not the test that called it, so later failures
    // in a test may stem from here.
    void PlayUntilBuild()
    {
        StartMission();
        StepUntil([this] { return CurrentState() == LevelStateType::Build; });
        ASSERT_EQ(CurrentState(), LevelStateType::Build);
    }

    int calls = 0;
};

TEST_F(TutorialWaitTest, AllWindowsClosedCompletesOneFrameAfterTheLastCloseAndWaitsOnForOneOpenedMeanwhile)
{
    auto skipping = Engine::MakeObject<WaitForAllWindowsClosed>();
    skipping->SetSkipIfNoWindowsOpened(true);
    skipping->RegisterCallback(Count());
    EXPECT_EQ(calls, 1);
    // A wait that completes during registration must not stay subscribed, or the windows opened
    // below would reach it as well.
    EXPECT_FALSE(windows->WindowEventSignal().HasListeners());

    const auto first = Open("First");
    auto wait = Engine::MakeObject<WaitForAllWindowsClosed>();
    wait->RegisterCallback(Count());
    windows->CloseWindowImmediately(first);
    // Still 1, from the skipping wait: the close alone does not complete the second wait, which
    // looks again a frame later.
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(windows->WindowEventSignal().HasListeners());

    const auto second = Open("Second");
    // The same wait is registered again after completing, so it must hold no state from its first
    // run.
    wait->RegisterCallback(Count());
    windows->CloseWindowImmediately(second);
    // No frame passes between closing the second window and opening the third. The delayed check
    // therefore finds an open window and the wait goes on, leaving the count at 2 until the third
    // is closed.
    const auto third = windows->OpenWindowOnRoot(Window("Third"));
    Step(30);
    EXPECT_EQ(calls, 2);
    windows->CloseWindowImmediately(third);
    Step();
    EXPECT_EQ(calls, 3);
}

TEST_F(TutorialWaitTest, AllWindowsClosedCancelledWithinItsFrameStaysUnsubscribed)
{
    const auto first = Open("First");
    auto wait = Engine::MakeObject<WaitForAllWindowsClosed>();
    wait->RegisterCallback(Count());
    windows->CloseWindowImmediately(first);
    // Cancels in the gap between the close and the delayed completion. That pending check must
    // neither call back nor subscribe again when the next window opens.
    wait->Cancel();
    const auto second = windows->OpenWindowOnRoot(Window("Second"));
    Step(30);
    EXPECT_FALSE(windows->WindowEventSignal().HasListeners());
    windows->CloseWindowImmediately(second);
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TutorialWaitTest, LevelStateWaitCompletesAtOnceInItsStateElseOnTheChangeToIt)
{
    PlayUntilBuild();
    auto build = Engine::MakeObject<WaitUntilLevelStateChanged>();
    build->SetStateType(LevelStateType::Build);
    // The level is already in Build, so the callback runs within registration and no state change
    // is needed.
    build->RegisterCallback(Count());
    EXPECT_EQ(calls, 1);

    auto battle = Engine::MakeObject<WaitUntilLevelStateChanged>();
    battle->SetStateType(LevelStateType::Battle);
    battle->RegisterCallback(Count());
    EXPECT_EQ(calls, 1);
    // The battle wait has registered without completing; only the change caused by this press
    // raises the count from 1 to 2.
    CurrentLevelScene()->BattleButton->Press();
    StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 600);
    EXPECT_EQ(calls, 2);
    // Cancelling after completion must be allowed, and afterwards no listener may remain on the
    // state signal.
    battle->Cancel();
    EXPECT_FALSE(CurrentLevelScene()->States->OnCurrentStateChangedSignal().HasListeners());
}

TEST_F(TutorialWaitTest, WaitsCancelledAfterTheLevelSceneWentAreHarmlessAndStaySilent)
{
    PlayUntilBuild();
    auto battle = Engine::MakeObject<WaitUntilLevelStateChanged>();
    battle->SetStateType(LevelStateType::Battle);
    battle->RegisterCallback(Count());
    const auto drags = Engine::GameObject::Create("Drags", services->transform())->AddComponent<DragManager>();
    auto dragged = Engine::MakeObject<WaitUntilTowerDragged>();
    // The gear is read while the level scene still exists, as the scene is closed before the waits
    // are cancelled.
    dragged->SetGearDefinition(CurrentLevelScene()->Shop->ShopSlots()[0]->CurrentGear()->BaseGearDefinition());
    dragged->SetSourcePosition(DragPosition(DragPositionType::Shop, {}));
    dragged->SetTargetPosition(DragPosition(DragPositionType::Grid, {0, 0}));
    dragged->SetDragType(DragResultType::Placed);
    dragged->RegisterCallback(Count());

    CloseMission();
    // Both signal sources are gone before Cancel runs: the level states went with the mission, the
    // drag manager goes here. Cancel must cope without them.
    Engine::DestroyImmediate(drags->gameObject());
    battle->Cancel();
    dragged->Cancel();
    // A second mission reaches the very state the first wait was set to, so a subscription carried
    // over would show up as a call.
    PlayUntilBuild();
    CurrentLevelScene()->BattleButton->Press();
    StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 600);
    EXPECT_EQ(calls, 0);
}

TEST_F(TutorialWaitTest, TowerDragRestartsTheGuideAfterAWrongDropAndCompletesOnThePrescribedOne)
{
    PlayUntilBuild();
    const auto& scene = CurrentLevelScene();
    const auto guide = std::make_shared<RecordingHandGuide>();
    // Set before the wait registers, because registration starts the guide at once.
    scene->Handler->SetTutorialHandGuide(guide);
    const auto drags = Engine::GameObject::Create("Drags", services->transform())->AddComponent<DragManager>();
    const auto shopSlot = scene->Shop->ShopSlots()[0];
    const auto gear = shopSlot->CurrentGear()->BaseGearDefinition();
    Engine::Ptr<GridSlotController> target;
    // Takes the first empty slot, so the prescribed target is a cell that a gear could be placed
    // on.
    for (const auto& slot : scene->Grid->Slots())
        if (slot->IsEmpty())
        {
            target = slot;
            break;
        }
    ASSERT_NE(target, nullptr);
    const auto highlight = target->gameObject()->AddComponent<StateOnlyToggle>();
    target->SetDragHighlights(nullptr, highlight);
    const DragPosition shop(DragPositionType::Shop, {});
    const DragPosition cell(DragPositionType::Grid, target->GridPosition());
    // Differs from the prescribed cell only by one in x; cell (0, 0), for example, gives (1, 0).
    const DragPosition elsewhere(DragPositionType::Grid, target->GridPosition() + Engine::Vector2Int(1, 0));

    auto wait = Engine::MakeObject<WaitUntilTowerDragged>();
    wait->SetGearDefinition(gear);
    wait->SetShowDragHint(true);
    wait->SetDragType(DragResultType::Placed);
    wait->SetSourcePosition(shop);
    wait->SetTargetPosition(cell);
    wait->RegisterCallback(Count());
    const std::string shown = "guide " + shopSlot->gameObject()->Name() + " -> " + target->gameObject()->Name();
    EXPECT_EQ(guide->journal, std::vector<std::string>({shown}));
    EXPECT_TRUE(highlight->State());
    ASSERT_NE(drags->DragConstraint(), nullptr);

    drags->OnStartDragging().Dispatch(DragData(shopSlot->CurrentGear(), shopSlot));
    // Each of these two results breaks one condition: the first has the right type but the wrong
    // cell, the second the right cell but Merged instead of Placed. Neither may complete the wait.
    drags->OnEndDragging().Dispatch(DragResult(DragResultType::Placed, shop, elsewhere, gear));
    drags->OnEndDragging().Dispatch(DragResult(DragResultType::Merged, shop, cell, gear));
    EXPECT_EQ(calls, 0);
    // After the first guide come one stop for the drag start and then a stop and a new guide for
    // each of the two wrong drops.
    EXPECT_EQ(guide->journal, std::vector<std::string>({shown, "stop", "stop", shown, "stop", shown}));

    drags->OnEndDragging().Dispatch(DragResult(DragResultType::Placed, shop, cell, gear));
    EXPECT_EQ(calls, 1);
    // Once completed and cancelled, the wait must have undone all it set up: the drag constraint,
    // the guide, the slot highlight and its listener.
    wait->Cancel();
    EXPECT_EQ(drags->DragConstraint(), nullptr);
    EXPECT_EQ(guide->journal.back(), "stop");
    EXPECT_FALSE(highlight->State());
    EXPECT_FALSE(drags->OnEndDragging().HasListeners());
}

TEST_F(TutorialWaitTest, TowerDragWithoutItsSourceGearLogsAndStillCompletesOnThePrescribedDrag)
{
    PlayUntilBuild();
    const auto guide = std::make_shared<RecordingHandGuide>();
    CurrentLevelScene()->Handler->SetTutorialHandGuide(guide);
    const auto drags = Engine::GameObject::Create("Drags", services->transform())->AddComponent<DragManager>();
    // A definition created here is held by no shop slot, so the wait finds no object from which to
    // start the guide.
    auto absent = Engine::MakeObject<SourceGearDefinition>();
    absent->SetName("AbsentGear");
    const DragPosition shop(DragPositionType::Shop, {});
    const DragPosition cell(DragPositionType::Grid, {0, 0});
    auto wait = Engine::MakeObject<WaitUntilTowerDragged>();
    wait->SetGearDefinition(absent);
    wait->SetShowDragHint(true);
    wait->SetDragType(DragResultType::Placed);
    wait->SetSourcePosition(shop);
    wait->SetTargetPosition(cell);
    wait->RegisterCallback(Count());
    EXPECT_TRUE(log().ContainsFragment("Tower with definition AbsentGear not found"));
    EXPECT_TRUE(guide->journal.empty());
    // The result carries the same absent definition. Completion depends on the drag result and not
    // on the gear having been found in the shop.
    drags->OnEndDragging().Dispatch(DragResult(DragResultType::Placed, shop, cell, absent));
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialWaitTest, ATowerDragEnteredBeforeTheBoardWaitsForItsDragManagerUnlessCancelled)
{
    PlayUntilBuild();
    const auto gear = CurrentLevelScene()->Shop->ShopSlots()[0]->CurrentGear()->BaseGearDefinition();
    const DragPosition shop(DragPositionType::Shop, {});
    const DragPosition cell(DragPositionType::Grid, {0, 0});
    const auto makeWait = [&] {
        auto wait = Engine::MakeObject<WaitUntilTowerDragged>();
        wait->SetGearDefinition(gear);
        wait->SetDragType(DragResultType::Placed);
        wait->SetSourcePosition(shop);
        wait->SetTargetPosition(cell);
        wait->RegisterCallback(Count());
        return wait;
    };
    // Registered and cancelled while no drag manager exists, so it must also give up waiting for
    // one to appear.
    const auto cancelled = makeWait();
    cancelled->Cancel();
    const auto wait = makeWait();
    EXPECT_TRUE(log().ContainsFragment("[WaitUntilTowerDragged] DragManager not found"));

    const auto drags = Engine::GameObject::Create("Drags", services->transform())->AddComponent<DragManager>();
    // The remaining wait attaches as soon as the manager is added, with no frame stepped in
    // between.
    ASSERT_NE(drags->DragConstraint(), nullptr);
    drags->OnEndDragging().Dispatch(DragResult(DragResultType::Placed, shop, cell, gear));
    // One call and not two shows that the cancelled wait did not attach to the new manager.
    EXPECT_EQ(calls, 1);
    wait->Cancel();
    EXPECT_EQ(drags->DragConstraint(), nullptr);
    EXPECT_FALSE(drags->OnEndDragging().HasListeners());
}

// Creates the game but starts no mission, so a wait that looks for the level manager finds none.
class TutorialWaitWithoutLevelTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }
};

TEST_F(TutorialWaitWithoutLevelTest, ALevelStateWaitWithoutLevelManagerLogsAndCompletesAtOnce)
{
    int calls = 0;
    auto wait = Engine::MakeObject<WaitUntilLevelStateChanged>();
    wait->SetStateType(LevelStateType::Battle);
    wait->RegisterCallback(Callback([&calls] { ++calls; }));
    // Without a level manager no state change could ever arrive, so the wait completes instead of
    // blocking the tutorial.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().ContainsFragment("[WaitUntilLevelStateChanged] LevelManager not found"));
    wait->Cancel();
}

} // namespace
} // namespace Cogfront::TutorialWaitTests
