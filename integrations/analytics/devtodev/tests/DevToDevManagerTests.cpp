/*
 * Checks the manager's loading against a scripted SDK that can report its start at once, later or
 * never. The fixture installs that SDK as the current one, and the tests read back the app ids,
 * configurations and user ids it recorded. Frames advance only through Step, so a load that is
 * waiting stays pending until the test steps it. The cases cover bad configs, a late start, a
 * start that times out and a config read from JSON.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "core/version/GameVersion.h"
#include "integrations/analytics/devtodev/DevToDevManager.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedDevToDevSdk.h"

namespace Vesk::Analytics
{
namespace
{

using Core::GlobalManager::AGame;
using Engine::ScriptedDevToDevSdk;

// Registered late by a test, so that the moment the id reaches the SDK can be observed.
class FixedUserIdProvider final : public Engine::Object, public Cogfront::IQuarnUserIDProvider
{
public:
    std::string GetQuarnUserID() override { return "player-7"; }
};

class DevToDevManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame()->SetGameVersion(
            Engine::MakeObject<Core::Versions::GameVersion>(Core::Versions::Version(1, 4, 7, 0)));
        Engine::DevToDevSdk::SetCurrent(sdk);
        manager = Engine::GameObject::Create("DevToDev")->AddComponent<DevToDevManager>();
    }
    void TearDown() override
    {
        // The current SDK is global state, so it is cleared here to keep this test's double from
        // reaching the next test.
        Engine::DevToDevSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    void Configure(const std::string& androidId)
    {
        auto config = Engine::MakeObject<DevToDevConfig>();
        // The iOS and WebGL ids differ from the Android one, so sending the wrong id would show up
        // in AppIds.
        config->SetAppIDs(androidId, "ios", "web");
        manager->SetConfig(config);
    }

    std::shared_ptr<ScriptedDevToDevSdk> sdk = std::make_shared<ScriptedDevToDevSdk>();
    Engine::Ptr<DevToDevManager> manager;
};

TEST_F(DevToDevManagerTest, ABadConfigurationLogsOnceStartsNothingAndStillRegisters)
{
    struct Case
    {
        std::optional<std::string> androidId; // none: no config
        std::string error;
    };
    // The case without a config has to come first: all cases share one manager, and a config set
    // by Configure stays set for the cases after it.
    const std::vector<Case> cases{{std::nullopt, "DevToDevConfig is not set!"},
                                  {"", "DevToDev App id is invalid!"},
                                  {"   ", "DevToDev App id is invalid!"}};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // A new capture for each case, so the exact comparison below sees the errors of one load
        // only.
        Engine::LogCapture capture;
        if (cases[i].androidId)
            Configure(*cases[i].androidId);
        // The load is complete without a single Step, because both error paths return before the
        // first wait.
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully()) << "case " << i;
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{cases[i].error}) << "case " << i;
        EXPECT_TRUE(sdk->AppIds.empty()) << "case " << i;
        EXPECT_TRUE(AGame::IsServiceRegisteredWith(manager)) << "case " << i;
    }
}

TEST_F(DevToDevManagerTest, StartsWithTheAndroidIdAndTheGameVersionThenSendsTheUserIdOnceKnown)
{
    Configure("android-id");
    sdk->Answers = ScriptedDevToDevSdk::Answer::Later;
    Engine::Task<> load = manager->Load(nullptr);
    // Three frames pass with no report, so the load must still be waiting although Initialize has
    // already been called.
    Step(3);
    EXPECT_FALSE(load.IsCompleted());
    ASSERT_EQ(sdk->AppIds, std::vector<std::string>{"android-id"});
    const Engine::DevToDevAnalyticsConfiguration& configuration = sdk->Configurations.at(0);
    EXPECT_EQ(configuration.LogLevel, Engine::DevToDevLogLevel::No);
    EXPECT_EQ(configuration.CurrentLevel, 1);
    EXPECT_EQ(configuration.ApplicationVersion, "1.4.007");
    EXPECT_TRUE(configuration.TrackingAvailability);

    sdk->Complete();
    // Complete only sets the flag; the waiting routine sees it on the next frame.
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(AGame::IsServiceRegisteredWith(manager));
    // The load has finished but no provider is registered yet, so no id was sent. The registration
    // below triggers the stored callback at once, without another frame.
    EXPECT_TRUE(sdk->UserIds.empty());
    AGame::RegisterService<Cogfront::IQuarnUserIDProvider>(Engine::MakeObject<FixedUserIdProvider>());
    EXPECT_EQ(sdk->UserIds, std::vector<std::string>{"player-7"});
}

TEST_F(DevToDevManagerTest, AStartThatNeverReportsHoldsTheLoadingOnlyForTheTimeout)
{
    Configure("android-id");
    sdk->Answers = ScriptedDevToDevSdk::Answer::Never;
    manager->SetStartTimeoutSeconds(2.0);
    Engine::LogCapture capture;
    Engine::Task<> load = manager->Load(nullptr);
    // 64 frames must fall short of the 2 s timeout and the 130 frames reached below must pass it,
    // which holds for a frame time between roughly 0.016 and 0.031 s. Changing the fixture's frame
    // time means changing these counts.
    Step(64);
    EXPECT_FALSE(load.IsCompleted());
    Step(66);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"DevToDev did not report its start within 2 s; loading goes on"});
    EXPECT_TRUE(AGame::IsServiceRegisteredWith(manager));
}

TEST_F(DevToDevManagerTest, StartsWithTheAuthoredConfiguration)
{
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused", &types);
    auto config = Engine::MakeObject<DevToDevConfig>();
    {
        Engine::AssetLoadContext context(database, types, "analytics/DevToDev.json", config);
        context.ReadFieldsOf(*config, Engine::ParseJson(R"({"_AndroidAppID": "android-id", "_IOSAppID": "ios-id",
                                                            "_WebGLAppID": "web-id"})"));
        EXPECT_EQ(context.ErrorCount(), 0);
    }
    // The config has to be in the database before the manager's fields are read, because "_Config"
    // is resolved by path there. The reference leaves out the ".json" ending.
    ASSERT_TRUE(database.Add(config, "analytics/DevToDev.json"));
    {
        Engine::AssetLoadContext context(database, types, "Analytics.json", nullptr);
        context.ReadFieldsOf(*manager, Engine::ParseJson(R"({"_Config": {"$ref": "analytics/DevToDev"}})"));
        EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
    }
    EXPECT_EQ(manager->Config(), config);
    EXPECT_EQ(config->IOSAppID(), "ios-id");
    EXPECT_EQ(config->WebGLAppID(), "web-id");
    // The double's default answer reports the start during Initialize, so the load ends without
    // waiting for a frame.
    EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(sdk->AppIds, std::vector<std::string>{"android-id"});
}

} // namespace
} // namespace Vesk::Analytics
