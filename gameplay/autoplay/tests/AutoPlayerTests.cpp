/*
 * Plays whole missions in the level scene made in code and checks what they leave behind: results,
 * world progress, currency, closed windows and the log of drags and endings. A shared helper seeds
 * the random numbers, may swap the waves, starts the mission, hooks up listeners and a player, and
 * steps frames until level and window are gone. Other tests drive the mission runner or the drag
 * manager directly. Where one test plays the helper's mission twice, it tears the fixture down and
 * sets it up again in between, so the second play starts from the same state.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "gameplay/autoplay/AutoPlayer.h"
#include "gameplay/autoplay/HeadlessBoard.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/units/AUnitController.h"
#include "platform/runtime/Time.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/events/PointerEventData.h"
#include "presentation/infobubbles/InfoBubbleManager.h"

namespace Cogfront::AutoPlayerTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// The first mission of the sample game (a source and a soldier gear, 150 run coins), with its own waves or waves
// without enemies, played by the automatic player with pointer drags on the board laid out for it.
class AutoPlayerTest : public Testing::LevelFlowFixture
{
protected:
    // Everything a test checks about a play is copied in here, because the player is destroyed
    // before the helper returns.
    struct Played
    {
        std::vector<std::string> log;
        std::vector<AutoPlayer::MissionResult> results;
        int32_t drags = 0;
        int32_t battlesWon = 0; // battles that went on to the next build phase
        // Indexed by team number, so it holds teams 0 and 1 only.
        int32_t killed[2] = {}; // units of each team that fell to damage
        int frames = 0;
    };

    // How the battles end: fought out by the units on the battlefield, or, for tests of the flow, defended: the
    // enemies fall the frame after they spawn.
    enum class Battle
    {
        Defended,
        Fought,
    };

    // Plays the first mission with `player`'s choices; with `emptyWaves` its flow is that many waves without enemies.
    Played PlayMission(int seed, int emptyWaves, bool idle = false, Battle battle = Battle::Defended)
    {
        Played played;
        // Seeded before the mission starts, so whatever the level and the player draw from this
        // generator repeats for the same seed.
        Engine::Random::InitState(seed);
        Loaded<Vesk::InfoBubbles::InfoBubbleManager>("Bubbles");
        // Zero keeps the mission's own waves. The flow is replaced on the definition before the
        // start, so that the level is made from it.
        if (emptyWaves > 0)
        {
            std::vector<Engine::Ptr<WavePreset>> presets;
            for (int i = 0; i < emptyWaves; ++i)
                presets.push_back(Engine::MakeObject<WavePreset>());
            auto flow = Engine::MakeObject<LevelFlowDefinition>();
            flow->SetWavePresets(std::move(presets));
            worlds->GetCurrentWorld()->Definition()->Missions()[0]->SetFlow(flow);
        }

        const Vesk::Core::Events::EventHandler<LevelEndedEvent> ended([&played](LevelEndedEvent& event) {
            played.log.push_back("ended " + std::to_string(static_cast<int>(event.Result)) + " wave " +
                                 std::to_string(event.WaveIndex));
        });
        AGame::GlobalEventAggregator()->Register(ended);
        StartMission();
        const auto board = std::make_shared<HeadlessBoard>(*Testing::CurrentLevelScene()->Handler);
        // Each line holds the drag's result as a number, the gear and the run coins left when the
        // drag ended. The listener is added before the player exists, so its first drag is logged
        // too.
        board->DragManager()->OnEndDragging().AddListener([this, &played](const DragResult& result) {
            played.log.push_back("drag " + std::to_string(static_cast<int>(result.Result())) + " " +
                                 result.DraggedGear()->UniqueID() + " coins " + std::to_string(RunCoins()));
        });
        const auto player = Engine::GameObject::Create("Automatic player")->AddComponent<AutoPlayer>();
        player->Initialize(board, idle);
        player->SetRerollButton(Testing::CurrentLevelScene()->RerollButton);
        const auto parts = Testing::CurrentLevelScene();
        // Gathers each enemy as it spawns, so the defended battles below can end it. Entries are
        // not removed, which is why they are checked for life before use.
        std::vector<Engine::Ptr<AUnitController>> spawned;
        parts->Waves->EnemySpawnedSignal().AddListener(
            [&spawned](Engine::Ptr<AUnitController> unit) { spawned.push_back(std::move(unit)); });
        // Only units with no health left count, which keeps out those that die in another way with
        // health remaining. The team check guards the two-element array.
        parts->Spawner->OnUnitDiedSignal().AddListener([&played](Engine::Ptr<AUnitController> unit) {
            if (unit->CurrentHealth().Value() <= 0.0f && unit->Team() >= 0 && unit->Team() < 2)
                ++played.killed[unit->Team()];
        });
        // The state seen on the step before, needed to spot a change of phase.
        LevelStateType previous = CurrentState();
        played.frames = StepUntil(
            [&] {
                // Counts the step from battle to build, so the win that ends the mission is not
                // included: a mission of two won waves gives 1.
                if (previous == LevelStateType::Battle && CurrentState() == LevelStateType::Build)
                    ++played.battlesWon;
                previous = CurrentState();
                if (CurrentState() == LevelStateType::Battle && battle == Battle::Defended)
                    for (const auto& unit : spawned)
                        if (Engine::IsAlive(unit) && !unit->IsDead())
                            unit->Terminate();
                // Both are needed: a level that is gone while its window is still open is not over
                // for the player. The wait gives up after 7200 frames.
                return levels->CurrentLevelInstance() == nullptr && windows->OpenedWindows().empty();
            },
            60 * 120);
        // The handler writes into the local `played` through a reference, so it must leave the
        // aggregator before this function returns.
        AGame::GlobalEventAggregator()->Unregister(ended);
        played.results = player->Results();
        played.drags = player->DragCount();
        // Destroyed at once rather than at the end of a frame, so no old player is left to act in
        // a mission played later in the same test.
        Engine::DestroyImmediate(player->gameObject());
        return played;
    }
};

// Waves without enemies take the fighting out of the picture: what is tested is the player's drags
// and the flow from the start to the closed window.
TEST_F(AutoPlayerTest, AGreedyPlayerMergesThroughPointerDragsAndWinsTheMissionWhichClosesAfterTheWindow)
{
    const int32_t played = worlds->GetCurrentWorld()->CompletedMissions();
    const Played run = PlayMission(11, 2);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0].Result, RunResultType::Success);
    EXPECT_EQ(run.results[0].WaveIndex, 2);
    EXPECT_GE(run.drags, 1);
    // The offered soldier merged into the predefined one: bought for its price through the drag manager.
    ASSERT_FALSE(run.log.empty());
    // The first drag costs 10 of the 150 run coins, which leaves 140. The 3 is the drag result
    // cast to a number, so reordering that enum changes this line.
    EXPECT_EQ(run.log.front(), "drag 3 gear-soldier coins 140");
    EXPECT_EQ(worlds->GetCurrentWorld()->CompletedMissions(), played + 1);
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_TRUE(windows->OpenedWindows().empty());
}

// Both cases use the same seed and the mission's own waves with real battles, so the player's
// idleness is the only thing that differs.
TEST_F(AutoPlayerTest, TheSampleMissionIsWonByTheGreedyPlayerAndLostByTheIdleOne)
{
    struct Case
    {
        const char* name;
        bool idle;
        RunResultType result;
        int32_t wave;
        // This and the currency below are gains over the values read before the play, not totals.
        int32_t completed;
        int32_t softCurrency; // the first mission's 20, halved after a failure
    };
    const Case cases[] = {
        {"greedy", false, RunResultType::Success, 2, 1, 20},
        {"idle", true, RunResultType::Failure, 1, 0, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int32_t completed = worlds->GetCurrentWorld()->CompletedMissions();
        const int32_t soft = Balance(CurrencyGlobalData::SoftCurrency());
        const Played run = PlayMission(3, 0, c.idle, Battle::Fought);
        ASSERT_EQ(run.results.size(), 1u);
        EXPECT_EQ(run.results[0].Result, c.result);
        EXPECT_EQ(run.results[0].WaveIndex, c.wave);
        // Checks both directions at once: the greedy player must have dragged something and the
        // idle one nothing.
        EXPECT_EQ(run.drags > 0, !c.idle);
        EXPECT_EQ(worlds->GetCurrentWorld()->CompletedMissions(), completed + c.completed);
        EXPECT_EQ(Balance(CurrencyGlobalData::SoftCurrency()), soft + c.softCurrency);
        EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
        EXPECT_TRUE(windows->OpenedWindows().empty()) << "the player closed the window";
        // Gives the next case a fresh fixture. The order leaves the fixture set up after the last
        // case, ready for the framework's own teardown.
        TearDown();
        SetUp();
    }
}

// The counts are checked as lower bounds, since how many units fall is up to the simulated fight;
// one on each side is enough to show that both teams deal damage.
TEST_F(AutoPlayerTest, TheFirstWaveIsFoughtOutByTheSpawnedUnitsOnTheBattlefield)
{
    const Played run = PlayMission(3, 0, false, Battle::Fought);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_GE(run.battlesWon, 1) << "the first wave ended and the next build phase began";
    EXPECT_GE(run.killed[GameplayGlobalData::ENEMY_TEAM], 1) << "the soldiers struck enemies down";
    EXPECT_GE(run.killed[GameplayGlobalData::PLAYER_TEAM], 1) << "the enemies struck back";
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// The first mission gets a single wave without enemies so that it is surely won and the world
// moves on. The second keeps its own waves, so only its end is checked, not whether it was won.
TEST_F(AutoPlayerTest, HeadlessMissionsArePlayedInTurnEachOnceThePreviousHasClosed)
{
    Engine::Random::InitState(1);
    auto flow = Engine::MakeObject<LevelFlowDefinition>();
    flow->SetWavePresets({Engine::MakeObject<WavePreset>()});
    worlds->GetCurrentWorld()->Definition()->Missions()[0]->SetFlow(flow);
    std::vector<std::string> lines;
    Engine::Task<std::vector<PlayedMission>> play = PlayHeadlessMissions(
        {.Count = 2}, [&lines](const PlayedMission& mission) { lines.push_back(DescribePlayedMission(mission)); });
    // 72000 frames, twice the default limit of 36000 for one mission, so the runner's own limit is
    // reached before this one.
    StepUntil([&play] { return play.IsCompleted(); }, 2 * 60 * 600);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    const std::vector<PlayedMission>& missions = play.Result();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < missions.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(missions[i].Ended);
        EXPECT_EQ(missions[i].Number, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(missions[i].World, "world-meadow");
        EXPECT_GT(missions[i].Frames, 0);
    }
    EXPECT_EQ(missions[0].Result, RunResultType::Success);
    // The frame count is taken from the result, as the test fixes the wording but not the length
    // of the mission.
    EXPECT_EQ(lines.front(),
              "Mission 1 (world-meadow #0): Success, wave 1 of 1, " + std::to_string(missions[0].Frames) + " frames");
    EXPECT_EQ(missions[1].MissionIndex, 1) << "the mission after the won one, started once the first had closed";
    EXPECT_EQ(missions[1].WaveCount, worlds->GetCurrentWorld()->Definition()->Missions()[1]->Flow()->WaveCount());
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// The mission is started by the test itself, as a start-up would do, and the runner is then asked
// to take it over.
TEST_F(AutoPlayerTest, AMissionLeftRunningByTheStartUpIsPlayedFirstInsteadOfStartingAnother)
{
    Engine::Random::InitState(1);
    auto flow = Engine::MakeObject<LevelFlowDefinition>();
    flow->SetWavePresets({Engine::MakeObject<WavePreset>()});
    worlds->GetCurrentWorld()->Definition()->Missions()[0]->SetFlow(flow);
    StartMission();
    const Engine::Ptr<LevelInstance> running = levels->CurrentLevelInstance();
    // Without a running mission the runner would simply start one, and the test would pass without
    // showing anything.
    ASSERT_NE(running, nullptr);
    // The empty second argument means no callback, which the runner checks for before calling it.
    Engine::Task<std::vector<PlayedMission>> play =
        PlayHeadlessMissions({.Count = 1, .ContinueRunningMission = true}, {});
    StepUntil([&play] { return play.IsCompleted(); }, 60 * 600);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    ASSERT_EQ(play.Result().size(), 1u);
    EXPECT_TRUE(play.Result()[0].Ended);
    EXPECT_EQ(play.Result()[0].MissionIndex, 0);
    EXPECT_EQ(play.Result()[0].Result, RunResultType::Success);
    // A second start over the running mission would have been refused with an error.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// Holds a shop gear with the pointer while the battle button is pressed, to see what the change of
// phase does to a drag under way.
TEST_F(AutoPlayerTest, DraggingRunsOnlyInTheBuildPhaseAndAShopGearHeldAtItsEndIsReturnedAndCleared)
{
    Loaded<Vesk::InfoBubbles::InfoBubbleManager>("Bubbles");
    StartMission();
    HeadlessBoard board(*Testing::CurrentLevelScene()->Handler);
    std::vector<DragResultType> results;
    board.DragManager()->OnEndDragging().AddListener(
        [&results](const DragResult& result) { results.push_back(result.Result()); });
    StepUntil([this] { return CurrentState() == LevelStateType::Build; });
    Step();
    EXPECT_TRUE(board.DragManager()->IsDraggingEnabled());
    const auto& offers = Testing::CurrentLevelScene()->Shop->ShopSlots();
    // A handle of its own, so the gear can still be asked about after its slot has been emptied.
    const auto held = offers.front()->CurrentGear();
    Engine::PointerEventData pointer;
    // The pointer is put over the offer's slot first, so the drag begins where the gear is seen.
    pointer.SetPosition(board.ScreenPositionOf(*offers.front()));
    ASSERT_TRUE(board.DragManager()->TryBeginDrag(held, pointer));

    const auto button = Testing::CurrentLevelScene()->BattleButton;
    button->Press();
    button->Press(); // past the warning: no spawning gear is connected yet
    StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 200);
    ASSERT_EQ(CurrentState(), LevelStateType::Battle);
    EXPECT_FALSE(board.DragManager()->IsDraggingEnabled());
    // Exactly one drag has ended, and as a return: the gear was neither bought nor placed.
    EXPECT_EQ(results, std::vector<DragResultType>{DragResultType::Returned});
    // One more frame lets the clearing take effect before the gear and the slots are looked at.
    Step();
    EXPECT_FALSE(Engine::IsAlive(held)) << "cleared with the shop, not left in the level";
    for (const auto& offer : offers)
        EXPECT_TRUE(offer->IsEmpty());
    // The shop is empty by now, so the refusal is tried on the gears of the grid, leaving out
    // empty slots and source gears.
    for (const auto& slot : Testing::CurrentLevelScene()->Grid->Slots())
        if (Engine::IsAlive(slot->CurrentGear()) && slot->CurrentGear()->AsSourceGear() == nullptr)
        {
            EXPECT_FALSE(board.DragManager()->TryBeginDrag(slot->CurrentGear(), pointer)) << "no drag in battle";
        }
}

// Real battles are used so that the repeat covers units and physics as well as the player's
// choices.
TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameEventLogTwice)
{
    const Played first = PlayMission(5, 0, false, Battle::Fought);
    TearDown();
    SetUp();
    const Played second = PlayMission(5, 0, false, Battle::Fought);
    // Two empty logs would be equal too, so the comparison needs at least one entry to mean
    // anything.
    EXPECT_FALSE(first.log.empty());
    // Comparing hashes keeps a failure message short where two long logs would fill it.
    EXPECT_EQ(std::hash<std::string>{}(fmt::format("{}", fmt::join(first.log, "\n"))),
              std::hash<std::string>{}(fmt::format("{}", fmt::join(second.log, "\n"))));
    // Catches a difference in timing that leaves the order of the logged events unchanged.
    EXPECT_EQ(first.frames, second.frames);
}

} // namespace
} // namespace Cogfront::AutoPlayerTests
