/*
 * Plays whole missions frame by frame and checks how they end: won, lost, surrendered, refused a
 * reward or left without a window. The fixture subscribes to the end event in SetUp, and Start
 * begins the mission before it hooks the signals of the level scene. PlayFrame then drives single
 * frames as a defending or an idle player. The tests compare the recorded spawns, times and events
 * with balances, windows and log lines. Changes to a mission's flow or progress are made before
 * Start.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/levelviews/LevelButtons.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"
#include "view/windows/WindowDetail.h"

namespace Cogfront::LevelFlowTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// The first sample mission of the first world (two waves paying 30 and 40 run coins; 150 coins to start), played by
// pressing the battle button in every build phase: a defending player kills every enemy the frame after it spawns,
// an idle one lets every enemy walk into the base a second after it spawned.
class LevelFlowTest : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        // Subscribed before a mission starts, so a test can check both what the end event carried
        // and that it was raised exactly once.
        AGame::GlobalEventAggregator()->Register(Vesk::Core::Events::EventHandler<LevelEndedEvent>(
            [this](LevelEndedEvent& event) { ended.push_back(event); }));
        world = worlds->GetCurrentWorld();
    }

    void Start()
    {
        // The mission has to start first: the level instance and the scene parts read next belong
        // to the running mission.
        StartMission();
        level = levels->CurrentLevelInstance();
        parts = Testing::CurrentLevelScene();
        parts->Waves->EnemySpawnedSignal().AddListener(
            [this](Engine::Ptr<AUnitController> unit) { spawned.push_back({unit, Engine::Time::timeAsDouble()}); });
        parts->Waves->EnemyDiedSignal().AddListener(
            [this](Engine::Ptr<AUnitController>) { lastDeath = Engine::Time::timeAsDouble(); });
        // The signal can be raised without a state, so the pointer is tested before its type is
        // read. The time kept is the moment the after-level state becomes current, which the tests
        // compare with the last death.
        parts->States->OnCurrentStateChangedSignal().AddListener([this](Engine::Ptr<ALevelState> state) {
            if (state != nullptr && state->StateType() == LevelStateType::AfterLevel)
                afterLevelAt = Engine::Time::timeAsDouble();
        });
    }

    // One frame of play; true once the after-level window is open.
    bool PlayFrame(bool defend)
    {
        // The button may not accept a press yet when the build phase begins, so the press waits
        // for the first frame in which it does.
        if (CurrentState() == LevelStateType::Build && parts->BattleButton->IsInteractable())
            parts->BattleButton->Press();
        if (level != nullptr && CurrentState() == LevelStateType::Battle)
        {
            // The loop runs over a local copy, so a unit that leaves the level's list while it is
            // terminated cannot disturb the iteration.
            const std::vector<Engine::Ptr<IBattleEntity>> entities = level->BattleEntities();
            for (const auto& entity : entities)
                if (entity->Team() == GameplayGlobalData::ENEMY_TEAM && defend)
                    entity->Terminate();
            // Entries stay in the list for the whole test, so units already destroyed or dead are
            // passed over. A unit spawned at 12.0 is sent into the base in the first battle frame
            // at or after 13.0.
            for (const auto& [unit, at] : spawned)
                if (!defend && Engine::IsAlive(unit) && !unit->IsDead() && Engine::Time::timeAsDouble() - at >= 1.0)
                    parts->BaseArea->EntityEntered().Dispatch(unit);
        }
        Step();
        return !windows->OpenedWindows().empty();
    }
    // Gives up after 64 * 120 = 7680 frames, so a flow that gets stuck fails at the assertion
    // instead of hanging the run.
    void PlayUntilTheWindowOpens(bool defend)
    {
        for (int frame = 0; frame < 64 * 120 && !PlayFrame(defend); ++frame)
        {
        }
        ASSERT_FALSE(windows->OpenedWindows().empty());
    }
    // Needs an open window, since the front of an empty list is not valid; call it after
    // PlayUntilTheWindowOpens.
    Engine::Ptr<Vesk::View::WindowDetail> Window() const { return windows->OpenedWindows().front(); }

    Engine::Ptr<WorldInstance> world;
    // The test's own pointer keeps the level readable after the manager has dropped it, which the
    // checks after closing rely on.
    Engine::Ptr<LevelInstance> level;
    std::shared_ptr<Testing::LevelSceneParts> parts;
    // Each spawned enemy with its spawn time in seconds; entries are never removed, so the size is
    // the total number of spawns.
    std::vector<std::pair<Engine::Ptr<AUnitController>, double>> spawned;
    std::vector<LevelEndedEvent> ended;
    double lastDeath = 0.0;
    double afterLevelAt = 0.0;
};

TEST_F(LevelFlowTest, AWonMissionPaysItsWavesCompletesTheMissionAndShowsTheRewardOnceTheWindowCloses)
{
    const int32_t soft = Balance(CurrencyGlobalData::SoftCurrency());
    Start();
    PlayUntilTheWindowOpens(true);

    // The after-level state follows the last kill by a fixed delay of 1.5 seconds plus the
    // transition, within one frame.
    EXPECT_NEAR(afterLevelAt - lastDeath, 1.5 + parts->States->TransitionDuration(), kFrameDelta);
    EXPECT_EQ(RunCoins(), 150 + 30 + 40);
    EXPECT_EQ(level->Result(), RunResultType::Success);
    EXPECT_EQ(level->WaveIndex(), 2);
    EXPECT_EQ(world->CompletedMissions(), 1);
    // The balance already holds the reward while the shown amount is still the old one: the player
    // sees the gain only after the window has closed.
    EXPECT_EQ(Balance(CurrencyGlobalData::SoftCurrency()), soft + 20) << "the curve at the first mission, whole";
    EXPECT_EQ(Shown(CurrencyGlobalData::SoftCurrency()), soft);
    const std::string text = Window()->Instance()->GetComponentInChildren<Engine::Text>()->text();
    // Only the format is checked, two decimals included, because the percentage itself is not
    // fixed by this test.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(Better than \d+\.\d{2}% of other players!)"))) << text;

    StepUntil([this] { return levels->CurrentLevelInstance() == nullptr; }, 10);
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr) << "closed once the window opened";
    // The level's scaling must not stay registered as a modifier provider, or it would go on
    // affecting what is played after this mission.
    EXPECT_FALSE(modifiers->HasProvider(level->LevelScaling().get()));
    EXPECT_EQ(levels->MissionsPlayedCount(), 1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Result, RunResultType::Success);
    EXPECT_EQ(ended[0].WaveIndex, 2);
    EXPECT_EQ(ended[0].LevelInstance, level);
    EXPECT_NE(ended[0].Reward, nullptr);

    windows->CloseWindow(Window());
    StepUntil([this] { return windows->OpenedWindows().empty(); }, 120);
    Step(60);
    EXPECT_EQ(Shown(CurrencyGlobalData::SoftCurrency()), soft + 20);
    EXPECT_TRUE(level->BattleEntities().empty());
    EXPECT_TRUE(level->Projectiles().empty());
    for (const auto& [unit, at] : spawned)
        EXPECT_FALSE(Engine::IsAlive(unit));
}

TEST_F(LevelFlowTest, WinningAWorldsLastMissionCompletesTheWorld)
{
    const auto last = world->Definition()->Missions().back();
    // A single wave without enemies makes the last mission short; the completed count then makes
    // that mission the current one. With 5 missions, 4 are marked as done.
    auto flow = Engine::MakeObject<LevelFlowDefinition>();
    flow->SetWavePresets({Engine::MakeObject<WavePreset>()});
    last->SetFlow(flow);
    world->SetCompletedMissions(world->Definition()->MissionCount() - 1);
    ASSERT_EQ(worlds->HighestWorldIndexCompleted(), -1);
    Start();
    PlayUntilTheWindowOpens(true);
    EXPECT_EQ(world->CompletedMissions(), world->Definition()->MissionCount());
    EXPECT_EQ(worlds->HighestWorldIndexCompleted(), 0);
    EXPECT_EQ(worlds->GetCurrentWorld()->WorldIndex(), 1) << "the next world is current";
}

TEST_F(LevelFlowTest, TheBaseDyingMidSpawnLosesTheWaveAtOnceAndHalvesTheReward)
{
    const int32_t soft = Balance(CurrencyGlobalData::SoftCurrency());
    Start();
    // The first wave is won, the second lost with enemies still to come.
    for (int frame = 0; frame < 64 * 60 && level->WaveIndex() == 0; ++frame)
        PlayFrame(true);
    ASSERT_EQ(level->WaveIndex(), 1);
    double diedAt = -1.0;
    size_t spawnedAtDeath = 0;
    // The callback writes to locals of this test by reference, so the signal may be raised only
    // while the test body is running.
    parts->Player->OnDied().AddListener([this, &diedAt, &spawnedAtDeath] {
        diedAt = Engine::Time::timeAsDouble();
        spawnedAtDeath = spawned.size();
    });
    PlayUntilTheWindowOpens(false);

    // Exact equality is intended: both times are read in the same frame, unlike the won case with
    // its delay and transition.
    EXPECT_EQ(afterLevelAt, diedAt) << "no transition after a lost battle";
    EXPECT_EQ(parts->Player->CurrentLives(), 0);
    EXPECT_EQ(spawned.size(), spawnedAtDeath) << "no enemy spawns after the base died";
    // Fewer spawns than the full 3 + 5 show that the second wave was cut short, so the check
    // before it is not met merely because the wave had run out.
    EXPECT_LT(spawned.size(), 3u + 5u);
    EXPECT_TRUE(level->BattleEntities().empty());
    EXPECT_EQ(level->Result(), RunResultType::Failure);
    EXPECT_EQ(level->WaveIndex(), 1);
    EXPECT_EQ(world->CompletedMissions(), 0);
    EXPECT_EQ(Balance(CurrencyGlobalData::SoftCurrency()), soft + 10) << "half of the first mission's 20";
    StepUntil([this] { return levels->CurrentLevelInstance() == nullptr; }, 10);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Result, RunResultType::Failure);
    EXPECT_EQ(ended[0].WaveIndex, 1);
    // The window writes this text only after a victory, so it keeps its empty content here.
    EXPECT_EQ(Window()->Instance()->GetComponentInChildren<Engine::Text>()->text(), "") << "a defeat leaves it";
}

TEST_F(LevelFlowTest, APausedBattleHoldsTheSpawningSchedule)
{
    Start();
    // The comma expression plays a frame for its effect and then yields the condition, so the wait
    // ends with the first spawn.
    StepUntil([this] { return PlayFrame(true), !spawned.empty(); });
    const size_t first = spawned.size();
    levels->TogglePause(true);
    // The pause lasts 5 * 64 frames, longer than the 3 * 64 allowed for the next spawn afterwards.
    // A schedule that ran on during the pause would therefore show up as an extra spawn.
    Step(64 * 5);
    EXPECT_EQ(spawned.size(), first);
    levels->TogglePause(false);
    StepUntil([this, first] { return spawned.size() > first; }, 64 * 3);
    EXPECT_GT(spawned.size(), first);
}

TEST_F(LevelFlowTest, TheWaveSkipIsADeveloperToolOnly)
{
    Start();
    StepUntil([this] { return PlayFrame(true), CurrentState() == LevelStateType::Battle; });
    parts->States->BattleState()->SkipWaveByCheat();
    // Plain steps are used instead of PlayFrame, which would kill the enemies and could win the
    // wave by itself.
    Step(64 * 2);
    EXPECT_EQ(level->WaveIndex(), 0) << "without the developer tools the wave goes on";
    EXPECT_EQ(CurrentState(), LevelStateType::Battle);
}

TEST_F(LevelFlowTest, BackToMenuSurrendersWithoutReward)
{
    const int32_t soft = Balance(CurrencyGlobalData::SoftCurrency());
    Start();
    StepUntil([this] { return CurrentState() == LevelStateType::Build; });
    const auto button = Engine::GameObject::Create("Back")->AddComponent<Engine::Button>();
    const auto back = Engine::GameObject::Create("BackToMenu");
    // The object stays inactive while the component is added, so Awake runs only on activation,
    // when the button is already set and can be subscribed to.
    back->SetActive(false);
    back->AddComponent<BackToMenuButton>()->SetButton(button);
    back->SetActive(true);
    button->Press();
    StepUntil([this] { return levels->CurrentLevelInstance() == nullptr; }, 60);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Result, RunResultType::Surrender);
    EXPECT_EQ(ended[0].Reward, nullptr);
    EXPECT_EQ(Balance(CurrencyGlobalData::SoftCurrency()), soft);
    EXPECT_TRUE(windows->OpenedWindows().empty());
}

TEST_F(LevelFlowTest, ARefusedRewardShowsNothingAndTheMissionStillCloses)
{
    const int32_t soft = Balance(CurrencyGlobalData::SoftCurrency());
    // With no claimer left the reward cannot be claimed, which brings about the refusal under
    // test.
    claimer->m_Claimers->clear();
    Start();
    PlayUntilTheWindowOpens(true);
    StepUntil([this] { return levels->CurrentLevelInstance() == nullptr; }, 10);
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    AfterLevelWindowContext context;
    // The refusal reaches the window through its context, which tells it not to show the reward as
    // earned.
    ASSERT_TRUE(Window()->Context().TryGet(context));
    EXPECT_FALSE(context.RewardGranted);
    windows->CloseWindow(Window());
    Step(120);
    EXPECT_TRUE(log().ContainsFragment("The reward was not granted: there is no claim to show"));
    EXPECT_EQ(Balance(CurrencyGlobalData::SoftCurrency()), soft);
    EXPECT_EQ(Shown(CurrencyGlobalData::SoftCurrency()), soft);
}

TEST_F(LevelFlowTest, WithoutItsWindowTheMissionIsClosedAnyway)
{
    Start();
    parts->States->AfterLevelStateObject()->SetAfterLevelWindow(nullptr);
    // PlayUntilTheWindowOpens cannot be used, as no window ever opens here; the loop watches for
    // the mission to close instead.
    for (int frame = 0; frame < 64 * 120 && levels->CurrentLevelInstance() != nullptr; ++frame)
        PlayFrame(true);
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_TRUE(log().ContainsFragment("The after-level window could not be opened: the mission is closed without it"));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Result, RunResultType::Success);
}

} // namespace
} // namespace Cogfront::LevelFlowTests
