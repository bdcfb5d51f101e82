/*
 * Plays the account flows against a scripted authentication service, a scripted platform and
 * hand-driven timers, with the managers and windows under test between them. The fixture puts its
 * doubles into the static slots and the service registry; a test then scripts answers, starts the
 * authentication manager, steps the game forward and checks the recorded calls, variables, windows
 * and logs. The backend and the credential store are held apart from the service, so a test can
 * destroy the manager, put a new service over the same two and so play the next run of the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/authentication/PlatformSignUpWindowController.h"
#include "backend/cloudsave/BaseCloudSaveManager.h"
#include "backend/authentication/tests/AuthenticationTestSupport.h"
#include "backend/common/GSErrorWindow.h"
#include "backend/common/GameServicesManager.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "data/serialization/JsonDescription.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/StringVariable.h"
#include "data/variables/preferences/PlayerPrefsIntVariable.h"
#include "meta/authentication/AccountDeletionButton.h"
#include "meta/authentication/PlatformLinkButton.h"
#include "meta/authentication/PlatformLinkPromptWindowController.h"
#include "meta/authentication/QelAuthenticationManager.h"
#include "meta/authentication/QelMigrationWindowController.h"
#include "meta/authentication/QelPlatformSignUpWindowController.h"
#include "meta/authentication/UserIdView.h"
#include "meta/authentication/VariableUserIdProvider.h"
#include "meta/profile/PublicProfileManager.h"
#include "platform/assets/Prefab.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/backend/LocalGameBackend.h"
#include "platform/crash/CrashReporting.h"
#include "platform/playgames/PlayGamesSdk.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/storage/CredentialStore.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Text.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerState.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"
#include "view/windows/ConfirmationWindowSetup.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace AccountTests
{

using AuthenticationTests::AnsweringPlayGamesSdk;
using Cogfront::Entities::Authentication::QelAuthenticationManager;
using Engine::Testing::ScriptedAuthenticationService;
using Vesk::Core::GlobalManager::AGame;
using Call = ScriptedAuthenticationService::Call;
using Outcome = ScriptedAuthenticationService::Outcome;
using Vesk::Timer::TimerState;

// Timers that run until the test says otherwise.
class AccountTimers final : public Engine::Object, public Vesk::Timer::ITimerManager, public Vesk::Core::IService
{
public:
    // Creating a timer again under the same id overwrites its map entries but adds another element
    // to `created`, so the size of `created` tells how often timers were started while `durations`
    // holds the latest length.
    void CreateTimer(const std::string& timerID, Engine::TimeSpan duration, const std::string&) override
    {
        created.push_back(timerID);
        durations[timerID] = duration;
        running[timerID] = true;
    }
    bool ExpireActiveTimer(const std::string&, bool, bool) override { return false; }
    bool RemoveActiveTimer(const std::string&) override { return false; }
    bool PauseTimer(const std::string&) override { return false; }
    bool UnpauseTimer(const std::string&) override { return false; }
    bool IsTimerDefined(const std::string& timerID) const override { return running.contains(timerID); }
    bool IsTimerRunning(const std::string& timerID) override { return running[timerID]; }
    bool GetRemainingTimeSpan(const std::string&, Engine::TimeSpan&) const override { return false; }
    // Looks up with find because the method is const and operator[] would have to insert; an id
    // that was never created and one switched to false both read as NotRunning.
    TimerState GetTimerState(const std::string& timerID) const override
    {
        const auto found = running.find(timerID);
        return found != running.end() && found->second ? TimerState::Running : TimerState::NotRunning;
    }
    void RefreshTimers() override {}
    Engine::Signal<std::string, TimerState>& TimerStateChangedSignal() override { return changed; }
    Engine::Signal<>& TimersRefreshedSignal() override { return refreshed; }

    std::map<std::string, bool> running;
    std::map<std::string, Engine::TimeSpan> durations;
    std::vector<std::string> created;
    Engine::Signal<std::string, TimerState> changed;
    Engine::Signal<> refreshed;
};

// The default of 1 differs both from the member's initial 0 and from the 40 the tests save, so
// reading 1 afterwards shows that WriteDefaults has run, not merely that the object is new or was
// left alone.
class Ledger final : public Vesk::Saving::Dirty::AJsonSaveObjectDirty
{
public:
    int m_Coins = 0;
    void WriteDefaults() override { m_Coins = 1; }
    static void DescribeJson(Vesk::Serialization::JsonDescription<Ledger>& json)
    {
        json.Member("Coins", &Ledger::m_Coins);
    }
};

class LedgerStorage final : public Vesk::Saving::Dirty::JsonDataStorageDirty<Ledger>
{
public:
    using JsonDataStorageDirty<Ledger>::JsonDataStorageDirty;
};

using KeptToggle = Vesk::UI::Testing::PlainToggle;

// A confirmation window the test answers.
class AnswerWindow final : public Vesk::View::BaseWindowController
{
public:
    // What the window was last opened with. The deletion test compares the object in it with the
    // button's setups to tell which message is on screen.
    Engine::Any shownWith;
    // The answer travels as the window's result, wrapped in an Any, which is how the code that
    // opened the window learns what was chosen.
    void Answer(bool yes) { CloseWindowImmediately(Engine::Any(yes)); }

protected:
    void PrepareToOpenWindow(const Engine::Any& context) override
    {
        BaseWindowController::PrepareToOpenWindow(context);
        shownWith = context;
    }
};

using Vesk::GameServices::Authentication::View::PlatformLinkButton;

// A link button with its own button and linked toggle under `parent`, built inactive so it binds when activated.
Engine::Ptr<PlatformLinkButton> MakeLinkButton(const Engine::Ptr<Engine::Transform>& parent)
{
    auto object = Engine::GameObject::Create("Link", parent);
    object->SetActive(false);
    auto link = object->AddComponent<PlatformLinkButton>();
    link->m_Button = object->AddComponent<Engine::Button>();
    link->m_IsLinkedToggle = object->AddComponent<KeptToggle>();
    object->SetActive(true);
    return link;
}

class AccountTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so everything made here lives
        // inside its lifetime.
        DataContainerFixture::SetUp();
        credentials = Engine::MakeObject<Engine::CredentialStore>(SaveFolder() / "credentials.json");
        service = std::make_shared<ScriptedAuthenticationService>(backend, credentials);
        Engine::GameServices::AuthenticationService::SetCurrent(service);
        Engine::PlayGamesSdk::SetCurrent(platform);
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        services = Engine::GameObject::Create("GameServices")->AddComponent<Vesk::GameServices::GameServicesManager>();
        // The message text built here is what ErrorShown reads back. The test of the failing
        // cycles later sets this definition to null to see the same waiting without a window.
        services->m_ErrorWindowDefinition = Definition("GSError", [](const Engine::Ptr<Engine::GameObject>& window) {
            auto controller = window->AddComponent<Vesk::GameServices::GSErrorWindow>();
            controller->m_ErrorMessageText =
                Engine::GameObject::Create("Message", window->transform())->AddComponent<Engine::Text>();
            controller->m_TryAgainButton =
                Engine::GameObject::Create("TryAgain", window->transform())->AddComponent<Engine::Button>();
        });
        AGame::RegisterService<Vesk::GameServices::GameServicesManager>(services);
        AGame::RegisterService<Vesk::Timer::ITimerManager>(timers);
    }
    void TearDown() override
    {
        AGame::UnregisterService<Vesk::Timer::ITimerManager>(timers);
        manager.reset();
        services.reset();
        windows.reset();
        // Both slots are static and would outlive the fixture object, so they are emptied here;
        // otherwise the next test could still meet this test's platform and service.
        Engine::PlayGamesSdk::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        DataContainerFixture::TearDown();
    }

    // The id names both the definition and its prefab, and the filler adds the components the
    // window needs, so a test can describe a window in code without an asset.
    static Engine::Ptr<Vesk::View::WindowDefinition> Definition(const std::string& id, Engine::Prefab::Filler filler)
    {
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID(id);
        definition->SetPrefab(Engine::Prefab::FromFiller(id, std::move(filler)));
        return definition;
    }

    // The manager, created; its load started.
    Engine::Task<> StartManager()
    {
        // The members are set between AddComponent and Load, so that the load already finds its
        // variables and its sign-in window. The caller gets the running task and has to step the
        // game itself, which lets a test look at a load that is still under way. The six hours set
        // here are the duration the prompt test expects of the cooldown timer.
        manager = Engine::GameObject::Create("Authentication")->AddComponent<QelAuthenticationManager>();
        manager->m_PlayerIdVariable = playerId;
        manager->m_PlayerNameVariable = playerName;
        manager->m_PlatformSignInWindow = signInWindow;
        manager->m_AccountLinkWindowShownCount = shownCount;
        manager->m_PlatformLinkAccountCD = Engine::TimeSpans::FromHours(6);
        return manager->Load(nullptr);
    }
    // For tests that only need a signed-in player: the load has to be complete after three steps.
    // A failed ASSERT_TRUE leaves only this helper, so the test body still runs on after it and
    // may report further failures that follow from the first.
    void SignedInManager()
    {
        Engine::Task<> load = StartManager();
        Step(3);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }
    // Counts from the creation of the current service or from the last clearing of its `calls`, so
    // a test that keeps one service over two runs has to clear the list in between.
    int Count(Call call) const
    {
        return static_cast<int>(std::count(service->calls.begin(), service->calls.end(), call));
    }
    // Looks at the topmost window only. With no window, or one without the error controller, it
    // answers with a marker text instead of failing, so the message of a failed expectation tells
    // which of the cases was met.
    std::string ErrorShown() const
    {
        if (windows->OpenWindows().empty())
            return "<no window>";
        const auto error = windows->OpenWindows().back()->Instance()->GetComponent<Vesk::GameServices::GSErrorWindow>();
        return error ? error->m_ErrorMessageText->text() : "<another window>";
    }
    void CloseTopWindow() const
    {
        // The check comes first because back() on an empty list is undefined.
        ASSERT_FALSE(windows->OpenWindows().empty());
        windows->CloseWindowImmediately(windows->OpenWindows().back());
    }

    // GoogleTest builds a new fixture object for each test, so the accounts and sessions, the
    // scripted platform answers and the timers start afresh. The shared pointer lets several
    // services in turn work on the same accounts.
    std::shared_ptr<ScriptedAuthenticationService::Backend> backend =
        std::make_shared<ScriptedAuthenticationService::Backend>();
    Engine::Ptr<Engine::CredentialStore> credentials;
    std::shared_ptr<ScriptedAuthenticationService> service;
    std::shared_ptr<AnsweringPlayGamesSdk> platform = std::make_shared<AnsweringPlayGamesSdk>();
    Engine::Ptr<AccountTimers> timers = Engine::MakeObject<AccountTimers>();
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::GameServices::GameServicesManager> services;
    // A member initializer can call Definition here because that function is static and reads
    // nothing of the half-built fixture.
    Engine::Ptr<Vesk::View::WindowDefinition> signInWindow =
        Definition("SignIn", [](const Engine::Ptr<Engine::GameObject>& window) {
            window->AddComponent<Vesk::GameServices::Authentication::PlatformSignUpWindowController>();
        });
    Engine::Ptr<Vesk::DataStructures::Variables::StringVariable> playerId =
        Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::StringVariable> playerName =
        Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    // The initializer is a lambda called on the spot, so the variable already has its save id when
    // the first test line touches it.
    Engine::Ptr<QelAuthenticationManager::IntVariable> shownCount = [] {
        auto variable = Engine::MakeObject<QelAuthenticationManager::IntVariable>();
        variable->SetUniqueSaveID("AccountLinkWindowShownCount");
        return variable;
    }();
    Engine::Ptr<QelAuthenticationManager> manager;
};

TEST_F(AccountTest, AStoredSessionIsResumedWithoutThePlatformAndARejectedOneGoesOnToThePlatformInTheSameCycle)
{
    // First run: no session, so the platform account signs in (creating its backend player).
    SignedInManager();
    // Comparing the whole list checks the order and also that no other call was made: with an
    // empty credential store there is no session to try first.
    EXPECT_EQ(service->calls, (std::vector<Call>{Call::SignInWithGooglePlayGames}));
    const std::string first = playerId->GetValue();
    EXPECT_FALSE(first.empty());
    // Crash reports carry the same id as the variable, so both have to be written by the sign-in.
    EXPECT_EQ(Engine::CrashReporting::Keys()["PlayerID"], first);

    // Next run over the same store and backend: the session alone, no platform interaction.
    Engine::DestroyImmediate(manager->gameObject().get());
    // The new service starts with an empty call list, while the credential store still holds the
    // session of the first run. Destroying the old manager before this keeps two of them from
    // living side by side.
    service = std::make_shared<ScriptedAuthenticationService>(backend, credentials);
    Engine::GameServices::AuthenticationService::SetCurrent(service);
    // The platform double is shared by all three runs, so its journal is cleared here; only then
    // does an empty journal prove that the second run left the platform alone.
    platform->journal.clear();
    SignedInManager();
    EXPECT_EQ(service->calls, (std::vector<Call>{Call::SignInAnonymously}));
    EXPECT_TRUE(platform->journal.empty());
    EXPECT_EQ(playerId->GetValue(), first);

    // A session the backend no longer knows: the platform sign-in follows at once.
    Engine::DestroyImmediate(manager->gameObject().get());
    // Only the sessions go, the accounts stay. The stored token is therefore still sent and
    // refused, and the platform sign-in that follows finds the account of the first run, which is
    // why the id is the same again.
    backend->sessions.clear();
    service = std::make_shared<ScriptedAuthenticationService>(backend, credentials);
    Engine::GameServices::AuthenticationService::SetCurrent(service);
    SignedInManager();
    EXPECT_EQ(service->calls, (std::vector<Call>{Call::SignInAnonymously, Call::SignInWithGooglePlayGames}));
    EXPECT_EQ(playerId->GetValue(), first);
}

TEST_F(AccountTest, OnTheHeadlessBackendANewPlayerSignsInAndTheNextRunResumesTheSessionWithoutThePlatform)
{
    // The headless backend in place of the scripted one; the platform refuses, as it does headless.
    Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
    // A refused platform sign-in leads to an anonymous account, which the log line checked below
    // confirms.
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    const std::string first = playerId->GetValue();
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(platform->journal.empty());
    // The line contains the id from the variable, so a count of one ties the value shown to the
    // player the backend made and excludes a second creation.
    EXPECT_EQ(log().Count("[LocalAuthenticationService] New player '" + first + "' signed in anonymously"), 1);

    // The next run over the same folder: the backend's store is read anew.
    Engine::DestroyImmediate(manager->gameObject().get());
    Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
    // With the shared backend dropped, the id of the second run can come only from what the first
    // run wrote to the folder.
    Engine::GameServices::LocalGameBackend::ResetShared();
    platform->journal.clear();
    SignedInManager();
    EXPECT_TRUE(platform->journal.empty());
    EXPECT_EQ(playerId->GetValue(), first);
    // The same id alone would not show how it was reached; this line shows that the session was
    // resumed and no new account was made.
    EXPECT_EQ(log().Count("[LocalAuthenticationService] Session of player '" + first + "' resumed"), 1);
}

TEST_F(AccountTest, FailedCyclesShowTheAnonymousReasonForThreeSecondsThenStartAgainWithTheSession)
{
    // A stored token makes the cycle begin with the session check. Without it the anonymous
    // sign-in would be called once in a cycle, not twice.
    credentials->Set(service->SessionTokenKey(), "stale");
    platform->statuses = {Engine::SignInStatus::Canceled, Engine::SignInStatus::Canceled};
    ScriptedAuthenticationService::Script failing;
    failing.outcome = Outcome::FailWithCode;
    failing.errorCode = 1;
    failing.message = "no route to the backend";
    // The script is attached to the kind of call, so it fails both the session check and the
    // creation of a new account, which reach the service as the same call.
    service->scripts[Call::SignInAnonymously] = failing;
    Engine::Task<> load = StartManager();
    Step(5);
    EXPECT_EQ(Count(Call::SignInAnonymously), 2) << "the session, then a new account";
    EXPECT_NE(ErrorShown().find("no route to the backend"), std::string::npos) << ErrorShown();
    CloseTopWindow();
    // The window was closed at once, yet 2.5 s later there is still no new cycle: the wait depends
    // on the clock and not on the closing. The further 1.0 s below brings the total to 3.5 s, past
    // the 3 s mark, and the next cycle begins.
    StepSeconds(2.5);
    EXPECT_EQ(Count(Call::SignInAnonymously), 2) << "the window is shown for at least 3 s";
    // The backend knows the session again: the next cycle resumes it.
    service->scripts.clear();
    // The account and its session are put straight into the backend under the token that is still
    // stored, so the next check finds a player for "stale".
    backend->accounts.push_back({"player-back", std::nullopt, {}});
    backend->sessions["stale"] = "player-back";
    StepSeconds(1.0);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(Count(Call::SignInAnonymously), 3) << "the second cycle resumed with the session check";
    // The platform refused before there was anything to hand over, so the service was never asked
    // to sign in with it, in the failed cycle or in the resumed one.
    EXPECT_EQ(Count(Call::SignInWithGooglePlayGames), 0);
    EXPECT_EQ(playerId->GetValue(), "player-back");

    // Without an error window the cycles still keep 3 s apart.
    Engine::DestroyImmediate(manager->gameObject().get());
    services->m_ErrorWindowDefinition = nullptr;
    // Signing out with true also gives up the stored session, as the counts below show: the cycle
    // now makes one anonymous call, the new account, where it made two before. The same service is
    // kept for this part, so its calls are cleared by hand.
    service->SignOut(true);
    service->calls.clear();
    platform->statuses = {Engine::SignInStatus::Canceled, Engine::SignInStatus::Canceled};
    service->scripts[Call::SignInAnonymously] = failing;
    load = StartManager();
    // At 2.9 s only the first cycle has called; 0.2 s later, at 3.1 s, the second one has. The
    // pair of checks holds the wait between these two marks.
    StepSeconds(2.9);
    EXPECT_EQ(Count(Call::SignInAnonymously), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Count(Call::SignInAnonymously), 2);
}

TEST_F(AccountTest, AfterAFailedLinkTheIdAndNameVariablesShowTheBackendsValues)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    ASSERT_FALSE(playerId->GetValue().empty());
    const std::string id = playerId->GetValue();
    // Both variables are spoiled on purpose. If they kept their right values, the test would pass
    // even when a failed link wrote nothing back.
    playerId->SetValue("stale");
    playerName->SetValue("stale");
    // The player is signed in already; from here on the platform refuses the code that a link
    // needs, so the link fails while the session stays valid.
    platform->failCodeRequests = true;
    Engine::Task<Vesk::GameServices::Common::GSResponse> link = manager->LinkPlatform({});
    Step(2);
    ASSERT_TRUE(link.IsCompleted());
    EXPECT_FALSE(link.Result().Sucessfull());
    EXPECT_EQ(playerId->GetValue(), id);
    EXPECT_EQ(playerName->GetValue(), manager->PlayerName());
    EXPECT_EQ(Engine::CrashReporting::Keys()["PlayerID"], id);
}

TEST_F(AccountTest, TheLinkPromptIsCappedAndCooledDownAndEachShowingCountsAndRestartsTheCooldown)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    struct Case
    {
        int count;
        bool cooling;
        bool shown;
    };
    // A count of 3 still shows the prompt and 4 does not, so the cap lies between them. A running
    // cooldown blocks a count of 2, but -1 is shown in spite of it. Each showing adds one: -1
    // becomes 0, and 3 becomes 4, which would be refused the next time.
    const std::vector<Case> cases = {{4, false, false}, {5, false, false}, {2, true, false},
                                     {-1, true, true},  {0, false, true},  {3, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "count " << c.count << (c.cooling ? ", cooling" : ""));
        shownCount->SetValue(c.count);
        // The timer is switched by hand in each round, because a prompt shown in the round before
        // has started it through CreateTimer and it would otherwise still be running.
        timers->running[QelAuthenticationManager::PLATFORM_LINK_POPUP_CD_ID] = c.cooling;
        timers->created.clear();
        bool completed = false;
        EXPECT_EQ(manager->TryToShowAccountLinkPopup([&completed] { completed = true; }), c.shown);
        Step();
        // The expected one or none holds only because a round that shows the prompt also closes it
        // before the next round begins.
        EXPECT_EQ(windows->OpenWindows().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(shownCount->GetValue(), c.shown ? c.count + 1 : c.count);
        EXPECT_EQ(timers->created.size(), c.shown ? 1u : 0u);
        // A refused prompt opened no window, so there is nothing to close and no duration to
        // check.
        if (!c.shown)
            continue;
        EXPECT_EQ(timers->durations[QelAuthenticationManager::PLATFORM_LINK_POPUP_CD_ID],
                  Engine::TimeSpans::FromHours(6));
        // The callback belongs to the closing of the prompt, not to its opening: it is still
        // waiting here and has been called two steps after the window is closed.
        EXPECT_FALSE(completed);
        CloseTopWindow();
        Step(2);
        EXPECT_TRUE(completed);
    }
}

TEST_F(AccountTest, DeletionKeepsEverythingWhenTheBackendRefusesAndOtherwiseResetsEveryStorageAndTheSession)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    // The storage is never handed to the manager, so its reset at the end shows that the deletion
    // reaches storages on its own.
    auto storage = Engine::MakeObject<LedgerStorage>("_Ledger", "", true, true);
    storage->Data()->m_Coins = 40;
    // Saved so that there is a file on disk; the refused deletion below has to leave that file as
    // well as the value in memory.
    storage->Save();

    ScriptedAuthenticationService::Script refused;
    refused.outcome = Outcome::FailWithCode;
    refused.errorCode = 1;
    refused.message = "backend away";
    service->scripts[Call::DeleteAccount] = refused;
    Engine::Task<bool> failed = manager->DeleteAccountWithData();
    Step();
    // A refusal is an ordinary result: the task completes without a fault and carries false.
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(log().ContainsFragment("Couldn't delete the account"));
    // The refusal has to come before anything local is touched. Had the data been reset first, the
    // player would keep the account but lose the 40 coins.
    EXPECT_TRUE(manager->IsSignedIn());
    EXPECT_TRUE(service->SessionTokenExists());
    EXPECT_EQ(storage->Data()->m_Coins, 40);
    EXPECT_TRUE(ReadSaveFile("_Ledger.dat").has_value());

    service->scripts.clear();
    Engine::Task<bool> deleted = manager->DeleteAccountWithData();
    Step();
    ASSERT_TRUE(deleted.IsCompletedSuccessfully());
    EXPECT_TRUE(deleted.Result());
    EXPECT_FALSE(manager->IsSignedIn());
    EXPECT_FALSE(service->SessionTokenExists());
    EXPECT_TRUE(backend->accounts.empty());
    // 1 is the value of WriteDefaults, so the storage was reset to its defaults; 40 would mean it
    // was left alone.
    EXPECT_EQ(storage->Data()->m_Coins, 1);
    storage->Dispose();
}

TEST_F(AccountTest, ANamedPlayerKeepsTheNameWithoutARequestAndANewOneGetsTheFallbackName)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    auto profile =
        Engine::GameObject::Create("Profile")->AddComponent<Cogfront::Entities::Profile::PublicProfileManager>();
    Engine::Task<> load = profile->Load(nullptr);
    Step(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // The new player has no name, so exactly one request is sent, and the name it sets is the
    // fallback name of the authentication manager.
    EXPECT_EQ(Count(Call::UpdatePlayerName), 1);
    EXPECT_EQ(profile->PlayerName(), manager->FallBackUserName());
    EXPECT_EQ(profile->FallBackUserName(), manager->FallBackUserName());

    auto again =
        Engine::GameObject::Create("Profile2")->AddComponent<Cogfront::Entities::Profile::PublicProfileManager>();
    // The second profile loads for the same signed-in player, who has a name by now. The count
    // runs over both loads, so it stays at 1 when the second one sends nothing.
    load = again->Load(nullptr);
    Step(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(Count(Call::UpdatePlayerName), 1) << "a named player keeps the name";
}

TEST_F(AccountTest, TheUserIdProviderAnswersItsVariableOrLogsThatItIsMissing)
{
    auto provider = Engine::GameObject::Create("UserId")
                        ->AddComponent<Cogfront::Entities::Authentication::VariableUserIdProvider>();
    // The lookup works straight after AddComponent because Awake has already run and registered
    // the component.
    EXPECT_EQ(AGame::Service<Cogfront::IQuarnUserIDProvider>(), provider);
    EXPECT_EQ(provider->GetQuarnUserID(), "");
    // Exactly one error, from the one question asked before a variable was set.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "User id variable missing"), 1);
    playerId->SetValue("player00000042");
    // Setting the member is enough; the registered object stays the same and reads the variable at
    // the next question.
    provider->m_UserIdVariable = playerId;
    EXPECT_EQ(provider->GetQuarnUserID(), "player00000042");
}

TEST_F(AccountTest, AFailedLinkKeepsThePromptOpenAndShowsItsReasonAndALinkedButtonDoesNothing)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    using Cogfront::Entities::Authentication::View::PlatformLinkPromptWindowController;
    using Cogfront::Entities::Authentication::View::QelPlatformSignUpWindowController;
    const auto prompt = Definition("Prompt", [](const Engine::Ptr<Engine::GameObject>& window) {
        auto controller = window->AddComponent<PlatformLinkPromptWindowController>();
        controller->m_PlatformLinkButton = MakeLinkButton(window->transform());
    });
    const auto signUp = Definition("SignUp", [](const Engine::Ptr<Engine::GameObject>& window) {
        auto controller = window->AddComponent<QelPlatformSignUpWindowController>();
        controller->m_ErrorLog = Engine::GameObject::Create("Error", window->transform())->AddComponent<Engine::Text>();
        controller->m_PlatformLinkButton = MakeLinkButton(window->transform());
    });
    // The prompt is opened first and the sign-up window above it, so both link buttons are live at
    // once and the reaction of one to the other can be seen.
    const auto promptWindow = windows->OpenWindowOnRoot(prompt);
    const auto signUpWindow = windows->OpenWindowOnRoot(signUp);
    Step(2);
    const auto signUpController = signUpWindow->Instance()->GetComponent<QelPlatformSignUpWindowController>();
    const auto promptController = promptWindow->Instance()->GetComponent<PlatformLinkPromptWindowController>();

    platform->failCodeRequests = true;
    // Pressed in the sign-up window while the platform refuses codes. The reason has to appear in
    // that window's error text, and the toggle in the prompt must stay off.
    signUpController->m_PlatformLinkButton->m_Button->Press();
    Step(3);
    EXPECT_EQ(windows->OpenWindows().size(), 2u) << "a failed link closes nothing";
    EXPECT_FALSE(signUpController->m_ErrorLog->text().empty());
    EXPECT_FALSE(promptController->m_PlatformLinkButton->m_IsLinkedToggle->State());

    platform->failCodeRequests = false;
    // Now the other button is used. The prompt closes itself, the sign-up window stays, and the
    // toggle there turns on although its own button was not the one pressed.
    promptController->m_PlatformLinkButton->m_Button->Press();
    Step(3);
    ASSERT_TRUE(manager->IsLinkedToPlatform());
    EXPECT_EQ(windows->OpenWindows().size(), 1u) << "the prompt closed itself";
    EXPECT_TRUE(signUpController->m_PlatformLinkButton->m_IsLinkedToggle->State());
    // The number is taken after the successful link, so any call the next press made would show as
    // a difference.
    const size_t calls = service->calls.size();
    signUpController->m_PlatformLinkButton->m_Button->Press();
    Step(3);
    EXPECT_EQ(service->calls.size(), calls) << "a linked account is not linked again";
    EXPECT_EQ(windows->OpenWindows().size(), 1u);
}

TEST_F(AccountTest, AFailedMigrationSignsThePlayerInAgainWithTheStoredSession)
{
    // One refusal answers the sign-in at the start and the other the platform sign-in that the
    // migration tries.
    platform->statuses = {Engine::SignInStatus::Canceled, Engine::SignInStatus::Canceled};
    SignedInManager();
    const std::string id = playerId->GetValue();
    auto cloudSave =
        Engine::GameObject::Create("CloudSave")->AddComponent<Vesk::GameServices::CloudSave::BaseCloudSaveManager>();
    // The component may have registered itself under this interface already; a registration by
    // hand is made only when it has not.
    if (!AGame::IsServiceRegistered<Vesk::GameServices::CloudSave::ICloudSaveData>())
        AGame::RegisterService<Vesk::GameServices::CloudSave::ICloudSaveData>(cloudSave);
    const auto migration = Definition("Migration", [](const Engine::Ptr<Engine::GameObject>& window) {
        auto controller =
            window->AddComponent<Cogfront::Entities::Authentication::View::QelMigrationWindowController>();
        controller->m_LoadSavedDataButton =
            Engine::GameObject::Create("Load", window->transform())->AddComponent<Engine::Button>();
    });
    const auto window = windows->OpenWindowOnRoot(migration);
    Step(2);
    window->Instance()
        ->GetComponent<Cogfront::Entities::Authentication::View::QelMigrationWindowController>()
        ->m_LoadSavedDataButton->Press();
    Step(3);
    EXPECT_TRUE(log().ContainsFragment("SignIn to platform failed"));
    EXPECT_TRUE(manager->IsSignedIn()) << "the running game keeps a player";
    // The same id shows that the old session was resumed: a newly created player would be signed
    // in too, but under another id.
    EXPECT_EQ(playerId->GetValue(), id);
    EXPECT_EQ(windows->OpenWindows().size(), 1u);
}

TEST_F(AccountTest, TheDeletionButtonDeletesOnlyWhenConfirmedAndQuitsAfterASuccessfulDeletion)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    SignedInManager();
    auto storage = Engine::MakeObject<LedgerStorage>("_Ledger", "", true, true);
    storage->Data()->m_Coins = 40;
    storage->Save();
    const auto question = Definition(
        "Question", [](const Engine::Ptr<Engine::GameObject>& window) { window->AddComponent<AnswerWindow>(); });
    auto object = Engine::GameObject::Create("Delete");
    // Inactive until all members are set, so that the button finds its windows and setups when it
    // is activated.
    object->SetActive(false);
    auto button = object->AddComponent<Cogfront::Authentication::UI::AccountDeletionButton>();
    button->m_DeleteButton = object->AddComponent<Engine::Button>();
    button->m_DeleteConfirmationWindow = question;
    button->m_ConfirmationWindowSetup = Engine::MakeObject<Vesk::View::ConfirmationWindowSetup>();
    button->m_SuccessfullyDeletedConfirmationWindowSetup = Engine::MakeObject<Vesk::View::ConfirmationWindowSetup>();
    button->m_ErrorConfirmationWindowSetup = Engine::MakeObject<Vesk::View::ConfirmationWindowSetup>();
    object->SetActive(true);
    // One step lets the awaited window open, and two more let the code waiting for the result go
    // on, so a following window is already there when the lambda returns. ASSERT_FALSE ends only
    // the lambda, which is possible because it returns nothing.
    const auto answer = [this](bool yes) {
        Step();
        ASSERT_FALSE(windows->OpenWindows().empty());
        windows->OpenWindows().back()->Instance()->GetComponent<AnswerWindow>()->Answer(yes);
        Step(2);
    };
    // The return type is written out because the two returns have different types, a null pointer
    // and an object pointer, from which none could be deduced.
    const auto shownSetup = [this]() -> Engine::Ptr<Engine::Object> {
        if (windows->OpenWindows().empty())
            return nullptr;
        return windows->OpenWindows().back()->Instance()->GetComponent<AnswerWindow>()->shownWith.GetObject();
    };

    // Three rounds follow on the same button: a No, a Yes that the backend refuses and a Yes that
    // goes through. The first must open no second window.
    button->m_DeleteButton->Press();
    answer(false);
    EXPECT_TRUE(windows->OpenWindows().empty());
    EXPECT_TRUE(manager->IsSignedIn());
    EXPECT_EQ(storage->Data()->m_Coins, 40);

    ScriptedAuthenticationService::Script refused;
    refused.outcome = Outcome::FailWithCode;
    refused.errorCode = 1;
    service->scripts[Call::DeleteAccount] = refused;
    button->m_DeleteButton->Press();
    answer(true);
    EXPECT_EQ(shownSetup(), button->m_ErrorConfirmationWindowSetup);
    // Closing the error message with Yes must not be taken for a success, so neither a quit nor a
    // reset may follow.
    answer(true);
    EXPECT_FALSE(Engine::Application::isQuitRequested());
    EXPECT_EQ(storage->Data()->m_Coins, 40);

    service->scripts.clear();
    button->m_DeleteButton->Press();
    answer(true);
    EXPECT_EQ(shownSetup(), button->m_SuccessfullyDeletedConfirmationWindowSetup);
    // The data is already reset while the message is still open; only the quit waits for the
    // player.
    EXPECT_EQ(storage->Data()->m_Coins, 1);
    EXPECT_FALSE(Engine::Application::isQuitRequested()) << "not before the message is closed";
    // Answered directly and not through the lambda, so the quit has to be requested as the window
    // closes, without a step in between.
    windows->OpenWindows().back()->Instance()->GetComponent<AnswerWindow>()->Answer(true);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
    storage->Dispose();
}

TEST_F(AccountTest, ThePlayerIdViewShowsTheIdWhenShownAndCopiesItOnlyWhileShown)
{
    playerId->SetValue("player00000042");
    auto object = Engine::GameObject::Create("UserId");
    object->SetActive(false);
    auto view = object->AddComponent<Cogfront::Entities::Authentication::View::UserIdView>();
    view->m_IdText = object->AddComponent<Engine::Text>();
    view->m_CopyButton = object->AddComponent<Engine::Button>();
    view->m_PlayerIdVariable = playerId;
    // Showing and hiding three times brings out a click handler that is not removed when the view
    // is hidden: any one left over would copy on the press below.
    for (int shown = 0; shown < 3; ++shown)
    {
        object->SetActive(true);
        object->SetActive(false);
    }
    Engine::Clipboard::ResetForTests();
    view->m_CopyButton->Press();
    EXPECT_EQ(Engine::Clipboard::text(), "") << "hidden: nothing is copied";
    object->SetActive(true);
    EXPECT_EQ(view->m_IdText->text(), "player00000042");
    // Changed while the view is visible, so the text and the clipboard part: the copy takes the
    // current value ending in 43, the text keeps the one ending in 42.
    playerId->SetValue("player00000043");
    view->m_CopyButton->Press();
    EXPECT_EQ(Engine::Clipboard::text(), "player00000043");
    EXPECT_EQ(view->m_IdText->text(), "player00000042") << "the text is set only when shown";
    // The clipboard is static, so the copied id is cleared here before the next test.
    Engine::Clipboard::ResetForTests();
}

} // namespace AccountTests
