/*
 * Tests when the Firebase core manager registers as a service and how the web definition builds
 * its script links. In the manager's tests a scripted SDK gives the dependency check's answer; the
 * test steps frames and then looks at the load task, the status, the errors and the registry. The
 * web test uses no SDK answer: it reads a definition from JSON text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "integrations/platform/FirebaseWebGLDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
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
        // The current SDK is global, so it is taken out again before the next test sets its own.
        Engine::FirebaseSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }

    std::shared_ptr<Engine::ScriptedFirebaseSdk> sdk = std::make_shared<Engine::ScriptedFirebaseSdk>();
};

TEST_F(FirebaseCoreManagerTest, RegistersWhateverTheDependencyCheckSays)
{
    struct Case
    {
        // What the scripted check answers; a case that throws does not get this far.
        int status;
        bool throws;
        int expected;
        std::vector<std::string> errors;
    };
    // The third case throws with a scripted status of 0 and still ends at 2, with the same error
    // as a plain answer of 2. None of the three stops the load or the registration.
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
        // The value before the load has run; it differs from every expected result, so the later
        // check proves that the load wrote the status.
        EXPECT_EQ(core->DependencyStatus(), 7) << "case " << i;
        Engine::Task<> load = core->Load(nullptr);
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully()) << "case " << i;
        EXPECT_EQ(core->DependencyStatus(), cases[i].expected) << "case " << i;
        EXPECT_EQ(capture.Errors(), cases[i].errors) << "case " << i;
        EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(core)) << "case " << i;
        // The next round creates its own manager, so this one must be gone by then.
        Engine::DestroyImmediate(core->gameObject());
    }
}

TEST_F(FirebaseCoreManagerTest, RegistersOnlyAFrameAfterALateAnswer)
{
    // Holds the answer back until Complete is called.
    sdk->Deferred = true;
    auto core = Engine::GameObject::Create("Firebase")->AddComponent<FirebaseCoreManager>();
    Engine::Task<> load = core->Load(nullptr);
    // Several frames pass to show that waiting alone does not register the service.
    Step(3);
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<FirebaseCoreManager>());
    sdk->Complete();
    // The answer by itself changes nothing yet; the load goes on in the next Step.
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<FirebaseCoreManager>());
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(core));
}

TEST_F(FirebaseCoreManagerTest, TheWebBuildLoadsTheCoreScriptAlwaysAndTheOthersWhenSwitchedOn)
{
    using External::FirebaseExtensions::FirebaseWebGLDefinition;
    Engine::TypeRegistry types;
    // No asset is fetched by path here; the database is only needed to build the context.
    Engine::AssetDatabase database("unused", &types);
    auto definition = Engine::MakeObject<FirebaseWebGLDefinition>();
    Engine::AssetLoadContext context(database, types, "FirebaseWeb.json", definition);
    // The text covers three situations: a core script switched off, an analytics script with
    // blanks around its version, and a remote config entry that is left out.
    context.ReadFieldsOf(*definition, Engine::ParseJson(R"({
        "_ConnectionConfig": {"_APIKey": "key", "_ProjectId": "cogfront", "_MeasurementId": "G-1"},
        "_CoreAppSetup": {"_Enabled": false},
        "_AnalyticsSetup": {"_Enabled": true, "_Version": " 10.2.0 "}})"));
    EXPECT_EQ(context.ErrorCount(), 0);
    EXPECT_EQ(definition->ConnectionConfig().m_APIKey, "key");
    EXPECT_EQ(definition->ConnectionConfig().m_ProjectId, "cogfront");
    EXPECT_EQ(definition->ConnectionConfig().m_MeasurementId, "G-1");
    const std::string base = FirebaseWebGLDefinition::LIBRARY_BASE_LINK;
    // The core script stays enabled although the text says false. Without a version its link falls
    // back to 10.1.0.
    EXPECT_TRUE(definition->CoreAppSetup().Enabled());
    EXPECT_EQ(definition->CoreAppSetup().Link(), base + "10.1.0/firebase-app-compat.js");
    EXPECT_TRUE(definition->AnalyticsSetup().Enabled());
    // The blanks of " 10.2.0 " are trimmed, as they would otherwise end up in the link.
    EXPECT_EQ(definition->AnalyticsSetup().Link(), base + "10.2.0/firebase-analytics-compat.js");
    EXPECT_FALSE(definition->RemoteConfigSetup().Enabled());
    // The link is built even for a script that is switched off.
    EXPECT_EQ(definition->RemoteConfigSetup().Link(), base + "10.1.0/firebase-remote-config-compat.js");
}

} // namespace
} // namespace Vesk::Firebase
