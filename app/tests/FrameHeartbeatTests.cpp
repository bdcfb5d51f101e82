/*
 * Checks that a frame counter installed once goes up by exactly one per frame, both at first and
 * after each of two reboots that replace the running game object. The fixture registers the core
 * module and loads a single scene that creates that object, and it resets the static state around
 * each test.
 */
#include "app/FrameHeartbeat.h"

#include <gtest/gtest.h>

#include "core/CoreModule.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/reboot/GameRebootUtility.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/EngineFixture.h"

namespace FrameHeartbeatTesting
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::Reboot::GameRebootUtility;

class FrameHeartbeatTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        AGame::ResetStaticState();
        Engine::RebootRegistry::Global().Clear();
        Vesk::Core::RegisterCoreModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        Engine::SceneManager::AddToBuildList("Boot", [](Engine::Scene&) {
            Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        });
        // Index 0 is the scene added just above, provided the build list was empty; TearDown
        // clears it for that reason.
        Engine::SceneManager::LoadScene(0);
    }

    void TearDown() override
    {
        Engine::EngineFixture::TearDown();
        Engine::SceneManager::ClearBuildList();
        AGame::ResetStaticState();
        Engine::RebootRegistry::Global().Clear();
    }

    // Steps until the reboot is over (bounded, so a hang fails instead of spinning).
    void Reboot()
    {
        Engine::Task<void> reboot = GameRebootUtility::RebootAsync();
        for (int frame = 0; frame < 30 && !reboot.IsCompleted(); ++frame)
            Step(1);
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
        ASSERT_TRUE(reboot.IsCompletedSuccessfully());
    }

    // The heartbeat's count over `frames` more frames.
    int FramesCounted(const Engine::Ptr<Cogfront::FrameHeartbeat>& heartbeat, int frames)
    {
        int before = heartbeat->Frames();
        Step(frames);
        return heartbeat->Frames() - before;
    }
};

TEST_F(FrameHeartbeatTest, BeatsOncePerFrameBeforeAndAfterEachSoftReboot)
{
    auto heartbeat = Cogfront::FrameHeartbeat::InstallOnEveryRoot();
    Step(2);
    EXPECT_EQ(FramesCounted(heartbeat, 5), 5);
    for (int reboot = 1; reboot <= 2; ++reboot)
    {
        SCOPED_TRACE(reboot);
        Engine::Ptr<AGame> oldRoot = AGame::Instance();
        Reboot();
        // Without this check, a reboot that kept the old root would pass the count below without
        // testing anything.
        ASSERT_NE(AGame::Instance(), oldRoot);
        Step(2);
        // Ten would mean two beats a frame, and zero a heartbeat that did not carry over to the
        // new root.
        EXPECT_EQ(FramesCounted(heartbeat, 5), 5);
    }
}

} // namespace FrameHeartbeatTesting
