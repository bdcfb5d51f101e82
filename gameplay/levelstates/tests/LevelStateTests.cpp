/*
 * Checks the build phase and its way into battle, and two rules of the states in isolation.
 * LevelStateTest plays missions whose waves hold no enemies, so a battle ends without any fighting
 * and the tests can concentrate on timing, run coins and the battle button. LevelStatePartsTest
 * needs no mission: it calls a state object and the spawner search directly. Mission changes are
 * made before StartMission, and the mission to play is chosen before its flow is replaced, because
 * the flow goes to whichever mission is current.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/gearactions/SpawnGearActions.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/levelstates/BuildLevelState.h"
#include "gameplay/levelstates/InitialLevelState.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/runtime/Time.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"
#include "presentation/infobubbles/InfoBubbleManager.h"

namespace Cogfront::LevelStateTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// An action that spawns nothing; it serves as the counterexample for the spawner search.
class PlainAction final : public AGearAction
{
public:
    Engine::Ptr<AGearAction> GetCopy() const override { return Engine::MakeObject<PlainAction>(); }
};

class LevelStateTest : public Testing::LevelFlowFixture
{
protected:
    // The mission to play (the first one unless the second was chosen).
    Engine::Ptr<MissionConfig> Mission() const
    {
        // The index is read on each call, so the result changes once ChooseTheSecondMission has
        // raised the completed count.
        const auto world = worlds->GetCurrentWorld();
        return world->Definition()->Missions()[static_cast<size_t>(world->CurrentMissionIndex())];
    }
    // The second mission, whose grid holds only the source gear.
    void ChooseTheSecondMission() const { worlds->GetCurrentWorld()->SetCompletedMissions(1); }
    // A flow of `count` waves without enemies.
    void SetEmptyWaves(int count)
    {
        // Replaces the flow of the current mission, so the second mission must be chosen first if
        // it is the one to be played.
        std::vector<Engine::Ptr<WavePreset>> presets;
        for (int i = 0; i < count; ++i)
            presets.push_back(Engine::MakeObject<WavePreset>());
        auto flow = Engine::MakeObject<LevelFlowDefinition>();
        flow->SetWavePresets(std::move(presets));
        Mission()->SetFlow(flow);
    }
};

TEST_F(LevelStateTest, TheFirstBuildPhaseStartsAfterTheDelayAndTheTransitionWithTheRunCoinsAlreadySet)
{
    struct Case
    {
        bool overridden;
        int32_t value;
        int32_t expected;
    };
    // An override counts only when it is toggled: 40 without the toggle leaves the default of 100.
    // A toggled 0 is a real value and gives 0 coins, not the default.
    for (const Case& c : {Case{false, 40, 100}, Case{true, 0, 0}, Case{true, 70, 70}})
    {
        SCOPED_TRACE(c.expected);
        Mission()->StartingCoinsOverride().SetIsToggled(c.overridden);
        Mission()->StartingCoinsOverride().SetField(c.value);
        SetEmptyWaves(1);
        double loaded = -1.0;
        // The handler is kept in a variable because the same one is needed to unregister. It
        // refers to a local of this loop pass and must not outlive it.
        const Vesk::Core::Events::EventHandler<LevelStartedEvent> started(
            [&loaded](LevelStartedEvent&) { loaded = Engine::Time::timeAsDouble(); });
        AGame::GlobalEventAggregator()->Register(started);
        StartMission();
        AGame::GlobalEventAggregator()->Unregister(started);
        EXPECT_EQ(CurrentState(), LevelStateType::Initial);
        EXPECT_EQ(RunCoins(), c.expected);
        // Time is counted from the started event, not from the call. At 1.5 seconds the state is
        // still Initial, and Build follows at 2.0, which leaves 0.5 seconds for the transition.
        StepUntil([loaded] { return Engine::Time::timeAsDouble() - loaded >= 1.5; });
        EXPECT_EQ(CurrentState(), LevelStateType::Initial)
            << "the initial state stays current while the transition runs";
        StepUntil([this] { return CurrentState() == LevelStateType::Build; });
        EXPECT_NEAR(Engine::Time::timeAsDouble() - loaded, 2.0, 0.5 * kFrameDelta);
        EXPECT_EQ(RunCoins(), c.expected);
        // Each case starts its own mission, so the previous one has to be closed first.
        CloseMission();
    }
}

TEST_F(LevelStateTest, WithoutASpawningGearTheBattleButtonWarnsOncePerBuildPhase)
{
    // The warning depends on the bubble service; without it the first press would start the
    // battle, as the next test shows.
    Loaded<Vesk::InfoBubbles::InfoBubbleManager>("Bubbles");
    ChooseTheSecondMission();
    // Two waves give two build phases, enough to see that the warning comes back in the second
    // one.
    SetEmptyWaves(2);
    StartMission();
    StepUntil([this] { return CurrentState() == LevelStateType::Build; });
    const auto parts = Testing::CurrentLevelScene();
    const auto build = parts->States->BuildState();
    for (int phase = 0; phase < 2; ++phase)
    {
        SCOPED_TRACE(phase);
        parts->BattleButton->Press();
        // The 70 frames match the limit given to the second press, so a battle wrongly started by
        // the first press would have time to appear.
        Step(70);
        EXPECT_EQ(CurrentState(), LevelStateType::Build);
        EXPECT_TRUE(build->WasWarnedForNoSpawners());
        // The second press clears the warning at once and lets the battle begin, so the next build
        // phase warns again.
        parts->BattleButton->Press();
        EXPECT_FALSE(build->WasWarnedForNoSpawners());
        StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 70);
        EXPECT_EQ(CurrentState(), LevelStateType::Battle);
        StepUntil([this] { return CurrentState() != LevelStateType::Battle; });
    }
    // The first battle led back to Build; after the second no wave is left, and the level ends.
    EXPECT_EQ(CurrentState(), LevelStateType::AfterLevel);
}

TEST_F(LevelStateTest, WithoutTheBubbleServiceTheBattleStartsOnTheFirstClick)
{
    // This mission has no spawning gear either, so the missing service is what lets the first
    // press through.
    ChooseTheSecondMission();
    SetEmptyWaves(1);
    StartMission();
    StepUntil([this] { return CurrentState() == LevelStateType::Build; });
    Testing::CurrentLevelScene()->BattleButton->Press();
    StepUntil([this] { return CurrentState() == LevelStateType::Battle; }, 70);
    EXPECT_EQ(CurrentState(), LevelStateType::Battle);
}

class LevelStatePartsTest : public Engine::EngineFixture
{
};

TEST_F(LevelStatePartsTest, AnExitRequestWithoutHandlerIsLoggedAndDropped)
{
    // The state is created on its own, with nobody listening to its exit requests; the request
    // must be logged and must not crash.
    const auto state = Engine::MakeObject<InitialLevelState>();
    state->RequestExit(LevelStateType::Build, false);
    EXPECT_TRUE(log().ContainsFragment("StateExitRequestEvent is null"));
}

TEST_F(LevelStatePartsTest, ASpawningGearIsFoundThroughAnyChainOfGearsFromTheSource)
{
    struct Case
    {
        std::vector<std::string> rows;
        bool spawning;
        bool expected;
    };
    // Gears connect along their sides only. "SP./.PA" goes right, down and right again and is
    // found, while in "SP./..A" the last gear touches the chain only at a corner. A gap as in
    // "S.A" breaks the chain, and "A.." has no source to start from.
    const std::vector<Case> cases{
        {{"SA"}, true, true},         {{"SPXA"}, true, true}, {{"S.A"}, true, false}, {{"SP.", "..A"}, true, false},
        {{"SP.", ".PA"}, true, true}, {{"SA"}, false, false}, {{"A.."}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rows.front() + (c.rows.size() > 1 ? "/" + c.rows[1] : std::string()));
        Testing::GearMachineScene machine(c.rows);
        // One branch is converted to the base pointer explicitly, because pointers to two
        // different action classes have no common type for the conditional.
        machine.action->SetActions({c.spawning ? Engine::Ptr<AGearAction>(Engine::MakeObject<SpawnUnitGearAction>())
                                               : Engine::MakeObject<PlainAction>()});
        EXPECT_EQ(BuildLevelState::HasSpawners(*machine.grid), c.expected);
    }
}

} // namespace
} // namespace Cogfront::LevelStateTests
