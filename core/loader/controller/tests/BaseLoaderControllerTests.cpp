/*
 * Runs whole start-ups of the loader controller frame by frame and checks what they leave behind:
 * the journal, the crash reporter's keys, the registered services and the scenes. Each test builds
 * items, groups and a setup in code, creates a controller for them and then steps frames, since
 * nothing advances between steps. Hooks, signals and the finalizer write to one shared journal, so
 * a single list comparison proves their relative order. Tests that loop over cases call TearDown
 * and SetUp themselves at the top of each pass, because the fixture is already set up when the
 * body begins.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/DefinitionTypes.h"
#include "core/loader/LoaderTypes.h"
#include "core/loader/controller/LoaderControllerTypes.h"
#include "core/loader/controller/tests/ControllerTestSupport.h"
#include "core/loader/items/LoadItemTypes.h"
#include "core/loader/items/PrefabLoadItemDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/SceneManager.h"

namespace ControllerTests
{
namespace
{

using Engine::CrashReporting;
using Engine::Ptr;
using Engine::SceneManager;
namespace LoaderUtils = Vesk::Loader::LoaderUtils;
using Vesk::Loader::PrefabLoadItemDefinition;

/// A controller that journals its hooks (each calling the default) and shows its load time.
class JournalingController : public BaseLoaderController
{
public:
    using BaseLoaderController::LoadTime;

protected:
    Engine::Task<> OnLoadStarting() override
    {
        // Written when the hook is called, before the task of the default is awaited, so the entry
        // marks the hook's start and not its end.
        Journal().push_back("hook:starting");
        return BaseLoaderController::OnLoadStarting();
    }
    Engine::Task<> OnLoadEnding() override
    {
        Journal().push_back("hook:ending");
        return BaseLoaderController::OnLoadEnding();
    }
    void OnLoadCompleted() override
    {
        Journal().push_back("hook:completed");
        BaseLoaderController::OnLoadCompleted();
    }
};

/// A controller whose start hook leaves the crash reporter alone.
class SilentStartController : public BaseLoaderController
{
protected:
    // Returns a finished task without calling the base, so the start-up goes on while the
    // default's crash reporter work is left out.
    Engine::Task<> OnLoadStarting() override { return Engine::Task<>::CompletedTask(); }
};

// Adds listeners for both end signals. Call it before the first step that could raise them, or
// their entries will be absent from the journal.
void JournalControllerSignals(BaseLoaderController& controller)
{
    controller.LoadCompletedSignal().AddListener(
        Engine::Signal<>::Callback([] { Journal().push_back("signal:completed"); }));
    controller.LoadFinalizedSignal().AddListener(
        Engine::Signal<>::Callback([] { Journal().push_back("signal:finalized"); }));
}

class BaseLoaderControllerTest : public ControllerFixture
{
};

// The groups are handed over in reverse, G2 before G1, and the journal must still show B before A,
// so the order can only come from the dependencies. Parallel and sequential loading must give the
// same list.
TEST_F(BaseLoaderControllerTest, StartupLoadsGroupsAndItemsInDependencyOrderInBothModes)
{
    for (bool sequential : {false, true})
    {
        SCOPED_TRACE(sequential ? "sequential" : "parallel");
        TearDown();
        SetUp();
        LoaderUtils::SetDisableParallelLoad(sequential);

        auto b = Item("B", 2);
        auto a = Item("A", 1);
        a->SetDependencies({b});
        // Not made by Item, so it is missing from the fixture's list and RecordItemSignals adds no
        // listener to it. That is why the expected journal has no entries for "Systems"; its
        // effect is checked through the scene's roots instead.
        auto systems = Engine::MakeObject<PrefabLoadItemDefinition>();
        systems->SetName("Systems");
        systems->SetPrefab(Engine::Prefab::FromFiller("Systems", [](const Ptr<Engine::GameObject>&) {}));
        auto g1 = Group("G1", {b, systems});
        auto g2 = Group("G2", {a});
        g2->SetDependencies({g1});
        auto setup = Setup({g2, g1});
        // This and the application's own flag both start as false, so the true seen after the
        // first step must come from the running loader. The false at the end shows that the
        // loading value does not stay.
        setup->SetApplicationRunInBackground(false);
        auto finalizer = Engine::MakeObject<RecordingFinalizer>();
        finalizer->Frames = 1;
        setup->SetFinalizer(finalizer);
        RecordItemSignals();
        Engine::Application::SetRunInBackground(false);

        auto controller = CreateController<JournalingController>(setup);
        JournalControllerSignals(*controller);
        Step();

        // Registered, the root moved into "Managers" as its first root, nothing measured yet.
        EXPECT_EQ(AGame::Service<IGameLoader>().get(), static_cast<IGameLoader*>(controller.get()));
        EXPECT_FALSE(controller->LoadTime().has_value());
        EXPECT_TRUE(Engine::Application::runInBackground());
        EXPECT_EQ(CrashReporting::Key("Loading"), "true");
        Engine::Scene managers = SceneManager::GetSceneByName("Managers");
        ASSERT_TRUE(managers.IsValid());
        EXPECT_EQ(SceneManager::GetActiveScene(), managers);

        RunStartup();
        EXPECT_TRUE(AGame::IsLoaded());
        EXPECT_FALSE(AGame::IsServiceRegistered<IGameLoader>());
        EXPECT_EQ(Journal(), (std::vector<std::string>{"hook:starting", "started:B", "completed:B", "started:A",
                                                       "completed:A", "hook:ending", "hook:completed",
                                                       "signal:completed", "finalizer", "signal:finalized"}));
        // SawLoaded starts as true, so false proves both that the finalizer ran and that the game
        // did not yet count as loaded at that moment.
        EXPECT_FALSE(finalizer->SawLoaded);

        std::vector<Ptr<Engine::GameObject>> roots = managers.GetRootGameObjects();
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0], game->gameObject());
        EXPECT_EQ(roots[1]->Name(), "Systems");

        ASSERT_TRUE(controller->LoadTime().has_value());
        EXPECT_GT(*controller->LoadTime(), 0.0f);
        EXPECT_EQ(CrashReporting::Key("Loading"), "false");
        Step(); // the progress routine notices the loaded game on its next frame
        EXPECT_EQ(CrashReporting::Key("LoadingProgress"), "100");
        EXPECT_TRUE(CrashReporting::IsCrashCollectionEnabled());
        EXPECT_FALSE(Engine::Application::runInBackground());
        EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 1.0f);
    }
}

// The total is 1 + 2 = 3. With B done and A halfway, progress is (1 + 0.5 * 2) / 3, about 0.67. If
// the item without a target counted, its weight of 10 would pull this down to 2 / 13, about 0.15.
TEST_F(BaseLoaderControllerTest, MidwayProgressIsCompletedPlusRunningWeightOverTotal)
{
    auto b = Item("B", 1, 1.0f);
    // Reports 0.5 on its first frame and then stays silent for three more, which keeps it in the
    // Loading state while the midway value is read.
    auto a = Item("A", 4, 2.0f, {0.5f});
    a->SetDependencies({b});
    auto invalid = Engine::MakeObject<SerializedLoadItemDefinition>(); // not counted in the total
    invalid->SetLoadWeight(10.0f);
    auto controller = CreateController(Setup({Group("G", {b, a, invalid})}));

    Step();
    EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 0.0f);
    Step(); // B completes, A starts and reports 0.5
    ASSERT_EQ(a->CurrentState(), Vesk::Loader::LoadItemState::Loading);
    EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), (1.0f + 0.5f * 2.0f) / 3.0f);

    RunStartup();
    EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 1.0f);
}

// A single item of weight 1 makes the overall progress equal to the reported value. The first
// report, 0.05, must leave the key unwritten; 0.12 and then 0.3, a further 0.18, must each appear.
// The closing value is "100", although the earlier ones are fractions.
TEST_F(BaseLoaderControllerTest, CrashKeyFollowsProgressStepsAboveATenthThenEndsAtHundred)
{
    auto item = Item("Only", 3, 1.0f, {0.05f, 0.12f, 0.3f});
    CreateController(Setup({Group("G", {item})}));
    std::vector<std::string> values;
    for (int frame = 0; frame < 20 && !AGame::IsLoaded(); ++frame)
    {
        Step();
        std::string value = CrashReporting::Key("LoadingProgress");
        // Keeps a value only when it differs from the last one kept, so a key that stays the same
        // over several frames is listed once.
        if (!value.empty() && (values.empty() || values.back() != value))
            values.push_back(value);
    }
    // The loop ends as soon as the game is loaded, but the progress routine may write its last
    // value a frame later. The extra steps let it do so, and the check below avoids listing "100"
    // twice if it was already seen.
    Step(2);
    if (values.back() != CrashReporting::Key("LoadingProgress"))
        values.push_back(CrashReporting::Key("LoadingProgress"));
    EXPECT_EQ(values, (std::vector<std::string>{"0.12", "0.3", "100"}));
    EXPECT_EQ(CrashReporting::Metadata().at("LoadingProgress"), "100");
}

// With a total weight of 0 there is nothing to divide by, so progress has to stay at 0, even after
// the item reports 0.8 and after loading ends. The crash key does not follow that number: it still
// closes at "100".
TEST_F(BaseLoaderControllerTest, ZeroTotalWeightReportsNoProgressEvenOnceLoaded)
{
    auto controller = CreateController(Setup({Group("G", {Item("Light", 2, 0.0f, {0.8f})})}));
    for (int frame = 0; frame < 3; ++frame)
    {
        Step();
        EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 0.0f);
    }
    RunStartup();
    EXPECT_TRUE(AGame::IsLoaded());
    EXPECT_FLOAT_EQ(controller->GetLoadingProgress(), 0.0f);
    Step();
    EXPECT_EQ(CrashReporting::Key("LoadingProgress"), "100");
}

TEST_F(BaseLoaderControllerTest, ThrowingLoadableEndsTheStartupWithTheExceptionLogged)
{
    auto b = Item("B", 1);
    auto a = Item("A", 1);
    LoadableOf(a)->FailWith = "loadable exploded";
    auto after = Item("After", 1);
    after->SetDependencies({a});
    auto controller = CreateController(Setup({Group("G", {b, a, after})}));
    JournalControllerSignals(*controller);

    // The game never becomes loaded here, so the frame limit is what ends this call.
    RunStartup(30);
    EXPECT_TRUE(log().ContainsFragment("loadable exploded"));
    EXPECT_TRUE(log().ContainsFragment("Unobserved task exception"));
    EXPECT_FALSE(AGame::IsLoaded());
    EXPECT_TRUE(AGame::IsServiceRegistered<IGameLoader>());
    // After depends on the failed A and must never start, while the loader stays registered and
    // neither end signal is raised.
    EXPECT_EQ(after->CurrentState(), Vesk::Loader::LoadItemState::Pending);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(CrashReporting::Key("Loading"), "true");
    EXPECT_NE(CrashReporting::Key("LoadingProgress"), "100");
    // The start-up says which item ended it.
    EXPECT_EQ(controller->StartupError(), "Load item 'A' failed: InvalidOperationException: loadable exploded");
    EXPECT_TRUE(log().ContainsFragment("[BaseLoaderController] Start-up failed: Load item 'A' failed"));
}

TEST_F(BaseLoaderControllerTest, AnItemWhoseTemplateIsMissingEndsTheStartupAtOnceNamingItsFile)
{
    // Declared before the database, which is given its address, so it is destroyed after it. The
    // registrations let the "$type" in the JSON file resolve to an item class.
    Engine::TypeRegistry types;
    types.AddModule(Engine::ModuleInfo{"core", "Vesk.Core", false, {}});
    Vesk::Core::Data::RegisterDefinitionTypes(types);
    Vesk::Loader::RegisterLoaderTypes(types);
    Vesk::Loader::RegisterLoadItemTypes(types);
    std::filesystem::path root = dataFolder() / "content";
    std::filesystem::create_directories(root / "items");
    std::ofstream(root / "items" / "Remote.json") << R"({"$type": "Vesk.Loader.PrefabReferenceLoadItemDefinition",
        "_UniqueID": "remote", "_TemplateReference": "prefabs/Nowhere"})";
    Engine::AssetDatabase database(root, &types);
    ASSERT_EQ(database.LoadAll(), 1);
    auto remote = database.Get<ALoadItemDefinition>("items/Remote");
    ASSERT_NE(remote, nullptr);

    // Would need 100 frames to finish. Failing within 3 therefore shows that one broken item ends
    // the start-up without waiting for the others running beside it.
    auto slow = Item("Slow", 100);
    auto controller = CreateController(Setup({Group("G", {slow, remote})}));
    int frames = 0;
    while (controller->StartupError().empty() && frames < 100)
    {
        Step();
        ++frames;
    }
    // The store answers on the next frame; nothing waits for the slow item.
    EXPECT_LE(frames, 3);
    // An item read from a file is named with its path as well; the item built in code in the test
    // above is reported by name alone.
    const std::string expected = "Load item 'Remote' from 'items/Remote.json' failed: InvalidKeyException: "
                                 "[Addressables] No asset is known under key 'prefabs/Nowhere'";
    EXPECT_EQ(controller->StartupError(), expected);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[BaseLoaderController] Start-up failed: " + expected), 1);
    EXPECT_NE(remote->LoadException(), nullptr);
    EXPECT_EQ(slow->LoadException(), nullptr);
    EXPECT_FALSE(AGame::IsLoaded());
    EXPECT_TRUE(AGame::IsServiceRegistered<IGameLoader>());
    database.Clear();
}

// No item is involved, so the error begins with the exception type instead of an item name.
// 'Loader' is the name CreateController gives the object.
TEST_F(BaseLoaderControllerTest, ControllerWithoutSetupFailsWithAClearMessage)
{
    auto controller = CreateController(nullptr);
    Step(2);
    EXPECT_TRUE(log().ContainsFragment("[BaseLoaderController] No load setup is set on 'Loader'"));
    EXPECT_EQ(controller->StartupError(),
              "InvalidOperationException: [BaseLoaderController] No load setup is set on 'Loader'");
    EXPECT_TRUE(AGame::IsServiceRegistered<IGameLoader>());
    EXPECT_FALSE(AGame::IsLoaded());
}

TEST_F(BaseLoaderControllerTest, StartHookThatSkipsTheDefaultLeavesTheCrashReporterAlone)
{
    // Switched off beforehand so that a start hook turning collection on would be noticed.
    CrashReporting::SetCrashCollectionEnabled(false);
    auto controller = CreateController<SilentStartController>(Setup({Group("G", {Item("X", 3)})}));
    Step(2);
    EXPECT_EQ(CrashReporting::Key("Loading"), "");
    EXPECT_FALSE(CrashReporting::IsCrashCollectionEnabled());
    RunStartup();
    // Only the start hook was replaced. The end of the start-up still writes its key, which goes
    // from unset to "false" without ever being "true".
    EXPECT_EQ(CrashReporting::Key("Loading"), "false");
    EXPECT_FALSE(CrashReporting::IsCrashCollectionEnabled());
}

// Whether the finalizer is absent, answers false or answers true, the game ends up loaded and both
// signals are raised. The only difference is the finalizer's own entry.
TEST_F(BaseLoaderControllerTest, FinalizerAnswerChangesNothing)
{
    struct Case
    {
        const char* name;
        bool hasFinalizer;
        bool answer;
    };
    for (const Case& c : {Case{"none", false, false}, Case{"declines", true, false}, Case{"finishes", true, true}})
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto setup = Setup({Group("G", {Item("X", 1)})});
        Ptr<RecordingFinalizer> finalizer;
        if (c.hasFinalizer)
        {
            finalizer = Engine::MakeObject<RecordingFinalizer>();
            finalizer->Answer = c.answer;
            setup->SetFinalizer(finalizer);
        }
        auto controller = CreateController(setup);
        JournalControllerSignals(*controller);
        RunStartup();
        EXPECT_TRUE(AGame::IsLoaded());
        std::vector<std::string> expected{"signal:completed", "signal:finalized"};
        // Position 1 lies between the two signals: the finalizer runs after completion is
        // signalled and before finalization is.
        if (c.hasFinalizer)
            expected.insert(expected.begin() + 1, "finalizer");
        EXPECT_EQ(Journal(), expected);
    }
}

TEST_F(BaseLoaderControllerTest, OwnSceneIsUnloadedOnlyWhenTheSetupSaysSo)
{
    for (bool unload : {false, true})
    {
        SCOPED_TRACE(unload ? "unload" : "keep");
        TearDown();
        SetUp();
        Engine::Scene first = testScene();
        auto controller = CreateController(Setup({Group("G", {Item("X", 1)})}, unload));
        RunStartup();
        EXPECT_TRUE(AGame::IsLoaded());
        EXPECT_FALSE(AGame::IsServiceRegistered<IGameLoader>());
        EXPECT_EQ(first.isLoaded(), !unload);
        // The local pointer still holds the controller here, so a null check would say nothing;
        // IsAlive tells whether it was destroyed along with its scene.
        EXPECT_EQ(Engine::IsAlive(controller), !unload);
        EXPECT_TRUE(Engine::IsAlive(game)); // the root lives on in "Managers"
    }
}

TEST_F(BaseLoaderControllerTest, RebootMarkUnloadsTheManagersScene)
{
    Engine::TypeRegistry types;
    types.AddModule(Engine::ModuleInfo{"core", "Vesk.Core", false, {}});
    Engine::RebootRegistry reboots;
    Vesk::Loader::RegisterLoaderControllerTypes(types, reboots);
    // Repeated on purpose: the count of 1 below would become 2 if registration did not guard
    // against duplicates.
    Vesk::Loader::RegisterLoaderControllerTypes(types, reboots); // a second call adds nothing
    ASSERT_EQ(reboots.Count(), 1u);
    EXPECT_EQ(reboots.Entries()[0].Order, -100);
    EXPECT_EQ(reboots.Entries()[0].Label(), "BaseLoaderController.OnRebootGame");
    EXPECT_NE(types.Find("Vesk.Loader.BaseLoaderController"), nullptr);

    CreateController(Setup({Group("G", {Item("X", 1)})}));
    RunStartup();
    ASSERT_TRUE(SceneManager::GetSceneByName("Managers").IsValid());
    Engine::Task<> reboot = reboots.Run();
    // The reboot needs frames to finish, so the task is stepped along, with a limit of 5 so that a
    // stuck reboot fails the test instead of hanging it.
    for (int frame = 0; frame < 5 && !reboot.IsCompleted(); ++frame)
        Step();
    EXPECT_TRUE(reboot.IsCompletedSuccessfully());
    EXPECT_FALSE(SceneManager::GetSceneByName("Managers").IsValid());
}

// Reboots while the only item is still loading, then lets that load run to its end. A start-up
// routine that survived would continue from there and show itself through the ending hook, the
// signals or the "Loading" key.
TEST_F(BaseLoaderControllerTest, ARebootMidwayStopsTheStartupAndProgressRoutinesOfTheOldGame)
{
    auto slow = Item("Slow", 12, 1.0f, {0.05f, 0.2f, 0.4f, 0.6f, 0.8f});
    auto setup = Setup({Group("G", {slow})});
    auto finalizer = Engine::MakeObject<RecordingFinalizer>();
    setup->SetFinalizer(finalizer);
    auto controller = CreateController<JournalingController>(setup);
    JournalControllerSignals(*controller);
    Step(3);
    ASSERT_EQ(slow->CurrentState(), Vesk::Loader::LoadItemState::Loading);

    Engine::Task<> reboot = BaseLoaderController::OnRebootGame();
    for (int frame = 0; frame < 5 && !reboot.IsCompleted(); ++frame)
        Step();
    ASSERT_TRUE(reboot.IsCompletedSuccessfully());
    // Wipes what the old game wrote before and during the reboot, so anything found after the next
    // steps must have been written by a routine that outlived it.
    Engine::CrashReporting::Reset();
    Journal().clear();
    Step(30); // the old load item runs out meanwhile

    // Confirms that the load really finished after the teardown; without this, the empty journal
    // could simply mean that the old start-up was still waiting.
    EXPECT_EQ(slow->CurrentState(), Vesk::Loader::LoadItemState::Completed);
    EXPECT_EQ(Journal(), std::vector<std::string>{}); // no hook, signal or finalizer of the torn-down game
    EXPECT_EQ(CrashReporting::Key("LoadingProgress"), "");
    EXPECT_EQ(CrashReporting::Key("Loading"), "");
}

} // namespace
} // namespace ControllerTests
