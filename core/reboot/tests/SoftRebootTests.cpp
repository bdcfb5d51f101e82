/*
 * Runs whole reboots against the global registries, with a Boot scene that counts its loads and
 * creates the game. SetUp leaves the first boot finished; a test then adds marks if it needs them,
 * starts a reboot and steps frames until it is done. Results are read from the boot count, the
 * journal, the log and the static state of AGame. Much of that state is process-wide, so it has to
 * be reset around each test.
 */
#include "core/reboot/GameRebootUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreModule.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/reboot/DefinitionAssetReboot.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/TweenManager.h"

using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::Reboot::GameRebootUtility;

namespace
{

std::vector<std::string>& RebootJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Counts the loads of the Boot scene: 1 once SetUp is done, 2 after one reboot. It returns a
// reference so that callers can reset and increment the count.
int& BootCount()
{
    static int count = 0;
    return count;
}

/// A definition asset whose run-time hooks note the frame they ran in.
class TestDefinition : public Engine::ScriptableObject
{
public:
    // The frame number after the @ is parsed back by the test that measures the gap between the
    // two hooks.
    void Ended() { RebootJournal().push_back("ended@" + std::to_string(Engine::Time::frameCount())); }
    void Started() { RebootJournal().push_back("started@" + std::to_string(Engine::Time::frameCount())); }
};

class SoftRebootTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        AGame::ResetStaticState();
        // Has to come before the core registers its marks, or those of an earlier test would still
        // run in this one's reboots.
        Engine::RebootRegistry::Global().Clear();
        RebootJournal().clear();
        BootCount() = 0;
        Vesk::Core::RegisterCoreModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        Engine::SceneManager::AddToBuildList("Boot", [](Engine::Scene&) {
            ++BootCount();
            Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        });
        // Index 0 is the Boot scene added above. The step after it lets the load finish, so a test
        // starts with a live game.
        Engine::SceneManager::LoadScene(0);
        Step(1);
    }

    void TearDown() override
    {
        Engine::EngineFixture::TearDown();
        AGame::ResetStaticState();
        // The entries hold lambdas made by the finished test, which must not run in a later one.
        Engine::RebootRegistry::Global().Clear();
    }

    void Mark(int order, const std::string& name)
    {
        Engine::RebootRegistry::Global().ExecuteOnReboot(order, "T", name, [name] { RebootJournal().push_back(name); });
    }

    // Steps frames until the task completes (a bounded number, so a hang fails instead of spinning).
    void Finish(const Engine::Task<void>& task)
    {
        for (int frame = 0; frame < 30 && !task.IsCompleted(); ++frame)
            Step(1);
        // A fatal assertion ends only this helper, not the test that called it, so the caller's
        // own checks still run after a timeout.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
};

TEST_F(SoftRebootTest, RebootShowsABlackCameraThenStartsTheGameAnew)
{
    Engine::Ptr<AGame> oldGame = AGame::Instance();
    auto oldAggregator = AGame::GlobalEventAggregator();
    // Fulfils the old promise, so the pending one found after the reboot cannot be the same
    // promise left over.
    AGame::SetIsLoaded(true);
    Engine::Ptr<Engine::Promise<>> oldPromise = AGame::WhenLoadedPromise();
    ASSERT_TRUE(oldPromise->Fulfilled());
    ASSERT_EQ(BootCount(), 1);

    Engine::Task<void> reboot = GameRebootUtility::RebootAsync();
    EXPECT_TRUE(GameRebootUtility::IsRebooting());
    Step(1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "TMP");
    bool sawBlackCamera = false;
    // Other cameras may be listed too; one that meets all four conditions is enough.
    for (const Engine::Ptr<Engine::Camera>& camera : Engine::Camera::allCameras())
        sawBlackCamera |= camera->gameObject()->Name() == "Camera" &&
                          camera->clearFlags() == Engine::CameraClearFlags::SolidColor &&
                          camera->backgroundColor() == Engine::Color(0, 0, 0, 1) && camera->depth() == 100.0f;
    EXPECT_TRUE(sawBlackCamera);

    Finish(reboot);
    EXPECT_FALSE(GameRebootUtility::IsRebooting());
    EXPECT_EQ(BootCount(), 2);
    Engine::Ptr<AGame> newGame = AGame::Instance();
    ASSERT_NE(newGame, nullptr);
    // oldGame still holds its object, so the new game cannot sit at the same address and the
    // comparison is reliable. IsAlive then tells whether the engine has destroyed the old one.
    EXPECT_NE(newGame, oldGame);
    EXPECT_FALSE(Engine::IsAlive(oldGame));
    ASSERT_NE(AGame::GlobalEventAggregator(), nullptr);
    EXPECT_NE(AGame::GlobalEventAggregator(), oldAggregator);
    EXPECT_EQ(AGame::Service<Vesk::Core::Events::IGlobalEventAggregator>(), AGame::GlobalEventAggregator());
    EXPECT_NE(AGame::WhenLoadedPromise(), oldPromise);
    EXPECT_TRUE(AGame::WhenLoadedPromise()->Pending());
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("TMP").IsValid());
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Boot").IsValid());
}

