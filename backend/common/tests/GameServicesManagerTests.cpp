/*
 * Checks the manager's start-up without any error window: which state each SDK outcome leads to,
 * who is told, and how an offline load behaves. The scripted SDK decides the outcome and records
 * the options it was called with. The parameterised test listens on the manager before the load
 * and on the registered service after it, so both ways to the promise are covered. Since no window
 * definition is set, DisplayError logs and returns at once, and no button has to be pressed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "backend/common/GameServicesManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/backend/GameServicesSdk.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedGameServicesSdk.h"

namespace
{

using GameTests::AGame;
using Vesk::GameServices::GameServicesManager;
using Vesk::GameServices::IGameServicesManager;
using State = IGameServicesManager::State;
using Engine::Testing::ScriptedGameServicesSdk;

class GameServicesManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        Engine::GameServices::GameServicesSdk::SetCurrent(sdk);
        manager = Engine::GameObject::Create("GameServices")->AddComponent<GameServicesManager>();
    }
    void TearDown() override
    {
        manager.reset();
        Engine::GameServices::GameServicesSdk::SetCurrent(nullptr);
        // Reachability outlives the fixture, so it is put back to online for the next test.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameTests::GameFixture::TearDown();
    }

    std::shared_ptr<ScriptedGameServicesSdk> sdk = std::make_shared<ScriptedGameServicesSdk>();
    Engine::Ptr<GameServicesManager> manager;
};

struct OutcomeCase
{
    ScriptedGameServicesSdk::Outcome outcome;
    State state;
    // Whether the failure messages are expected in the log.
    bool failed;
};

class GameServicesManagerOutcomeTest : public GameServicesManagerTest, public testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(GameServicesManagerOutcomeTest, TheOutcomeReachesEarlyAndLateReadersOfThePromise)
{
    const OutcomeCase c = GetParam();
    sdk->outcome = c.outcome;
    sdk->message = "denied";
    // Keeps initialisation pending for two frames, so the test can see the promise unresolved
    // right after Load.
    sdk->delayFrames = 2;
    std::optional<State> early;
    // This early reader creates the promise, and the load resolves it later.
    manager->InitializeResultPromise().Then([&](State state) { early = state; });
    manager->m_DisableTelemetry = true;
    Engine::Task<> load = manager->Load([](float) {});
    EXPECT_FALSE(early.has_value());
    Step(4);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(early, c.state);
    EXPECT_EQ(manager->InitializeState(), c.state);
    std::optional<State> late;
    ASSERT_TRUE(AGame::IsServiceRegistered<IGameServicesManager>());
    // The late reader goes through the view and gets an already resolved promise, so its callback
    // runs within this call and needs no further frame.
    AGame::Service<IGameServicesManager>()->InitializeResultPromise().Then([&](State state) { late = state; });
    EXPECT_EQ(late, c.state);
    ASSERT_EQ(sdk->calls.size(), 1u);
    EXPECT_EQ(sdk->calls[0].values.at(Engine::GameServices::InitializationOptions::EnvironmentNameKey), "production");
    EXPECT_EQ(sdk->calls[0].values.at(Engine::GameServices::InitializationOptions::TelemetryDisabledKey), "true");
    // Both failures must log; a success must leave neither message behind.
    EXPECT_EQ(log().ContainsFragment("[GameServicesManager] failed. Read exception below."), c.failed);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[GS] GS error: denied"), c.failed ? 1 : 0);
}

// The two failures pass through different handlers in LoadingTask, yet must end in the same state
// with the same message.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GameServicesManagerOutcomeTest,
    testing::Values(OutcomeCase{ScriptedGameServicesSdk::Outcome::Succeed, State::Initialized, false},
                    OutcomeCase{ScriptedGameServicesSdk::Outcome::FailWithCode, State::FailedToInitialize, true},
                    OutcomeCase{ScriptedGameServicesSdk::Outcome::ThrowOther, State::FailedToInitialize, true}));

TEST_F(GameServicesManagerTest, OfflineItLogsAndChecksAgainEveryThreeSecondsWithoutAWindow)
{
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Engine::Task<> load = manager->Load([](float) {});
    EXPECT_TRUE(log().Contains("[GameServicesManager] No internet connection."));
    StepSeconds(10.0);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_TRUE(sdk->calls.empty());
    // Checks at about 0, 3, 6 and 9 s fall within the 10 s, which makes four messages.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[GS] GS error: No Internet Connection! Turn mobile data on or Wi-Fi and check again."),
              4);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The next check is due at about 12 s, and this step reaches 13.1 s.
    StepSeconds(3.1);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(manager->InitializeState(), State::Initialized);
}

} // namespace
