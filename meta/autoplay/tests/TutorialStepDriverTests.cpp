/*
 * Runs missions on a headless board and checks how the tutorial driver and the automatic player
 * share them. The fixture loads tutorial content into its own database, and StartPlaying then
 * builds a mission, a board, a player and its driver, in that order. Finished drags reach the
 * tests as text through a listener on the board's drag manager, so runs can be compared by their
 * strings. The tests cover steps that are played, steps that are given up, and missions with no
 * tutorial at all. Some tests call TearDown and SetUp themselves to get a fresh state halfway, so
 * both must work repeatedly on one fixture object.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "gameplay/autoplay/AutoPlayer.h"
#include "gameplay/autoplay/HeadlessBoard.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "meta/MetaModule.h"
#include "meta/autoplay/TutorialStepDriver.h"
#include "meta/tutorials/TutorialStep.h"
#include "meta/tutorials/TutorialStepList.h"
#include "meta/tutorials/TutorialsManager.h"
#include "meta/tutorials/WaitUntilTowerDragged.h"
#include "platform/random/Random.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Cogfront::TutorialStepDriverTests
{
namespace
{

using Entities::Tutorial::Scripts::TutorialsManager;
using Entities::Tutorial::Scripts::TutorialStep;
using Entities::Tutorial::Scripts::TutorialStepList;
using Entities::Tutorial::Scripts::WaitUntilTowerDragged;
using Testing::CurrentLevelScene;

// Writes a finished drag as result, gear identifier, source type, target type and target position,
// with the enums as numbers. A shop gear with the identifier "g" placed on grid cell (2,3) gives
// "1 g 2->1 (2,3)". The identifier stands in for the gear object, so drags from two separate
// missions can compare equal, and a drag without a gear reads "none".
std::string DescribeDrag(const DragResult& result)
{
    const DragPosition to = result.TargetPosition();
    return fmt::format("{} {} {}->{} ({},{})", static_cast<int>(result.Result()),
                       result.DraggedGear() != nullptr ? result.DraggedGear()->UniqueID() : std::string("none"),
                       static_cast<int>(result.SourcePosition().Type()), static_cast<int>(to.Type()), to.Position().x,
                       to.Position().y);
}

// The sample game's level with the game's tutorials service over the content's controller template (the tutorials
// of the repository's "tutorials/" in a database of their own), played by the automatic player with its driver.
class TutorialStepDriverTest : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        const std::filesystem::path content = dataFolder() / "tutorialcontent";
        std::filesystem::create_directories(content);
        // The tutorials go into a folder below the test's own data folder, and the database reads
        // that copy rather than the repository's.
        std::filesystem::copy(Testing::RepositoryContentFolder() / "tutorials", content / "tutorials",
                              std::filesystem::copy_options::recursive);
        tutorialContent = std::make_unique<Engine::AssetDatabase>(content);
        tutorialContent->LoadAll();
        ASSERT_TRUE(tutorialContent->FailedFiles().empty());
        tutorials = Engine::GameObject::Create("Tutorials", services->transform())->AddComponent<TutorialsManager>();
        tutorials->SetTutorialFlagsVariable(
            MakeVariable<TutorialsManager::FlagsVariable>(MakeDefinition("progress"), "tutorialFlags"));
        tutorials->SetTutorialControllerTemplate(tutorialContent->Get<Engine::Prefab>("tutorials/TutorialController"));
        // The test goes on without stepping any frame, so loading has to be finished by the time
        // the call returns.
        ASSERT_TRUE(tutorials->Load(nullptr).IsCompletedSuccessfully());
    }
    // Takes things down in order of dependence: the running tutorial is cancelled while its
    // manager and content still exist, the player's object goes next and takes the driver with it,
    // and the tutorial content is cleared only after the base fixture is down. The checks for
    // living objects matter because a test may never have made a player. The drags are cleared by
    // hand since the same fixture object can be set up again.
    void TearDown() override
    {
        if (Engine::IsAlive(tutorials))
            tutorials->CancelCurrentTutorial();
        if (Engine::IsAlive(player))
            Engine::DestroyImmediate(player->gameObject());
        player.reset();
        driver.reset();
        board.reset();
        drags.clear();
        LevelFlowFixture::TearDown();
        tutorialContent->Clear();
    }

    /// Starts the first mission and its automatic player with a driver, as the game's run adds it.
    void StartPlaying()
    {
        // The seed is set before the mission starts, so that whatever the mission draws from this
        // generator while starting is the same on every run.
        Engine::Random::InitState(7);
        StartMission();
        board = std::make_shared<HeadlessBoard>(*CurrentLevelScene()->Handler);
        // Listening starts before the player exists, so no drag made by the player or its driver
        // can be missed.
        board->DragManager()->OnEndDragging().AddListener(
            [this](const DragResult& result) { drags.push_back(DescribeDrag(result)); });
        player = Engine::GameObject::Create("Automatic player")->AddComponent<AutoPlayer>();
        player->Initialize(board);
        player->SetRerollButton(CurrentLevelScene()->RerollButton);
        TutorialStepDriver::AttachTo(player, board);
        // AttachTo returns nothing, so the driver is fetched from the player's object, where it
        // was added.
        driver = player->GetComponent<TutorialStepDriver>();
        ASSERT_TRUE(Engine::IsAlive(driver));
    }
    // Steps until the level reaches its build state. StepUntil can also end without its condition
    // being met, which is why the state is asserted again afterwards.
    void PlayUntilBuild()
    {
        StartPlaying();
        StepUntil([this] { return CurrentState() == LevelStateType::Build; });
        ASSERT_EQ(CurrentState(), LevelStateType::Build);
    }

    /// A one-step list waiting for `gear` to be dragged as prescribed.
    static Engine::Ptr<TutorialStepList> DragList(const Engine::Ptr<ABaseGearDefinition>& gear, DragPosition from,
                                                  DragPosition to, DragResultType result)
    {
        // The condition carries the whole prescription: gear, source, target and the result the
        // drag must end with. With the bubble off and the step waiting on this condition, the list
        // has no other step or button that could move it on.
        auto wait = Engine::MakeObject<WaitUntilTowerDragged>();
        wait->SetGearDefinition(gear);
        wait->SetDragType(result);
        wait->SetSourcePosition(from);
        wait->SetTargetPosition(to);
        auto step = Engine::MakeObject<TutorialStep>();
        step->SetStepName("Drag a gear");
        step->SetStepType(Vesk::Tutorials::TutorialStepType::WaitUntil);
        step->SetShowBubble(false);
        step->SetWaitUntil(wait);
        auto list = Engine::MakeObject<TutorialStepList>();
        // The name shows up in the driver's error line, which a test looks for as "Tutorial 'drag'
        // step 0".
        list->SetName("drag");
        list->SetSteps({step});
        return list;
    }
    // Returns the first empty slot in the grid's own order, or null when the grid is full, so
    // callers assert the result before using it.
    Engine::Ptr<GridSlotController> EmptyCell() const
    {
        for (const auto& slot : CurrentLevelScene()->Grid->Slots())
            if (slot->IsEmpty())
                return slot;
        return nullptr;
    }
    // Picks out the logged errors that mention the driver, so that a count of its lines is not
    // disturbed by errors from elsewhere.
    std::vector<std::string> DriverErrors()
    {
        std::vector<std::string> found;
        for (const std::string& line : log().Messages(Engine::LogLevel::Error))
            if (line.find("TutorialStepDriver") != std::string::npos)
                found.push_back(line);
        return found;
    }

    std::unique_ptr<Engine::AssetDatabase> tutorialContent;
    Engine::Ptr<TutorialsManager> tutorials;
    std::shared_ptr<HeadlessBoard> board;
    Engine::Ptr<AutoPlayer> player;
    Engine::Ptr<TutorialStepDriver> driver;
    std::vector<std::string> drags;
};

TEST_F(TutorialStepDriverTest, TheSampleTutorialsTapAndButtonStepsArePlayedOnceBeforeTheAutomaticPlayerMoves)
{
    PlayUntilBuild();
    // The menu's play button, on the canvas of the window manager's layers as in the game.
    windows->gameObject()->AddComponent<Engine::RectTransform>();
    windows->gameObject()->AddComponent<Engine::Canvas>();
    const auto playObject = Engine::GameObject::Create("Play", windows->TopUI());
    playObject->AddComponent<Engine::RectTransform>();
    const auto play = playObject->AddComponent<Engine::Button>();
    int presses = 0;
    play->onClick().AddListener([&presses] { ++presses; });
    // The tutorial finds its button through this reference asset, so the button made here has to
    // be set before the tutorial starts.
    tutorialContent->Get<Vesk::Tutorials::TutorialGameObjectReference>("tutorials/references/PlayButton")
        ->SetValue(play->gameObject());
    const auto welcome = tutorialContent->Get<TutorialStepList>("tutorials/Welcome");
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(tutorials->TryStartTutorialIfReady(welcome, {}));

    // The tutorial must end within 600 frames with nobody touching it: the driver makes the tap
    // and the press, which are the two played steps counted below.
    StepUntil([this] { return !tutorials->IsTutorialActive(); }, 600);
    ASSERT_FALSE(tutorials->IsTutorialActive());
    EXPECT_EQ(presses, 1) << "the overlay passed the press on to the step's button";
    EXPECT_TRUE(tutorials->IsTutorialFlagCompleted(
        tutorialContent->Get<Vesk::Tutorials::TutorialFlag>("tutorials/flags/WelcomeDone")));
    EXPECT_EQ(driver->StepsPlayed(), 2);
    EXPECT_TRUE(drags.empty()) << "the automatic player was held while the tutorial ran";

    // With the tutorial over, the player must make a drag of its own. The press and step counts
    // are checked again afterwards, to show that the driver did not repeat a finished step.
    StepUntil([this] { return !drags.empty(); }, 600);
    EXPECT_FALSE(drags.empty()) << "then it plays";
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(driver->StepsPlayed(), 2);
    EXPECT_EQ(driver->StepsGivenUp(), 0);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(TutorialStepDriverTest, ThePrescribedDragFromTheShopToACellIsPlayedThroughTheBoardAndEndsTheStep)
{
    PlayUntilBuild();
    const auto& offer = CurrentLevelScene()->Shop->ShopSlots().front();
    ASSERT_FALSE(offer->IsEmpty());
    // The definition is kept from before the drag, so that the gear that ends up in the cell can
    // be compared with the one the shop offered.
    const auto gear = offer->CurrentGear()->BaseGearDefinition();
    const auto cell = EmptyCell();
    ASSERT_NE(cell, nullptr);
    const DragPosition to(DragPositionType::Grid, cell->GridPosition());
    ASSERT_TRUE(tutorials->TryStartTutorial(
        DragList(gear, DragPosition(DragPositionType::Shop, {}), to, DragResultType::Placed), {}));

    StepUntil([this] { return !tutorials->IsTutorialActive(); }, 300);
    EXPECT_FALSE(tutorials->IsTutorialActive());
    ASSERT_FALSE(drags.empty());
    // Only the first drag is compared, because the automatic player may add its own once the step
    // has ended. Here 1 is the placed result, 2 the shop and 1 the grid.
    EXPECT_EQ(drags.front(), fmt::format("1 {} 2->1 ({},{})", gear->UniqueID(), to.Position().x, to.Position().y));
    ASSERT_TRUE(Engine::IsAlive(cell->CurrentGear()));
    EXPECT_EQ(cell->CurrentGear()->BaseGearDefinition(), gear);
    EXPECT_EQ(driver->StepsPlayed(), 1);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// Runs two unplayable steps through the same checks. In the first, the gear is asked for from an
// empty cell, so waiting cannot bring it there; in the second, the gear is on offer but the
// prescribed drop is one the driver does not play. Giving up ends only the driver's part: the
// tutorial stays active, and the player must still get to the battle.
TEST_F(TutorialStepDriverTest, AStepThatCannotBePlayedIsGivenUpOnceWithOneLineAndTheAutomaticPlayerGoesOn)
{
    struct Case
    {
        const char* name;
        bool fromEmptyCell; // else from the shop to the sell area
        const char* reason;
    };
    const Case cases[] = {
        {"gear never there", true, "was never found in the grid"},
        {"drop on the sell area", false, "from the shop to the sell area is not played"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayUntilBuild();
        const auto cell = EmptyCell();
        ASSERT_NE(cell, nullptr);
        const auto gear = CurrentLevelScene()->Shop->ShopSlots().front()->CurrentGear()->BaseGearDefinition();
        const DragPosition at(DragPositionType::Grid, cell->GridPosition());
        const auto list = c.fromEmptyCell ? DragList(gear, at, at, DragResultType::Placed)
                                          : DragList(gear, DragPosition(DragPositionType::Shop, {}),
                                                     DragPosition::GetTrashPosition(), DragResultType::Sold);
        ASSERT_TRUE(tutorials->TryStartTutorial(list, {}));

        // The limit is the patience of 300 frames plus 10 to spare, enough for the step that is
        // given up only after waiting.
        StepUntil([this] { return driver->StepsGivenUp() > 0; }, TutorialStepDriver::kPatienceFrames + 10);
        EXPECT_EQ(CurrentState(), LevelStateType::Build) << "held until the step was given up";
        StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 600);
        EXPECT_EQ(CurrentState(), LevelStateType::Battle) << "then the automatic player pressed on into the battle";
        EXPECT_EQ(player->DragCount(), 0) << "making no drag the tutorial's constraint would refuse";
        const std::vector<std::string> errors = DriverErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Tutorial 'drag' step 0"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(driver->StepsGivenUp(), 1);
        EXPECT_EQ(driver->StepsPlayed(), 0);
        EXPECT_TRUE(tutorials->IsTutorialActive()) << "the step still waits for its drag";

        // The next mission's driver meets the same step and leaves it alone.
        CloseMission();
        // StartPlaying overwrites the player pointer, so the old player is destroyed first;
        // otherwise two automatic players could be at work in the next mission.
        Engine::DestroyImmediate(player->gameObject());
        PlayUntilBuild();
        // Stepping 310 frames outlasts a full patience period, so a second attempt at the same
        // step would have logged its error by now. The single error is the one from the first
        // mission, while the counters belong to the new driver and therefore start at zero.
        Step(TutorialStepDriver::kPatienceFrames + 10);
        EXPECT_EQ(DriverErrors().size(), 1u);
        EXPECT_EQ(driver->StepsGivenUp() + driver->StepsPlayed(), 0);
        EXPECT_FALSE(driver->IsHoldingPlayer());
        // The next case needs an empty log and no active tutorial. SetUp runs after the last case
        // too, which leaves a complete fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(TutorialStepDriverTest, WithoutATutorialMissionsPlayAsTheBarePlayerPlaysThemAndEachDriverGoesWithItsMission)
{
    struct Run
    {
        std::vector<std::string> lines;
        std::vector<std::string> drags;
        // Held weakly, so that the test itself does not keep a driver around after its mission.
        std::vector<Engine::Weak<TutorialStepDriver>> drivers;
    };
    // Plays two missions and returns what they left behind. Both calls use the same seed and the
    // same flow with a single wave preset, so the driver is the only intended difference between
    // them. The callbacks write to the local run by reference, so the missions have to finish
    // before it returns.
    const auto play = [this](bool withDriver) {
        Run run;
        Engine::Random::InitState(4);
        auto flow = Engine::MakeObject<LevelFlowDefinition>();
        flow->SetWavePresets({Engine::MakeObject<WavePreset>()});
        worlds->GetCurrentWorld()->Definition()->Missions()[0]->SetFlow(flow);
        HeadlessMissionOptions options;
        options.Count = 2;
        options.OnPlayerMade = [&run, withDriver](const Engine::Ptr<AutoPlayer>& made,
                                                  const std::shared_ptr<HeadlessBoard>& madeBoard) {
            // The listener is added before the early return, so the bare run records its drags as
            // well.
            madeBoard->DragManager()->OnEndDragging().AddListener(
                [&run](const DragResult& result) { run.drags.push_back(DescribeDrag(result)); });
            if (!withDriver)
                return;
            TutorialStepDriver::AttachTo(made, madeBoard);
            run.drivers.push_back(made->GetComponent<TutorialStepDriver>());
        };
        Engine::Task<std::vector<PlayedMission>> missions = PlayHeadlessMissions(
            options, [&run](const PlayedMission& mission) { run.lines.push_back(DescribePlayedMission(mission)); });
        // The limit of 72000 frames covers both missions together.
        StepUntil([&missions] { return missions.IsCompleted(); }, 2 * 60 * 600);
        EXPECT_TRUE(missions.IsCompletedSuccessfully());
        return run;
    };
    const Run bare = play(false);
    TearDown();
    SetUp();
    const Run driven = play(true);

    ASSERT_EQ(driven.lines.size(), 2u);
    EXPECT_EQ(driven.lines, bare.lines);
    // Without this check, two runs that made no drags at all would also compare equal.
    EXPECT_FALSE(driven.drags.empty());
    EXPECT_EQ(driven.drags, bare.drags);
    ASSERT_EQ(driven.drivers.size(), 2u);
    for (const auto& gone : driven.drivers)
        EXPECT_FALSE(Engine::IsAlive(gone.lock())) << "destroyed with its mission's player";
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

} // namespace
} // namespace Cogfront::TutorialStepDriverTests
