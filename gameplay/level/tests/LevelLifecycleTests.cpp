/*
 * Runs whole missions against real managers and checks what a start and a close leave behind. The
 * fixture builds three screens, registers service doubles, loads the managers and records started
 * events, ended events and screen changes in vectors. Tests then start or close a mission, step
 * frames until the tasks settle, and compare the active screen, the current run, its scaling, the
 * overlay and the top panel. A global flag decides whether the level scene gets its handler, which
 * is how a late failure is provoked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyPocket.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/testing/SampleGameFixture.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "meta/api/IViewExtensions.h"
#include "meta/api/LoadingOverlay.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Tasks.h"
#include "progression/modifiers/ModifierManager.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"

namespace Cogfront::LevelLifecycleTests
{
namespace
{

using Vesk::Core::Events::EventHandler;
using Vesk::Core::GlobalManager::AGame;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Vesk::View::ScreenDefinition;
using Vesk::View::ScreenManager;

using PanelToggle = Vesk::UI::Testing::PlainToggle;

// The game's services as doubles: a fixed user id and fixed tracker times, and the level's top panel.
class GameDoubles final : public Engine::Object,
                          public IQuarnUserIDProvider,
                          public Vesk::Analytics::EngagementTracking::IEngagementTimeTracker,
                          public IViewExtensions
{
public:
    std::string GetQuarnUserID() override
    {
        // Makes a start fail early, while the run is still being made, so no current run is left
        // behind.
        if (FailUserID)
            throw Engine::InvalidOperationException("no user yet");
        return "player-7";
    }
    bool IsUserEligibleForTracking() override { return true; }
    std::optional<int64_t> TotalUserEngagement() override { return 234; }
    int64_t TrackingStartTimestamp() override { return 1000; }
    // The run's ID is built from the user id, the tracking start and this time, so fixed values
    // make the ID predictable: "player-7_1000_1234" before hashing.
    int64_t GetCurrentTimestamp() override { return 1234; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Vesk::Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Vesk::Saving::Dirty::DirtyFlag::Manual; }
    void SetSavingDirtyFlag(Vesk::Saving::Dirty::DirtyFlag) override {}
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const override
    {
        return Toggle;
    }
    Engine::Ptr<PanelToggle> Toggle;
    bool FailUserID = false;
};

// Read when the level scene is built, not when it is listed, so a test can switch it between two
// starts. It is global and would carry over into the next test, hence the reset in SetUp.
bool LevelSceneHasHandler = true;

// The services of a level over the sample game, a menu, a shop and a level screen, and the level manager loaded.
class LevelLifecycleTest : public Testing::SampleGameFixture
{
protected:
    void SetUp() override
    {
        SampleGameFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the set-up would go on with a half-built game.
        if (HasFatalFailure())
            return;

        LevelSceneHasHandler = true;
        Engine::SceneManager::AddToBuildList("MenuScene", [](Engine::Scene&) {});
        Engine::SceneManager::AddToBuildList("ShopScene", [](Engine::Scene&) {});
        Engine::SceneManager::AddToBuildList("LevelScene", [](Engine::Scene&) {
            if (!LevelSceneHasHandler)
                return;
            const auto level = Engine::GameObject::Create("Level");
            const auto controller = level->AddComponent<LevelController>();
            level->AddComponent<LevelSceneHandler>()->SetLevelController(controller);
        });
        menu = Screen("menu", "MenuScene");
        shop = Screen("shop", "ShopScene");
        levelScreen = Screen("level", "LevelScene");

        doubles = Engine::MakeObject<GameDoubles>();
        // One object serves as three services, so a test can steer the user id and read the top
        // panel's state through the same pointer.
        doubles->Toggle = Engine::GameObject::Create("TopPanel")->AddComponent<PanelToggle>();
        AGame::RegisterService<IQuarnUserIDProvider>(doubles);
        AGame::RegisterService<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker>(doubles);
        AGame::RegisterService<IViewExtensions>(doubles);
        overlay = Engine::GameObject::Create("Overlay")->AddComponent<LoadingOverlay>();
        screens = Loaded<ScreenManager>("Screens");
        modifiers = Loaded<Vesk::Modifiers::ModifierManager>("Modifiers");
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::RunCoins()};
        // No frame has been stepped here, so this also demands that the currencies load without
        // waiting.
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        StartWorlds(database->Get<WorldGroup>("gameplay/worlds/WorldGroup"));

        // Comes last because the manager depends on the worlds and the modifiers and keeps the
        // services it finds while loading.
        levels = Engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
        levels->SetLevelScreen(levelScreen);
        levels->SetMenuScreen(menu);
        levels->SetMissionsPlayedVariable(MakeVariable<PersistentIntVariable>(MakeDefinition("gameplay"), "played"));
        ASSERT_TRUE(levels->Load(nullptr).IsCompletedSuccessfully());

        // The listeners keep entries in order of arrival, so comparing a whole vector checks both
        // the values and that nothing was sent twice.
        AGame::GlobalEventAggregator()->Register(EventHandler<LevelStartedEvent>(
            [this](LevelStartedEvent& started) { startedEvents.push_back(started.LevelInstance); }));
        AGame::GlobalEventAggregator()->Register(
            EventHandler<LevelEndedEvent>([this](LevelEndedEvent& ended) { endedEvents.push_back(ended.Result); }));
        // Records the target when a change begins, so even a change that does not finish would
        // show up in the tests that expect none.
        screens->OnScreenStartChangingSignal().AddListener(
            [this](Vesk::View::ScreenChangingData data) { screenChanges.push_back(data.NewScreenID); });
    }

    // The managers hold saved state (the worlds their progress, which holds its variable): destroyed here, they let
    // go of it before the save system goes.
    void TearDown() override
    {
        // The level manager goes first, before the services it uses. The liveness check covers a
        // set-up that stopped early and left some of these empty.
        for (const Engine::Ptr<Engine::Component>& service :
             std::initializer_list<Engine::Ptr<Engine::Component>>{levels, worlds, currencies, modifiers, screens})
            if (Engine::IsAlive(service))
                Engine::DestroyImmediate(service->gameObject());
        // The fixture object outlives TearDown, so without these resets its members would still
        // hold the managers while the base class takes the game apart.
        levels.reset();
        worlds.reset();
        currencies.reset();
        SampleGameFixture::TearDown();
    }

    static Engine::Ptr<ScreenDefinition> Screen(const std::string& id, const std::string& scene)
    {
        auto screen = Engine::MakeObject<ScreenDefinition>();
        screen->SetUniqueID(id);
        screen->SetScenePath(scene);
        return screen;
    }
    // Makes a manager whose load has to finish at once: no frame is stepped between the call and
    // the check.
    template <class M> Engine::Ptr<M> Loaded(const std::string& name)
    {
        auto manager = Engine::GameObject::Create(name)->AddComponent<M>();
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }
    // Also called by tests to swap in their own worlds after SetUp; the former manager is
    // destroyed before its successor is made.
    void StartWorlds(const Engine::Ptr<WorldGroup>& group)
    {
        if (worlds != nullptr)
            Engine::DestroyImmediate(worlds->gameObject());
        worlds = Engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
        worlds->SetWorldGroup(group);
        worlds->SetSaveDataVariable(
            MakeVariable<WorldProgressSaveDataVariable>(MakeDefinition("gameplay"), "worldProgress"));
        Engine::Task<> load = static_cast<Vesk::Loader::ILoadable&>(*worlds).Load(nullptr);
        // Unlike the other managers, this load is given one frame to finish.
        Step();
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }
    template <class T> void StepUntil(const Engine::Task<T>& task)
    {
        // The limit of 20 frames turns a task that never ends into a failed assertion in the
        // caller instead of a hanging test.
        for (int frame = 0; frame < 20 && !task.IsCompleted(); ++frame)
            Step();
    }
    void StepFrames(int frames = 10) { Step(frames); }
    void ChangeScreen(const Engine::Ptr<ScreenDefinition>& screen)
    {
        Engine::Task<bool> changed = screens->ChangeScreenAsync(screen);
        StepUntil(changed);
        ASSERT_TRUE(changed.IsCompletedSuccessfully() && changed.Result());
        // Forgets the change made here, so the test sees just the changes that follow. This point
        // is not reached when the assertion above fails, as that returns from the helper.
        screenChanges.clear();
    }
    std::string ActiveScreenID() const { return screens->CurrentScreenID().value_or("(none)"); }
    int32_t RunCoins() const { return currencies->GetCurrencyPocket<int32_t>(CurrencyGlobalData::RunCoins())->Value(); }
    bool ScalingApplied(const Engine::Ptr<LevelInstance>& level) const
    {
        // A run without scaling counts as not applied, which also avoids asking the modifiers
        // about a null provider.
        return level->LevelScaling() != nullptr && modifiers->HasProvider(level->LevelScaling().get());
    }

    Engine::Ptr<ScreenDefinition> menu;
    Engine::Ptr<ScreenDefinition> shop;
    Engine::Ptr<ScreenDefinition> levelScreen;
    Engine::Ptr<GameDoubles> doubles;
    Engine::Ptr<LoadingOverlay> overlay;
    Engine::Ptr<ScreenManager> screens;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Engine::Ptr<CurrencyManager> currencies;
    Engine::Ptr<WorldManager> worlds;
    Engine::Ptr<LevelManager> levels;
    std::vector<Engine::Ptr<LevelInstance>> startedEvents;
    std::vector<RunResultType> endedEvents;
    std::vector<std::string> screenChanges;
};

TEST_F(LevelLifecycleTest, PlayTappedTwiceStartsOneMissionAndTheCloseReturnsToTheScreenItLeft)
{
    ChangeScreen(shop);
    // Gives the start something to clear: the later check for 0 would prove nothing if the pocket
    // had been empty from the beginning.
    currencies->SetCurrency<int32_t>(CurrencyGlobalData::RunCoins(), 50, Vesk::Saving::Dirty::DirtyFlag::Manual);
    int started = 0;
    levels->MissionStartedSignal().AddListener([&started] { ++started; });

    Engine::Task<> first = levels->StartMissionAsync();
    // Arrives before any frame has passed, so the first call must already have set the current run
    // for this one to be refused. The refusal logs one error and leaves the mission count at 1.
    levels->StartMission();
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[LevelManager] Trying to start mission while another mission is already running"),
              1);
    EXPECT_EQ(levels->MissionsPlayedCount(), 1);
    StepUntil(first);
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    // This local pointer keeps the run alive after the manager forgets it, so its scaling can
    // still be checked at the end.
    const auto level = levels->CurrentLevelInstance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(startedEvents, std::vector<Engine::Ptr<LevelInstance>>{level});
    EXPECT_EQ(level->World(), worlds->GetCurrentWorld());
    EXPECT_EQ(level->ID(), "Frnd/BF5sbCIj3GkCBqt1w==") << "MD5 of \"player-7_1000_1234\"";
    EXPECT_EQ(screenChanges, std::vector<std::string>{"level"});
    EXPECT_TRUE(Engine::IsAlive(levels->LevelSceneHandler()));
    EXPECT_TRUE(ScalingApplied(level));
    EXPECT_TRUE(doubles->Toggle->State());
    EXPECT_FALSE(overlay->CurrentState());
    EXPECT_EQ(RunCoins(), 0);

    levels->CloseMission(true, false);
    // The first close is still under way, as no frame has been stepped, so this one must neither
    // report the run again nor change the screen again.
    levels->CloseMission(true, false);
    StepFrames();
    // The result is Undefined because nothing recorded an outcome or a surrender on the run before
    // it was closed.
    EXPECT_EQ(endedEvents, std::vector<RunResultType>{RunResultType::Undefined}) << "the second close does nothing";
    EXPECT_EQ(ActiveScreenID(), "shop");
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_EQ(levels->LevelSceneHandler(), nullptr);
    EXPECT_FALSE(ScalingApplied(level));
    EXPECT_FALSE(doubles->Toggle->State());
    EXPECT_FALSE(overlay->CurrentState());
}

TEST_F(LevelLifecycleTest, WithTheLevelScreenActiveTheStartChangesNoScreenAndTheCloseGoesToTheMenu)
{
    // With the level screen already active the start replaces no screen, so there is none to
    // remember and the close falls back to the menu.
    ChangeScreen(levelScreen);
    Engine::Task<> start = levels->StartMissionAsync();
    StepUntil(start);
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(screenChanges.empty());
    ASSERT_NE(levels->CurrentLevelInstance(), nullptr);

    // The Surrender result comes from this call; the `true` passed to the close below is not read.
    levels->CurrentLevelInstance()->SetSurrendered();
    levels->CloseMission(false, true);
    StepFrames();
    EXPECT_EQ(screenChanges, std::vector<std::string>{"menu"});
    EXPECT_EQ(ActiveScreenID(), "menu");
    EXPECT_EQ(endedEvents, std::vector<RunResultType>{RunResultType::Surrender});
}

TEST_F(LevelLifecycleTest, AStartThatFailsIsRolledBackSoTheNextOneRuns)
{
    doubles->FailUserID = true;
    Engine::Task<> unnamed = levels->StartMissionAsync();
    // Already faulted without a single frame: the exception ends up in the task and is not thrown
    // at the caller.
    EXPECT_TRUE(unnamed.IsFaulted());
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    doubles->FailUserID = false;

    // The second failure comes late, when the scene has loaded without a handler. By then the run
    // and its scaling exist, so there is more to roll back than in the first.
    LevelSceneHasHandler = false;
    Engine::Task<> broken = levels->StartMissionAsync();
    // Taken before the frames run, because the rollback clears the manager's pointer and the
    // scaling check below needs the run.
    const auto failed = levels->CurrentLevelInstance();
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(ScalingApplied(failed));
    StepUntil(broken);
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_TRUE(log().ContainsFragment("[LevelManager] Starting the mission failed, the start is rolled back"));
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_FALSE(ScalingApplied(failed));
    EXPECT_FALSE(overlay->CurrentState());
    EXPECT_FALSE(doubles->Toggle->State());
    EXPECT_TRUE(startedEvents.empty());

    LevelSceneHasHandler = true;
    // The rollback does not change the screen back. Leaving the level screen makes the next start
    // open it anew, and the scene is then built with a handler.
    ChangeScreen(menu);
    Engine::Task<> start = levels->StartMissionAsync();
    StepUntil(start);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_NE(levels->CurrentLevelInstance(), nullptr);
    // The count is not rolled back: two failed starts and one that ran give 3.
    EXPECT_EQ(levels->MissionsPlayedCount(), 3);
    const auto errors = log().Messages(Engine::LogLevel::Error);
    // Two entries show that the early failure is logged in the same way as the late one.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& message) {
                                return message.find("Starting the mission failed, the start is rolled back") !=
                                       std::string::npos;
                            }),
              2);
}

TEST_F(LevelLifecycleTest, TheLevelsRoutinesEndWithItsScene)
{
    Engine::Task<> start = levels->StartMissionAsync();
    StepUntil(start);
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    const auto handler = levels->LevelSceneHandler();
    ASSERT_NE(handler, nullptr);
    bool resumed = false;
    // The coroutine takes its state as parameters, which are copied into its frame, and captures
    // nothing, so it does not depend on the lambda object. `flag` stays a reference, so `resumed`
    // has to outlive the routine.
    auto wait = [](Engine::CancellationToken token, bool& flag) -> Engine::Task<> {
        Engine::Task<> delay = Engine::Tasks::Delay(5.0, false, token);
        co_await delay;
        flag = true;
    };
    Engine::Task<> routine = wait(handler->LevelToken(), resumed);

    levels->CloseMission(false, false);
    StepFrames();
    // At 60 frames a second, 400 frames are about 6.7 seconds, longer than the 5-second delay. A
    // wait that had survived the close would therefore resume and set the flag.
    Step(400);
    EXPECT_TRUE(routine.IsCanceled());
    EXPECT_FALSE(resumed);
}

TEST_F(LevelLifecycleTest, ACloseWhileTheStartWaitsEndsTheStartAndGoesBack)
{
    int started = 0;
    levels->MissionStartedSignal().AddListener([&started] { ++started; });
    // During the change to the level screen, then during the frame the level waits for its scene.
    for (int framesBeforeClose : {1, 2})
    {
        // Names the round in failure messages, since both rounds run the same assertions.
        SCOPED_TRACE(framesBeforeClose);
        ChangeScreen(shop);
        Engine::Task<> start = levels->StartMissionAsync();
        // The run is current as soon as the call returns, which is why a close can reach a start
        // that is still waiting.
        const auto level = levels->CurrentLevelInstance();
        ASSERT_NE(level, nullptr);
        Step(framesBeforeClose);
        ASSERT_FALSE(start.IsCompleted());
        const bool changingScreen = screens->IsChangingScreen();
        // Pins down which wait is interrupted: after one frame the screen is still changing, after
        // two the change is over and the start waits for the scene.
        EXPECT_EQ(changingScreen, framesBeforeClose == 1);
        levels->CloseMission(false, false);
        StepFrames();
        // A start cut short by a close counts as completed, not as failed, so no rollback error is
        // expected from it.
        EXPECT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_EQ(ActiveScreenID(), "shop");
        EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
        EXPECT_FALSE(ScalingApplied(level));
        EXPECT_FALSE(overlay->CurrentState());
        EXPECT_FALSE(doubles->Toggle->State());
    }
    // Counted over both rounds: neither start got far enough to announce its mission.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(startedEvents.empty());
    // One report for each round; a close reports the run even though its started event was never
    // sent.
    EXPECT_EQ(endedEvents.size(), 2u);
}

TEST_F(LevelLifecycleTest, AWorldWithoutMissionsIsRefusedWithAClearError)
{
    auto empty = Engine::MakeObject<WorldDefinition>();
    empty->SetSaveID("empty");
    auto group = Engine::MakeObject<WorldGroup>();
    group->SetWorlds({empty}, {empty});
    StartWorlds(group);
    Engine::Task<> start = levels->StartMissionAsync();
    // No frame is stepped: a refusal completes at once and is told by the log and the missing run,
    // not by a failed task.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsFragment("[LevelManager] Cannot start a mission of world 0: it has no missions"));
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_EQ(levels->MissionsPlayedCount(), 0);
}

TEST_F(LevelLifecycleTest, AMissionPastTheAuthoredWavesIsRefusedAndTheProgressStays)
{
    // The sample's first world with a third mission that has no waves.
    const auto sample = worlds->GetCurrentWorld()->Definition();
    // The mission list below takes entries 0 and 1 of the sample, so fewer than two would read
    // past its end.
    ASSERT_GE(sample->Missions().size(), 2u);
    auto partial = Engine::MakeObject<WorldDefinition>();
    partial->SetSaveID("partial");
    partial->SetMissions({sample->Missions()[0], sample->Missions()[1], Engine::MakeObject<MissionConfig>()});
    auto group = Engine::MakeObject<WorldGroup>();
    group->SetWorlds({partial}, {partial});
    StartWorlds(group);
    const auto world = worlds->GetCurrentWorld();
    // Mission indices start at 0, so two completed missions make index 2 current, the third entry,
    // which has no waves.
    world->SetCompletedMissions(2);
    ASSERT_EQ(world->CurrentMissionIndex(), 2);
    Engine::Task<> start = levels->StartMissionAsync();
    // Gives a wrongly started mission time to send its events or change the screen, so that the
    // empty lists below mean something.
    StepFrames();
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(log().ContainsFragment("[LevelManager] Cannot start mission 2 of world 0: it has no wave to fight"));
    EXPECT_EQ(levels->CurrentLevelInstance(), nullptr);
    EXPECT_TRUE(startedEvents.empty());
    EXPECT_TRUE(endedEvents.empty());
    EXPECT_EQ(levels->MissionsPlayedCount(), 0);
    // A refused start must not count as a mission played or move the world's progress.
    EXPECT_EQ(world->CompletedMissions(), 2);
    EXPECT_TRUE(screenChanges.empty());
}

} // namespace
} // namespace Cogfront::LevelLifecycleTests
