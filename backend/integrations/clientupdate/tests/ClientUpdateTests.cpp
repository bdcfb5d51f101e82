/*
 * Checks the client update feature in two fixtures. The first builds a window manager, a window
 * prefab and a ClientUpdateManager in a test game, sets the running, required and recommended
 * versions, starts Load and steps frames to see whether the update window opens and when loading
 * ends. The versions have to be set before Load, and the load task is kept because it stays
 * pending while the window waits for an answer. The second fixture needs no window: it feeds JSON
 * text through the remote data service and reads the rule's versions back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/integrations/clientupdate/ClientUpdateManager.h"
#include "backend/integrations/clientupdate/ClientUpdateRule.h"
#include "backend/integrations/clientupdate/ClientUpdateTypes.h"
#include "backend/integrations/clientupdate/ClientUpdateWindowController.h"
#include "backend/integrations/clientupdate/UpdateButtonControllers.h"
#include "backend/remotedata/RemoteDataLocalOverrides.h"
#include "backend/remotedata/UniversalDataParser.h"
#include "backend/testing/RemoteDataFixture.h"
#include "core/testing/GameTestSupport.h"
#include "integrations/links/AExternalLink.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/GameObject.h"
#include "ui/testing/PlainToggle.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace ClientUpdateTests
{

using namespace Vesk::ClientUpdate;
using Vesk::Core::Versions::Version;

// Counts the times the store page was opened.
class CountingStoreLink final : public Vesk::ExternalLinks::AExternalLink
{
public:
    int Opened = 0;
    void Open() override { ++Opened; }
};

using RecordingToggle = Vesk::UI::Testing::PlainToggle;

// A game with one window definition, wired by hand instead of from authored assets. Tests set the
// versions, call Load themselves and press the window's buttons directly.
class ClientUpdateTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        // The base fixture and the game come first, because the objects created below are scene
        // objects of that game.
        GameTests::GameFixture::SetUp();
        CreateGame();
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        // The window manager has to finish loading within the call, as no frame is stepped here.
        // If the assertion fails, SetUp ends and the test body is not run.
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        popup->SetUniqueID("ClientUpdate");
        // The filler captures nothing and wires the controller from the root it is handed. The
        // buttons and the toggle are children of that root, so they belong to the window instance.
        popup->SetPrefab(Engine::Prefab::FromFiller("ClientUpdate", [](const Engine::Ptr<Engine::GameObject>& root) {
            auto controller = root->AddComponent<ClientUpdateWindowController>();
            controller->m_IgnoreButton =
                Engine::GameObject::Create("Ignore", root->transform())->AddComponent<Engine::Button>();
            controller->m_UpdateButton =
                Engine::GameObject::Create("Update", root->transform())->AddComponent<Engine::Button>();
            controller->m_UpdateRequiredToggle =
                Engine::GameObject::Create("Required", root->transform())->AddComponent<RecordingToggle>();
        }));
        // The manager is only assembled here. Load is left to each test, so that the versions can
        // still be changed before they are compared.
        manager = Engine::GameObject::Create("ClientUpdate")->AddComponent<ClientUpdateManager>();
        manager->m_GameVersion = Engine::MakeObject<Vesk::Core::Versions::GameVersion>();
        manager->m_ClientUpdateRules = Engine::MakeObject<ClientUpdateRule>();
        manager->m_StoreLink = store;
        manager->m_PopupWindow = popup;
    }
    void TearDown() override
    {
        // The references to the scene components are dropped before the base takes the game down,
        // so the fixture does not hold them past that point.
        manager.reset();
        windows.reset();
        GameTests::GameFixture::TearDown();
    }

    // Writes straight into the manager's version object and rule, so it works only after SetUp has
    // created both. The order is running, required, recommended.
    void SetVersions(Version running, Version required, Version recommended)
    {
        manager->m_GameVersion->SetVersion(running);
        manager->m_ClientUpdateRules->m_RequiredVersion = required;
        manager->m_ClientUpdateRules->m_RecommendedVersion = recommended;
    }
    // Answers the controller of the last window in the open list, or null when none is open. The
    // tests use null for "no window" and compare the pointer to see that the same window is still
    // there.
    Engine::Ptr<ClientUpdateWindowController> OpenWindow() const
    {
        if (windows->OpenWindows().empty())
            return nullptr;
        return windows->OpenWindows().back()->Instance()->GetComponent<ClientUpdateWindowController>();
    }

    Engine::Ptr<Vesk::View::WindowManager> windows;
    // The definition and the store link exist as soon as the fixture is constructed, so SetUp can
    // hand them on. The window manager and the update manager need a scene and are therefore
    // created in SetUp.
    Engine::Ptr<Vesk::View::WindowDefinition> popup = Engine::MakeObject<Vesk::View::WindowDefinition>();
    Engine::Ptr<CountingStoreLink> store = Engine::MakeObject<CountingStoreLink>();
    Engine::Ptr<ClientUpdateManager> manager;
};

TEST_F(ClientUpdateTest, BelowTheRecommendedVersionTheWindowOpensAndIgnoringItFinishesLoading)
{
    SetVersions(Version(1, 2, 0, 0), Version(1, 2, 0, 0), Version(1, 3, 0, 0));
    Engine::Task<> load = manager->Load(nullptr);
    Step(3);
    const auto window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->UpdateRequired());
    EXPECT_FALSE(window->m_UpdateRequiredToggle->State());
    // An open window holds the load back even when the update is optional. Pressing Ignore below
    // is what lets it finish.
    EXPECT_FALSE(load.IsCompleted());
    window->m_IgnoreButton->Press();
    Step(30);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(manager->LoadingCompleted());
    // The whole list is compared, so a second warning would fail the test too. The version 1, 3,
    // 0, 0 is written as 1.3.000 in the log.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[Client Version Update] Recommended: 1.3.000"});
}

TEST_F(ClientUpdateTest, BelowTheRequiredVersionTheStoreOpensTheWindowStaysAndLoadingWaits)
{
    SetVersions(Version(1, 1, 9, 9), Version(1, 2, 0, 0), Version(1, 2, 0, 0));
    Engine::Task<> load = manager->Load(nullptr);
    Step(3);
    const auto window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->UpdateRequired());
    EXPECT_TRUE(window->m_UpdateRequiredToggle->State());
    window->m_UpdateButton->Press();
    // Four times the 30 frames in which the ignored window lets loading finish, so a window that
    // closed late or a load that completed late would be noticed.
    Step(120);
    EXPECT_EQ(store->Opened, 1);
    // Comparing with the pointer taken before the press shows that the window was neither closed
    // nor replaced by a new one.
    EXPECT_EQ(OpenWindow(), window) << "a required update keeps the window";
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(manager->LoadingCompleted());
}

TEST_F(ClientUpdateTest, VersionsCompareByTheirNumberedPartsAndEqualIsNotBelow)
{
    // As text "1.10" would sort before "1.9", but as numbers 10 is above 9, so the required
    // version is met. The recommended version equals the running one, which must not count as
    // below.
    SetVersions(Version(1, 10, 0, 0), Version(1, 9, 0, 0), Version(1, 10, 0, 0));
    Engine::Task<> load = manager->Load(nullptr);
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_EQ(store->Opened, 0);
}

TEST_F(ClientUpdateTest, TheRadialButtonClampsItsFillAndTheConditionWaitsForTheService)
{
    auto button = Engine::GameObject::Create("UpdateButton")->AddComponent<RadialUpdateButtonController>();
    button->m_FillImage = Engine::GameObject::Create("Fill")->AddComponent<Engine::Image>();
    // Progress above one gives a full image and progress below zero an empty one, while 0.4 passes
    // through unchanged.
    for (const auto& [progress, fill] : std::vector<std::pair<float, float>>{{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}})
    {
        button->UpdateDownloadProgress(progress);
        EXPECT_FLOAT_EQ(button->m_FillImage->fillAmount(), fill) << progress;
    }

    // The same condition object is asked before and after Load, so its second answer shows that it
    // copes with the service appearing later.
    UpdateInProgressCondition condition;
    EXPECT_FALSE(condition.Evaluate()) << "before the client update service";
    // The single warning comes from the condition. The three progress updates above, out of range
    // or not, must have logged none.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 1u);
    // Three equal versions open no window, so the load can complete within one frame.
    SetVersions(Version(1, 0, 0, 0), Version(1, 0, 0, 0), Version(1, 0, 0, 0));
    Engine::Task<> load = manager->Load(nullptr);
    Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_FALSE(condition.Evaluate());
    EXPECT_FALSE(manager->IsUpdateInProgress());
}

// The rule listed by a remote data parser, overwritten by what the remote data service imports at start.
class ClientUpdateRuleRemoteTest : public Vesk::RemoteData::Testing::RemoteDataFixture
{
protected:
    void SetUp() override
    {
        RemoteDataFixture::SetUp();
        RegisterClientUpdateTypes(Engine::TypeRegistry::Global());
        rule->m_RequiredVersion = Version(1, 2, 0, 0);
        rule->m_RecommendedVersion = Version(1, 3, 0, 0);
        auto universal = Engine::MakeObject<Vesk::RemoteData::UniversalDataParser>();
        universal->m_UniqueID = "Universal";
        // The key "ClientUpdate" ties the rule to the entry of the same name in Import. With
        // different keys the text would not reach the rule.
        universal->m_Definitions = {{"ClientUpdate", rule}};
        parsers->SetDefinitions({holder, universal});
    }

    // Passes the text in as a local override, so no provider has to be scripted, and runs a whole
    // load of the service. It returns void because the ASSERT macros leave a function without a
    // value.
    void Import(const std::string& text)
    {
        auto manager = CreateManager();
        manager->m_LocalOverrides = Engine::MakeObject<Vesk::RemoteData::RemoteDataLocalOverrides>();
        manager->m_LocalOverrides->m_DataEntries = {{"ClientUpdate", text}};
        Engine::Task<> load = manager->Load(nullptr);
        ASSERT_TRUE(StepUntilDone(load));
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        Engine::DestroyImmediate(manager->gameObject().get()); // the next import starts a service of its own
    }

    Engine::Ptr<ClientUpdateRule> rule = Engine::MakeObject<ClientUpdateRule>();
};

TEST_F(ClientUpdateRuleRemoteTest, RemoteDataOverwritesTheVersionsByTheirText)
{
    Import(R"({"_RequiredVersion": "1.3", "_RecommendedVersion": "1.4.2.10"})");
    EXPECT_EQ(rule->RequiredVersion(), Version(1, 3, 0, 0));
    EXPECT_EQ(rule->RecommendedVersion(), Version(1, 4, 2, 10));
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(ClientUpdateRuleRemoteTest, ATextThatIsNoVersionIsLoggedAndTheVersionKept)
{
    // Each value is a finished piece of JSON, quotes included, and is pasted in as it stands. The
    // cases are a word, an empty part, five parts, a negative part, a number too large for 32
    // bits, a bare number and an object.
    for (const char* value :
         {R"("soon")", R"("1..2")", R"("1.2.3.4.5")", R"("1.-2")", R"("99999999999")", "13", R"({"_Major": 2})"})
    {
        SCOPED_TRACE(value);
        // Without clearing, errors of earlier rounds would add up and the count of one below would
        // hold for the first value only.
        log().Clear();
        Import(std::string(R"({"_RequiredVersion": )") + value + R"(, "_RecommendedVersion": "1.5"})");
        EXPECT_EQ(rule->RequiredVersion(), Version(1, 2, 0, 0));
        EXPECT_EQ(rule->RecommendedVersion(), Version(1, 5, 0, 0)) << "the rest of the text is read";
        const auto errors = log().Messages(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("_RequiredVersion"), std::string::npos) << errors[0];
        // Puts the recommended version back, so that 1.5 in the next round can only come from that
        // round's import.
        rule->m_RecommendedVersion = Version(1, 3, 0, 0);
    }
}

} // namespace ClientUpdateTests
