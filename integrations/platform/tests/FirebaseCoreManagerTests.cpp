#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedFirebaseSdk.h"

namespace Vesk::Firebase
{
namespace
{

class FirebaseCoreManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::FirebaseSdk::SetCurrent(sdk);
    }
    void TearDown() override
    {
        Engine::FirebaseSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }

    std::shared_ptr<Engine::ScriptedFirebaseSdk> sdk = std::make_shared<Engine::ScriptedFirebaseSdk>();
};

TEST_F(FirebaseCoreManagerTest, RegistersWhateverTheDependencyCheckSays)
{
    struct Case
    {
        int status;
        bool throws;
        int expected;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {0, false, 0, {}},
        {2, false, 2, {"[FirebaseCore] Could not resolve all Firebase dependencies: 2"}},
        {0, true, 2, {"[FirebaseCore] Could not resolve all Firebase dependencies: 2"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        Engine::LogCapture capture;
        sdk->Status = cases[i].status;
        sdk->CheckThrows = cases[i].throws;
        auto core = Engine::GameObject::Create("Firebase")->AddComponent<FirebaseCoreManager>();
        EXPECT_EQ(core->DependencyStatus(), 7) << "case " << i;
        Engine::Task<> load = core->Load(nullptr);
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully()) << "case " << i;
        EXPECT_EQ(core->DependencyStatus(), cases[i].expected) << "case " << i;
        EXPECT_EQ(capture.Errors(), cases[i].errors) << "case " << i;
        EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(core)) << "case " << i;
        Engine::DestroyImmediate(core->gameObject());
    }
}

TEST_F(FirebaseCoreManagerTest, RegistersOnlyAFrameAfterALateAnswer)
{
    sdk->Deferred = true;
    auto core = Engine::GameObject::Create("Firebase")->AddComponent<FirebaseCoreManager>();
    Engine::Task<> load = core->Load(nullptr);
    Step(3);
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<FirebaseCoreManager>());
    sdk->Complete();
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<FirebaseCoreManager>());
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(core));
}

} // namespace
} // namespace Vesk::Firebase
