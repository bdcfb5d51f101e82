/*
 * Runs the support button and its manager, the offline user ID provider, the unlockable toggle and
 * the restore task on objects built in code. The fixture brings the data containers and clears the
 * global SDK instance after each test. Components that need references before they start are added
 * to an inactive object, which is switched on once they are set. Results are read from the service
 * lookup, the recorded SDK calls, the log and the toggle states.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "integrations/links/AExternalLink.h"
#include "meta/support/HelpshiftButton.h"
#include "meta/support/HelpshiftManager.h"
#include "meta/support/OfflineQuarnUserIDProvider.h"
#include "meta/support/TryToApplyPurchasesTask.h"
#include "meta/support/UnlockableToggle.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedHelpshiftSdk.h"
#include "platform/ui/Button.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/testing/IAPTestDoubles.h"
#include "progression/unlockables/BaseUnlocker.h"
#include "ui/statecontrols/toggles/ToggleItems.h"

namespace Cogfront::SupportTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// Counts the openings and opens nothing, so a test can tell the fallback link from the SDK
// conversation.
class CountingLink final : public Vesk::ExternalLinks::AExternalLink
{
public:
    void Open() override { ++Opened; }
    int Opened = 0;
};

class SupportTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    // The SDK instance is global: without the reset, the scripted one of the last case would still
    // be set when the next test starts.
    void TearDown() override
    {
        Engine::HelpshiftSdk::SetInstance(nullptr);
        DataContainerFixture::TearDown();
    }
};

TEST_F(SupportTest, TheSupportButtonOpensTheConversationOrTheFallbackLinkAndAFailingSdkNeverBlocksStartUp)
{
    struct Case
    {
        const char* name;
        bool withSdk;
        // The SDK call that throws; empty lets all of them succeed.
        const char* failingCall;
        // The expected calls in order, the throwing one included: when the listener call throws,
        // the list holds the install and that call, and nothing after it.
        std::vector<std::string> calls;
        int linkOpened;
        // Null skips the log check.
        const char* logged;
    };
    // The link count is 1 in each case where the installation did not finish, and 0 only for the
    // installed one, whose last call shows the conversation.
    const Case cases[] = {
        {"no SDK", false, "", {}, 1, nullptr},
        {"installed",
         true,
         "",
         {"Install app-1 support.example", "AttachDefaultEventsListener", "AttachDefaultProactiveConfigCollector",
          "ShowConversation"},
         0,
         "Helpshift installed! appId:app-1"},
        {"install throws",
         true,
         "Install",
         {"Install app-1 support.example"},
         1,
         "Error initializing HelpshiftSdk: install refused"},
        {"listener throws",
         true,
         "AttachDefaultEventsListener",
         {"Install app-1 support.example", "AttachDefaultEventsListener"},
         1,
         "Error initializing HelpshiftSdk: install refused"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a message of an earlier case cannot satisfy this one's
        // check.
        log().Clear();
        // Made even for the case without an SDK, where it is not installed and its call list must
        // stay empty.
        auto sdk = std::make_shared<Engine::ScriptedHelpshiftSdk>();
        sdk->FailingCall = c.failingCall;
        Engine::HelpshiftSdk::SetInstance(c.withSdk ? sdk : nullptr);
        auto link = Engine::MakeObject<CountingLink>();
        auto object = Engine::GameObject::Create("Support");
        auto support = object->AddComponent<HelpshiftManager>();
        support->SetAppId("app-1");
        support->SetDomainName("support.example");
        support->SetExternalLinkDefinition(link);
        // Loading succeeds in the throwing cases too: the error ends up in the log and not in the
        // returned task.
        EXPECT_TRUE(support->Load(nullptr).IsCompletedSuccessfully());
        EXPECT_EQ(AGame::Service<HelpshiftManager>(), support);
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(log().Contains(c.logged)) << c.logged;
        }

        auto buttonObject = Engine::GameObject::Create("SupportButton");
        // Inactive until the button is set, so that the component finds it on activation.
        buttonObject->SetActive(false);
        auto button = buttonObject->AddComponent<Engine::Button>();
        buttonObject->AddComponent<HelpshiftButton>()->SetButton(button);
        buttonObject->SetActive(true);
        button->Press();
        EXPECT_EQ(sdk->Calls, c.calls);
        EXPECT_EQ(link->Opened, c.linkOpened);
        // Both objects go before the next case, which makes its own manager and expects that one
        // as the service.
        Engine::DestroyImmediate(buttonObject);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(SupportTest, TheOfflineUserIdIsAVersionFourUuidStoredOnceAndAWhiteSpaceOneIsReplaced)
{
    using Entities::UserIdentification::OfflineQuarnUserIDProvider;
    using StringVariable = OfflineQuarnUserIDProvider::StringVariable;
    // Starts a provider over a newly made variable and returns it as the registered service. A
    // preset is stored before the provider wakes; an empty one leaves whatever the container
    // already holds.
    const auto start = [this](const std::string& preset = "") {
        auto variable = MakeVariable<StringVariable>(MakeDefinition("user"), "userID");
        variable->SetAutoSave(true);
        if (!preset.empty())
            variable->SetValue(preset);
        auto object = Engine::GameObject::Create("UserID");
        object->SetActive(false);
        object->AddComponent<OfflineQuarnUserIDProvider>()->SetUserIDVariable(variable);
        object->SetActive(true);
        return AGame::Service<IQuarnUserIDProvider>();
    };
    const auto first = start();
    ASSERT_NE(first, nullptr);
    const std::string id = first->GetQuarnUserID();
    // Groups of 8, 4, 4, 4 and 12 hexadecimal digits. The third starts with the version, 4, and
    // the fourth with 8, 9, a or b, which carry the variant bits.
    EXPECT_TRUE(
        std::regex_match(id, std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")))
        << id;
    EXPECT_NE(OfflineQuarnUserIDProvider::GenerateNewUserID(), id);
    EXPECT_EQ(first->GetQuarnUserID(), id) << "a generated id is not stored";

    NextRun();
    // No preset here, so the same ID can only come from the saved data.
    EXPECT_EQ(start()->GetQuarnUserID(), id);

    NextRun();
    const std::string replaced = start(" \t ")->GetQuarnUserID();
    // 32 digits and 4 hyphens. The three white-space characters count as no ID, so a new one takes
    // their place.
    EXPECT_EQ(replaced.size(), 36u);
    EXPECT_NE(replaced, id);
}

class SwitchRequirement final : public Vesk::Unlockables::ABoolRequirement
{
public:
    bool GetValue() override { return Value; }
    // The value is set before the signal goes out, because listeners read it back through
    // GetValue.
    void Set(bool value)
    {
        Value = value;
        DispatchStateChanged();
    }
    bool Value = false;
};

TEST_F(SupportTest, AnUnlockableToggleFollowsItsUnlockerOnlyWhileShown)
{
    auto requirement = Engine::MakeObject<SwitchRequirement>();
    auto object = Engine::GameObject::Create("Unlockable");
    object->SetActive(false);
    auto shown = object->AddComponent<Vesk::StateControls::Toggle::ToggleItems>();
    auto toggle = object->AddComponent<Entities::Unlockables::UnlockableToggle>();
    toggle->SetUnlockedToggle(shown);
    toggle->Unlocker()->SetRequirements({requirement});
    object->SetActive(true);
    // A locked item is still visible; only its toggle is off.
    EXPECT_TRUE(toggle->IsVisible());
    EXPECT_FALSE(shown->State());
    requirement->Set(true);
    EXPECT_TRUE(shown->State()) << "switched on at once";

    object->SetActive(false);
    // Hiding the object shuts the unlocker down, so the change to false below does not reach the
    // toggle, which stays on until the object is shown again and the requirement is read anew.
    EXPECT_FALSE(toggle->Unlocker()->IsInitialized());
    requirement->Set(false);
    EXPECT_TRUE(shown->State()) << "not updated while hidden";
    object->SetActive(true);
    EXPECT_FALSE(shown->State());
}

TEST_F(SupportTest, TheRestoreTaskAsksForARestoreAndCompletesAtOnce)
{
    Entities::TaskQueue::TryToApplyPurchasesTask task;
    EXPECT_TRUE(task.Execute(Engine::CancellationToken()).IsCompletedSuccessfully()) << "no purchase service";

    // The purchase service before its store is reached: a restore request is logged and goes no further.
    auto purchasing = Engine::GameObject::Create("Purchasing")->AddComponent<Vesk::Purchasing::IAPManager>();
    // The task completes with or without a service, so the logged warning is what proves that it
    // asked for a restore.
    auto logger = std::make_shared<Vesk::Purchasing::Testing::RecordingLogger>();
    purchasing->RegisterLogger(logger);
    AGame::RegisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
    EXPECT_TRUE(task.Execute(Engine::CancellationToken()).IsCompletedSuccessfully());
    EXPECT_TRUE(logger->Has("Warning: RestoreTransactions - Purchasing is not initialized!"));
}

} // namespace
} // namespace Cogfront::SupportTests
