/*
 * Checks the loader's hooks against a Game object, with saved variables, preferences and global
 * events observed from outside. The fixture swaps its base's game root for a Game of its own,
 * opens the protected hooks through a subclass and listens for both loader events and for
 * frame-rate changes. Tests call the hooks directly, without running a load, so no load time is
 * measured. The time conversion is static and has its own test without the fixture.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/purchasing/tests/ScriptedPurchasingManager.h"
#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/root/Game.h"
#include "gameplay/root/PersistentVersionListVariable.h"
#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "integrations/platform/FrameRateSetter.h"
#include "meta/analytics/AnalyticsEvents.h"
#include "meta/loader/LoaderController.h"
#include "platform/crash/CrashReporting.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/testing/LogCapture.h"

namespace Cogfront::Entities::Global::Scripts
{
namespace
{

using Vesk::Core::Versions::Version;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
namespace FrameRateSetter = Vesk::Utils::FrameRateSetting::FrameRateSetter;

/// The loader with its hooks open to the test.
class OpenLoaderController final : public LoaderController
{
public:
    using LoaderController::OnLoadCompleted;
    using LoaderController::OnLoadEnding;
    using LoaderController::OnLoadStarting;
};

/// The loader's events as the analytics manager hears them.
struct LoaderEvents
{
    // The handlers below fill these two fields, and a test reads them after calling a hook.
    int FirstOpens = 0;
    std::vector<int32_t> LoadingTimes;
    void OnFirstAppOpen(Analytics::Scripts::EventFirstAppOpen&) { ++FirstOpens; }
    void OnLoadCompleted(Analytics::Scripts::EventLoadCompleted& event) { LoadingTimes.push_back(event.LoadingTime); }
};

class LoaderControllerTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // Preferences are global, so values left by another test are cleared before and after each
        // one.
        Engine::PreferenceStore::Global()->DeleteAll();
        // The game's root in place of the fixture's, with its saved counters.
        Engine::DestroyImmediate(root->gameObject());
        // The old root, the references to it and the static service state all go before the new
        // game is created, so the two never overlap.
        root.reset();
        game.reset();
        Step();
        GameTests::AGame::ResetStaticState();
        started = CreateGame<Game>("CogfrontGame");
        Step();
        const auto definition = MakeDefinition("game");
        // These two variables back the open count and the version list that OnLoadEnding updates.
        started->m_AppOpenCountVariable = MakeVariable<PersistentIntVariable>(definition, "appOpens");
        started->m_PlayedVersionsVariable = MakeVariable<PersistentVersionListVariable>(definition, "playedVersions");
        RunWith(Version(1, 2, 0, 7));
        loader = Engine::GameObject::Create("Loader")->AddComponent<OpenLoaderController>();
        // Taken after the static reset, so the handlers join the aggregator that the loader will
        // trigger.
        const auto& aggregator = GameTests::AGame::GlobalEventAggregator();
        ASSERT_NE(aggregator, nullptr);
        aggregator->Register(Vesk::Core::Events::EventHandler<Analytics::Scripts::EventFirstAppOpen>::Bind(
            &events, &LoaderEvents::OnFirstAppOpen));
        aggregator->Register(Vesk::Core::Events::EventHandler<Analytics::Scripts::EventLoadCompleted>::Bind(
            &events, &LoaderEvents::OnLoadCompleted));
        // Counts the rate setter's notifications, so a test can see when the loader left the rate
        // alone.
        FrameRateSetter::OnTargetFpsChanged().AddListener(
            Engine::Signal<int32_t>::Callback([this](int32_t) { ++frameRateChanges; }));
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it has to go before the fixture is destroyed.
        FrameRateSetter::ClearListeners();
        Engine::PreferenceStore::Global()->DeleteAll();
        started.reset();
        loader.reset();
        DataContainerFixture::TearDown();
    }
    // Replaces the running version, which lets a test act out a game update between two opens.
    void RunWith(const Version& version)
    {
        started->SetGameVersion(Engine::MakeObject<Vesk::Core::Versions::GameVersion>(version));
    }
    // Demands completion without a Step: the base ending and the game's bookkeeping finish within
    // the call.
    void EndLoad()
    {
        Engine::Task<> ending = loader->OnLoadEnding();
        ASSERT_TRUE(ending.IsCompletedSuccessfully());
    }

    Engine::Ptr<Game> started;
    Engine::Ptr<OpenLoaderController> loader;
    int frameRateChanges = 0;
    LoaderEvents events;
};

TEST_F(LoaderControllerTest, EachStartCountsTheOpenAndRecordsANewVersionOnce)
{
    Engine::CrashReporting::Reset();
    ASSERT_TRUE(loader->OnLoadStarting().IsCompletedSuccessfully());
    EXPECT_FALSE(Engine::CrashReporting::Keys().contains("Loading")) << "the game's start-up sets no loading mark";
    EXPECT_TRUE(started->IsFirstOpen());
    EndLoad();
    EXPECT_EQ(events.FirstOpens, 1);
    EXPECT_EQ(started->AppOpenCount(), 1);
    EXPECT_TRUE(started->HasPlayedVersion(Version(1, 2, 0, 7)));
    EXPECT_FALSE(started->IsFirstOpenInCurrentVersion());

    // A second ending on the same loader plays the next start: the count is now 1, so no
    // first-open event goes out.
    EndLoad();
    EXPECT_EQ(events.FirstOpens, 1) << "only the first open is told";
    EXPECT_EQ(started->AppOpenCount(), 2);
    EXPECT_FALSE(started->TryRegisterPlayedVersion(Version(1, 2, 0, 7))) << "already recorded";

    // A new version is added beside the old one, not in its place.
    RunWith(Version(1, 3, 0, 8));
    EndLoad();
    EXPECT_EQ(started->AppOpenCount(), 3);
    EXPECT_TRUE(started->HasPlayedVersion(Version(1, 2, 0, 7)));
    EXPECT_TRUE(started->HasPlayedVersion(Version(1, 3, 0, 8)));

    started->SetAppOpenCount(std::numeric_limits<int32_t>::max());
    EndLoad();
    EXPECT_EQ(started->AppOpenCount(), std::numeric_limits<int32_t>::max()) << "the count saturates";
}

TEST_F(LoaderControllerTest, EveryStartRunsAtSixtyFramesASecond)
{
    struct Case
    {
        std::optional<int32_t> stored;
        int expectedChanges;
    };
    // Saved 30 or nothing saved differs from 60 and gives one change; saved 60 gives none.
    for (const Case& entry : std::vector<Case>{{30, 1}, {std::nullopt, 1}, {60, 0}})
    {
        SCOPED_TRACE(entry.stored.value_or(-1));
        Engine::PreferenceStore::Global()->DeleteAll();
        if (entry.stored)
            Engine::PreferenceStore::Global()->SetInt(FrameRateSetter::TargetFpsID, *entry.stored);
        Engine::Application::SetTargetFrameRate(entry.stored.value_or(30));
        // Cleared after the setup above, so only the loader's own change is counted.
        frameRateChanges = 0;
        loader->OnLoadCompleted();
        EXPECT_EQ(frameRateChanges, entry.expectedChanges);
        EXPECT_EQ(events.LoadingTimes.back(), 0) << "not measured: 0";
        EXPECT_EQ(Engine::PreferenceStore::Global()->GetInt(FrameRateSetter::TargetFpsID), 60);
        if (entry.expectedChanges > 0)
        {
            EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
        }
    }
}

TEST_F(LoaderControllerTest, PurchasingRegisteredAfterTheLoadIsStartedOnceItRegisters)
{
    Engine::LogCapture logs;
    loader->OnLoadCompleted();
    EXPECT_EQ(logs.Sink().Count(Engine::LogLevel::Error, "[LoaderController]: Initialize purchasing failed"), 1);
    // The load found no service, so registration alone must trigger the start.
    auto purchasing = Engine::MakeObject<Vesk::Adverts::Purchasing::Testing::ScriptedPurchasingManager>();
    GameTests::AGame::RegisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
    EXPECT_EQ(purchasing->InitializeCalls, 1);

    // The earlier deferred start is not repeated: this call adds one, giving 2, and logs no new
    // error.
    loader->OnLoadCompleted();
    EXPECT_EQ(purchasing->InitializeCalls, 2) << "registered: started at once";
    EXPECT_EQ(logs.Sink().Count(Engine::LogLevel::Error, "[LoaderController]: Initialize purchasing failed"), 1);
}

TEST(LoadingTimeTest, TheLoadTimeIsWholeMillisecondsTowardZeroAndSaturated)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Covers each way through the conversion: -0.7 truncates to 0, 3.0e9 and infinity meet the
    // upper limit, -3.0e9 the lower, and NaN or no value gives 0.
    const std::vector<std::pair<std::optional<float>, int32_t>> cases{
        {1234.9f, 1234},    {std::nullopt, 0}, {-0.7f, 0},
        {3.0e9f, kMax},     {-3.0e9f, kMin},   {std::numeric_limits<float>::infinity(), kMax},
        {std::nanf(""), 0},
    };
    for (const auto& [loadTime, expected] : cases)
        EXPECT_EQ(LoaderController::LoadingTimeOf(loadTime), expected) << loadTime.value_or(-1.0f);
}

} // namespace
} // namespace Cogfront::Entities::Global::Scripts
