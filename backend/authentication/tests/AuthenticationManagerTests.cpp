#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/authentication/AuthenticationManager.h"
#include "backend/authentication/AuthenticationNotificationWindowController.h"
#include "backend/authentication/MigrationWindowController.h"
#include "backend/authentication/tests/AuthenticationTestSupport.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/testing/GameTestSupport.h"
#include "data/variables/StringVariable.h"
#include "platform/assets/Prefab.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace AuthenticationManagerTests
{

using AuthenticationTests::AnsweringPlayGamesSdk;
using Engine::GameServices::AuthenticationErrorCodes;
using Engine::GameServices::PlayerNotification;
using Engine::Testing::ScriptedAuthenticationService;
using Vesk::GameServices::Authentication::AuthenticationManager;
using Vesk::GameServices::Authentication::AuthenticationNotificationWindowController;
using Vesk::GameServices::Authentication::MigrationWindowController;
using Call = ScriptedAuthenticationService::Call;
using Outcome = ScriptedAuthenticationService::Outcome;

constexpr const char* Header = "[Vesk.GameServices.Authentication.AuthenticationManager] ";

// The game's own kind of manager: the log lines still name the framework's class.
class GameAuthenticationManager final : public AuthenticationManager
{
};

ScriptedAuthenticationService::Script Failing(Outcome outcome, int code)
{
    ScriptedAuthenticationService::Script script;
    script.outcome = outcome;
    script.errorCode = code;
    return script;
}

PlayerNotification Notice(const std::string& id, const std::string& createdAt)
{
    PlayerNotification notification;
    notification.Id = id;
    notification.CaseId = "case-" + id;
    notification.Message = "message " + id;
    notification.PlayerId = "player00000001";
    notification.CreatedAt = createdAt;
    return notification;
}

class AuthenticationManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        service = std::make_shared<ScriptedAuthenticationService>();
        Engine::GameServices::AuthenticationService::SetCurrent(service);
        Engine::PlayGamesSdk::SetCurrent(platform);
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        auto panel = Engine::GameObject::Create("Loader");
        panel->SetActive(false);
        hider = panel->AddComponent<Vesk::Loader::LoaderDisplayHider>();
        hider->SetRootCanvasGroup(panel->AddComponent<Engine::CanvasGroup>());
        panel->SetActive(true);
        Step();
        manager = MakeManager<AuthenticationManager>();
    }
    void TearDown() override
    {
        manager.reset();
        hider.reset();
        windows.reset();
        Engine::PlayGamesSdk::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        GameTests::GameFixture::TearDown();
    }

    template <class M> Engine::Ptr<M> MakeManager()
    {
        auto made = Engine::GameObject::Create("Authentication")->AddComponent<M>();
        made->m_PlayerIdVariable = playerId;
        made->m_PlayerNameVariable = playerName;
        made->m_NotificationWindow = notificationWindow;
        made->m_AccountResolutionWindow = resolutionWindow;
        EXPECT_TRUE(made->Load(nullptr).IsCompletedSuccessfully());
        return made;
    }

    template <class T> T Finish(Engine::Task<T> task)
    {
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i)
            Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // The controller of the window on top, of type C, or null.
    template <class C> Engine::Ptr<C> TopWindow() const
    {
        if (windows->OpenWindows().empty())
            return nullptr;
        return windows->OpenWindows().back()->Instance()->GetComponent<C>();
    }

    static Engine::Ptr<Vesk::View::WindowDefinition> Definition(const std::string& id, Engine::Prefab::Filler filler)
    {
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID(id);
        definition->SetPrefab(Engine::Prefab::FromFiller(id, std::move(filler)));
        return definition;
    }

    std::shared_ptr<ScriptedAuthenticationService> service;
    std::shared_ptr<AnsweringPlayGamesSdk> platform = std::make_shared<AnsweringPlayGamesSdk>();
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::Loader::LoaderDisplayHider> hider;
    Engine::Ptr<Vesk::DataStructures::Variables::StringVariable> playerId =
        Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::StringVariable> playerName =
        Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    Engine::Ptr<Vesk::View::WindowDefinition> notificationWindow =
        Definition("Notification", [](const Engine::Ptr<Engine::GameObject>& root) {
            auto controller = root->AddComponent<AuthenticationNotificationWindowController>();
            controller->m_MessageText =
                Engine::GameObject::Create("Message", root->transform())->AddComponent<Engine::Text>();
        });
    Engine::Ptr<Vesk::View::WindowDefinition> resolutionWindow =
        Definition("Resolution", [](const Engine::Ptr<Engine::GameObject>& root) {
            auto controller = root->AddComponent<MigrationWindowController>();
            controller->m_CancelButton =
                Engine::GameObject::Create("Cancel", root->transform())->AddComponent<Engine::Button>();
        });
    Engine::Ptr<AuthenticationManager> manager;
};