TEST_F(SoftRebootTest, MarksRunByOrderAwaitedOnesDelayTheNextAndAFailureDoesNotStopTheReboot)
{
    Mark(0, "zero");
    Mark(-100, "managers");
    Mark(-1000, "screens");
    Mark(0, "zeroAgain");
    Engine::RebootRegistry::Global().ExecuteOnReboot(-50, "T", "throws",
                                                     [] { throw Engine::InvalidOperationException("boom"); });
    // Waits three frames at -500, and "afterSlow" at -400 must not be journaled before the wait is
    // over.
    Engine::RebootRegistry::Global().ExecuteOnRebootAwaited(-500, "T", "slow", []() -> Engine::Task<void> {
        co_await Engine::Tasks::DelayFrame(3);
        RebootJournal().push_back("slow done");
    });
    Mark(-400, "afterSlow");

    Finish(GameRebootUtility::RebootAsync());
    // The failing mark at -50 leaves no entry; the two entries of order 0 after it show that the
    // run went past the failure.
    EXPECT_EQ(RebootJournal(),
              (std::vector<std::string>{"screens", "slow done", "afterSlow", "managers", "zero", "zeroAgain"}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Exception, "InvalidOperationException: boom"), 1);
    EXPECT_EQ(BootCount(), 2);
}

TEST_F(SoftRebootTest, RebootRequestedWhileOneRunsIsRefusedWithAWarning)
{
    Engine::Task<void> first = GameRebootUtility::RebootAsync();
    Engine::Task<void> second = GameRebootUtility::RebootAsync();
    // The refusal is visible without stepping a frame, and the task succeeds instead of throwing,
    // so a caller that awaits it simply goes on.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning,
                          "[GameRebootUtility] Reboot requested while a reboot is already running - ignored"),
              1);
    Finish(first);
    // Two boots and not three: the refused request is dropped, not queued for later.
    EXPECT_EQ(BootCount(), 2);

    // Once it has finished, the next reboot runs.
    GameRebootUtility::Reboot();
    // Reboot returns no task to wait for, so the boot count is polled instead, for at most 30
    // frames.
    for (int frame = 0; frame < 30 && BootCount() < 3; ++frame)
        Step(1);
    EXPECT_EQ(BootCount(), 3);
}

TEST_F(SoftRebootTest, TweensAreKilledByTheCoreMark)
{
    float value = 0.0f;
    // Both lambdas refer to the local value, so the tween must be gone before this test returns.
    Engine::Tweens::To([&] { return value; }, [&](float next) { value = next; }, 1.0f, 10.0f);
    Step(1);
    ASSERT_EQ(Engine::TweenManager::ActiveTweenCount(), 1);
    Finish(GameRebootUtility::RebootAsync());
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
}

TEST_F(SoftRebootTest, RebootAfterFramesWaitsThenReboots)
{
    EXPECT_THROW(GameRebootUtility::RequestAfterFrames(-1), Engine::ArgumentOutOfRangeException);
    GameRebootUtility::RequestAfterFrames(3);
    Step(2);
    EXPECT_FALSE(GameRebootUtility::IsRebooting());
    // With a count of 3, two frames leave the flag false and the third one starts the reboot.
    Step(1);
    EXPECT_TRUE(GameRebootUtility::IsRebooting());
    for (int frame = 0; frame < 30 && GameRebootUtility::IsRebooting(); ++frame)
        Step(1);
    EXPECT_EQ(BootCount(), 2);
}

TEST_F(SoftRebootTest, DefinitionAssetsEndAndRestartOneFrameApartAfterEveryOtherMark)
{
    auto definition = Engine::MakeObject<TestDefinition>();
    ASSERT_TRUE(Engine::AssetDatabase::Main().Add(definition));
    // Order 1000 puts the restart behind the marks at 0 and 999, although those are registered
    // later.
    Engine::RebootRegistry::Global().ExecuteOnRebootAwaited(1000, "EnhancedScriptableObject", "OnReboot", [] {
        return Vesk::Core::GlobalManager::Reboot::RestartDefinitionAssets(
            Engine::AssetDatabase::Main().FindAssets<TestDefinition>(), [](TestDefinition& asset) { asset.Ended(); },
            [](TestDefinition& asset) { asset.Started(); });
    });
    Mark(0, "zero");
    Mark(999, "late");

    Finish(GameRebootUtility::RebootAsync());
    ASSERT_EQ(RebootJournal().size(), 4u);
    EXPECT_EQ(RebootJournal()[0], "zero");
    EXPECT_EQ(RebootJournal()[1], "late");
    // Takes the number after the @: "ended@12" gives 12, and the next check then expects
    // "started@13".
    const int ended = std::stoi(RebootJournal()[2].substr(RebootJournal()[2].find('@') + 1));
    EXPECT_EQ(RebootJournal()[3], "started@" + std::to_string(ended + 1));
    // Takes the asset out of the main database again, which is shared beyond this test.
    Engine::AssetDatabase::Main().Unload(definition);
}

} // namespace