TEST_F(AuthenticationManagerTest, NamesSplitAtTheLastHashAndFallBackOnTheId)
{
    const std::vector<std::tuple<std::optional<std::string>, std::string, std::string>> cases = {
        {"Bob#1234", "Bob", "#1234"}, {"A#B#7", "A#B", "#7"}, {"Bob", "Bob", ""}, {"", "", ""}, {std::nullopt, "", ""}};
    for (const auto& [full, name, suffix] : cases)
        EXPECT_EQ(AuthenticationManager::SplitNameAndSuffix(full), std::make_pair(name, suffix))
            << full.value_or("null");

    EXPECT_EQ(manager->FallBackUserName(), "Player_Undefined");
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_EQ(manager->PlayerId(), "player00000001");
    EXPECT_EQ(manager->PlayerName(), "Player_player");
    EXPECT_EQ(manager->PlayerNameSuffix(), "");
    // A short id gives what it has.
    service->SignOut(true);
    service->backend->nextPlayerId = "abc";
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_EQ(manager->FallBackUserName(), "Player_abc");
}

TEST_F(AuthenticationManagerTest, ChangingTheNameKeepsTheRequestedNameInTheVariableAndSignalsTheStoredOne)
{
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    service->backend->nextNameSuffix = 5521;
    std::vector<std::string> signalled;
    manager->NameChangedSignal().AddListener(
        Engine::Signal<std::string>::Callback([&signalled](std::string name) { signalled.push_back(name); }));
    const auto changed = Finish(manager->ChangePlayerName("Anna"));
    EXPECT_TRUE(changed.Sucessfull());
    EXPECT_EQ(changed.Value(), "Anna#5521");
    EXPECT_EQ(playerName->GetValue(), "Anna");
    EXPECT_EQ(signalled, std::vector<std::string>{"Anna#5521"});
    EXPECT_EQ(manager->PlayerName(), "Anna");
    EXPECT_EQ(manager->PlayerNameSuffix(), "#5521");

    const auto refused = Finish(manager->ChangePlayerName(""));
    EXPECT_FALSE(refused.Sucessfull());
    EXPECT_EQ(refused.ErrorCode(), AuthenticationErrorCodes::InvalidParameters);
    EXPECT_TRUE(log().ContainsFragment(std::string(Header) + "Error while trying to change username to ''"));
}

TEST_F(AuthenticationManagerTest, EachFailureLogsTheMessageOfItsRowInTheLinkAndSignInColumns)
{
    struct Row
    {
        Outcome outcome;
        int code;
        std::string link;
        std::string signIn;
    };
    const std::string unexpected = "API call failed due to unexpected error code 77, Message: request failed";
    const std::vector<Row> rows = {
        {Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::AccountAlreadyLinked,
         "This user is already linked with another account. Opening Resolution Window",
         std::string(Header) + "API call failed due to unexpected error code 10001, Message: request failed"},
        {Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::InvalidParameters,
         "Parameter is empty or invalid.", std::string(Header) + "Parameter is empty or invalid."},
        {Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::InvalidUserState,
         "Player is not authorized to perform this operation.",
         std::string(Header) + "Player is not authorized to perform this operation."},
        {Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::AccountLinkLimitExceeded,
         "Player has already reached the limit of links for this provider type.",
         std::string(Header) + "API call failed due to unexpected error code 10003, Message: request failed"},
        {Outcome::FailWithCode, 1, "API call failed due to network error",
         std::string(Header) + "API call failed due to network error"},
        {Outcome::FailWithCode, 51, "Access token is invalid/expired",
         std::string(Header) + "Access token is invalid/expired"},
        {Outcome::FailWithCode, 77, unexpected, std::string(Header) + unexpected},
        {Outcome::ThrowOther, 0, "API call failed due to unexpected error Message: request failed",
         std::string(Header) + "API call failed due to unexpected error Message: request failed"},
    };
    manager.reset();
    const auto subclassed = MakeManager<GameAuthenticationManager>();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.link);
        service->scripts[Call::LinkWithGooglePlayGames] = Failing(row.outcome, row.code);
        service->scripts[Call::SignInWithGooglePlayGames] = Failing(row.outcome, row.code);
        log().Clear();
        EXPECT_FALSE(Finish(subclassed->LinkPlatform({})).Sucessfull());
        EXPECT_TRUE(log().ContainsFragment(row.link));
        log().Clear();
        EXPECT_FALSE(Finish(subclassed->SignInPlatform({})).Sucessfull());
        EXPECT_TRUE(log().ContainsFragment(row.signIn));
        if (const auto open = TopWindow<MigrationWindowController>())
            open->m_CancelButton->Press();
        Step(30);
    }
}

TEST_F(AuthenticationManagerTest, AnAlreadyLinkedAccountOpensTheResolutionWindowBehindTheLoaderAndAnswersAtOnce)
{
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    service->scripts[Call::LinkWithGooglePlayGames] =
        Failing(Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::AccountAlreadyLinked);
    std::vector<bool> responses;
    int linked = 0;
    manager->OnPlatformAccountLinkResponse().AddListener(
        Engine::Signal<Vesk::GameServices::Common::GSResponse>::Callback(
            [&responses](Vesk::GameServices::Common::GSResponse response) {
                responses.push_back(response.Sucessfull());
            }));
    manager->OnPlatformAccountLinked().AddListener(Engine::Signal<>::Callback([&linked] { ++linked; }));

    const auto failed = Finish(manager->LinkPlatform({}));
    EXPECT_FALSE(failed.Sucessfull());
    EXPECT_EQ(responses, std::vector<bool>{false});
    EXPECT_TRUE(log().ContainsFragment("This user is already linked with another account. Opening Resolution Window"));
    const auto resolution = TopWindow<MigrationWindowController>();
    ASSERT_NE(resolution, nullptr);
    EXPECT_FALSE(hider->Visible());
    resolution->m_CancelButton->Press();
    Step(30);
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_TRUE(hider->Visible());

    service->scripts.clear();
    EXPECT_TRUE(Finish(manager->LinkPlatform({})).Sucessfull());
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(responses, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager->IsLinkedToPlatform());
}

TEST_F(AuthenticationManagerTest, NotificationsAreFetchedOnlyWhenNewerAndShownOneWindowEachInOrder)
{
    service->backend->notifications = {Notice("a", "500"), Notice("b", "300"), Notice("c", "bad"), Notice("d", "700")};
    service->backend->lastNotificationDate = "700";
    Engine::PreferenceStore::Global()->SetString(AuthenticationManager::LAST_READ_NOTIFICATION_DATE_KEY, "700");
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_TRUE(manager->NotificationsQueue().empty());
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), Call::GetNotifications), 0);

    // An unreadable stored time reads as 0, so the fetch happens.
    Engine::PreferenceStore::Global()->SetString(AuthenticationManager::LAST_READ_NOTIFICATION_DATE_KEY, "x7");
    service->SignOut(false);
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_TRUE(log().ContainsFragment("The stored last read notification date 'x7' is no decimal integer"));
    ASSERT_EQ(manager->NotificationsQueue().size(), 4u);

    Engine::Task<> showing = manager->ShowNotifications();
    std::vector<std::string> shown;
    std::vector<int64_t> stored;
    for (int i = 0; i < 4; ++i)
    {
        Step(30);
        const auto window = TopWindow<AuthenticationNotificationWindowController>();
        ASSERT_NE(window, nullptr);
        shown.push_back(window->m_MessageText->text());
        window->CloseWindow();
        Step(30);
        stored.push_back(manager->LastReadNotificationDate());
    }
    EXPECT_TRUE(showing.IsCompletedSuccessfully());
    EXPECT_EQ(shown, (std::vector<std::string>{"message a", "message b", "message c", "message d"}));
    EXPECT_EQ(stored, (std::vector<int64_t>{500, 500, 500, 700}));
    EXPECT_TRUE(log().ContainsFragment("The notification's creation time 'bad' is no decimal integer"));
}

TEST_F(AuthenticationManagerTest, AFailedSignInQueuesTheNotificationsItsErrorCarries)
{
    auto banned = Failing(Outcome::FailWithAuthenticationCode, AuthenticationErrorCodes::InvalidUserState);
    banned.notifications = std::vector<PlayerNotification>{Notice("ban", "900")};
    service->scripts[Call::SignInAnonymously] = banned;
    const auto failed = Finish(manager->AnonymousSignIn({}));
    EXPECT_FALSE(failed.Sucessfull());
    EXPECT_EQ(failed.ErrorCode(), AuthenticationErrorCodes::InvalidUserState);
    EXPECT_TRUE(log().ContainsFragment(std::string(Header) + "Sign in failed with error code: 10002"));
    ASSERT_EQ(manager->NotificationsQueue().size(), 1u);
    EXPECT_EQ(manager->NotificationsQueue().front().Id, "ban");
}

TEST_F(AuthenticationManagerTest, SignInMirrorsTheIdAndNameAndAfterARebootARestartResumesTheStoredSession)
{
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    ASSERT_TRUE(Finish(manager->ChangePlayerName("Anna")).Sucessfull());
    service->SignOut(false);
    EXPECT_EQ(playerId->GetValue(), "");
    EXPECT_EQ(playerName->GetValue(), "");
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_EQ(playerId->GetValue(), "player00000001");
    EXPECT_EQ(playerName->GetValue(), "Anna#1001");

    AuthenticationManager::OnReboot();
    EXPECT_FALSE(manager->IsSignedIn());
    EXPECT_TRUE(manager->SessionTokenExists());

    // A new run: a new client and manager over the same save folder and the same backend.
    manager.reset();
    Engine::CredentialStore::ResetGlobal();
    service = std::make_shared<ScriptedAuthenticationService>(service->backend, nullptr);
    Engine::GameServices::AuthenticationService::SetCurrent(service);
    manager = MakeManager<AuthenticationManager>();
    ASSERT_TRUE(Finish(manager->AnonymousSignIn({})).Sucessfull());
    EXPECT_EQ(manager->PlayerId(), "player00000001");
    EXPECT_EQ(manager->PlayerFullName(), "Anna#1001");
    EXPECT_EQ(service->backend->accounts.size(), 1u);
}

} // namespace AuthenticationManagerTests
