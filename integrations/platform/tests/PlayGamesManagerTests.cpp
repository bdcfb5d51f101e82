/*
 * Tests the sign-in flow of PlayGamesManager against a scripted SDK. The SDK writes the requests
 * it gets into a journal and answers a sign-in only when the test calls AnswerSignIn, so the state
 * in between can be checked. MakeManager builds a manager and records its status changes; the
 * tests compare journal, recorded changes and the manager's own queries.
 */
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/platform/PlayGamesManager.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedPlayGamesSdk.h"

namespace Vesk::SocialPlugins::PlayGames
{
namespace
{

using Engine::SignInStatus;
using Status = PlayGamesManager::LoginStatus;

class PlayGamesManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::PlayGamesSdk::SetCurrent(sdk);
    }
    void TearDown() override
    {
        Engine::PlayGamesSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    /// A started manager, its status changes recorded.
    Engine::Ptr<PlayGamesManager> MakeManager(bool initializeOnStart = true)
    {
        auto object = Engine::GameObject::Create("PlayGames");
        // Inactive while it is set up: the start flag must be in place before Start reads it.
        object->SetActive(false);
        auto manager = object->AddComponent<PlayGamesManager>();
        manager->SetInitializeOnStart(initializeOnStart);
        object->SetActive(true);
        manager->OnStatusChange.AddListener(
            Engine::Signal<Status>::Callback([this](Status status) { statuses.push_back(status); }));
        // Runs Start, and with it the automatic sign-in if the flag is set. The listener is
        // already attached by then.
        Step();
        return manager;
    }

    std::shared_ptr<Engine::ScriptedPlayGamesSdk> sdk = std::make_shared<Engine::ScriptedPlayGamesSdk>();
    // Shared by the managers of one test, in the order of the changes.
    std::vector<Status> statuses;
};

TEST_F(PlayGamesManagerTest, AManualSignInWaitsForTheAutomaticOneAndRetriesAfterACancel)
{
    auto manager = MakeManager();
    EXPECT_TRUE(GameTests::AGame::IsServiceRegisteredWith(manager));
    EXPECT_EQ(sdk->Journal, std::vector<std::string>{"Authenticate"});
    EXPECT_EQ(manager->Status(), Status::LoggingIn);

    // The automatic sign-in is still unanswered, so this call returns without a request or a
    // status change.
    manager->ManuallyAuthenticate();
    EXPECT_EQ(sdk->Journal, std::vector<std::string>{"Authenticate"});
    // Still empty although a sign-in runs, because Initialize raises no status change of its own;
    // the first one comes with the answer.
    EXPECT_TRUE(statuses.empty());

    sdk->AnswerSignIn(SignInStatus::Canceled);
    EXPECT_EQ(manager->Status(), Status::Canceled);
    EXPECT_TRUE(manager->IsLoggedOut());
    // A cancel leaves the task pending rather than failing it, so that the later success can still
    // complete it.
    EXPECT_FALSE(manager->LoginTask().IsCompleted());

    int loggedIn = 0;
    manager->OnLoggedIn.AddListener(Engine::Signal<>::Callback([&loggedIn] { ++loggedIn; }));
    // With the cancel stored, this takes the manual path: the result is cleared, LoggingIn is
    // raised and the SDK gets a second, different request.
    manager->ManuallyAuthenticate();
    EXPECT_EQ(manager->Status(), Status::LoggingIn);
    EXPECT_TRUE(manager->IsTryingToLogin());
    EXPECT_EQ(sdk->Journal, (std::vector<std::string>{"Authenticate", "ManuallyAuthenticate"}));
    sdk->AnswerSignIn(SignInStatus::Success);
    EXPECT_EQ(statuses, (std::vector<Status>{Status::Canceled, Status::LoggingIn, Status::LoggedIn}));
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(manager->LoginTask().IsCompletedSuccessfully());
    EXPECT_TRUE(manager->IsLoggedIn());
}

// Runs each result through a new manager. Only a success yields an id, a name and a code; the
// other two give empty strings and a failed task.
TEST_F(PlayGamesManagerTest, EachSignInResultGivesItsStatusAndOnlySuccessOpensThePlayer)
{
    struct Case
    {
        SignInStatus result;
        Status status;
        bool loggedOut;
        // Also decides the expected display name: empty here means empty there, otherwise
        // "Player".
        std::string userId;
    };
    const std::vector<Case> cases{{SignInStatus::Success, Status::LoggedIn, false, "player-id"},
                                  {SignInStatus::InternalError, Status::Error, true, ""},
                                  {SignInStatus::Canceled, Status::Canceled, true, ""}};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        auto manager = MakeManager();
        sdk->AnswerSignIn(cases[i].result);
        EXPECT_EQ(manager->Status(), cases[i].status) << "case " << i;
        EXPECT_EQ(manager->IsLoggedOut(), cases[i].loggedOut) << "case " << i;
        EXPECT_FALSE(manager->IsTryingToLogin()) << "case " << i;
        EXPECT_EQ(manager->GetUserID(), cases[i].userId) << "case " << i;
        EXPECT_EQ(manager->GetUserDisplayName(), cases[i].userId.empty() ? "" : "Player") << "case " << i;
        Engine::Task<std::string> code = manager->GetServerSideAccessCode();
        // Called in every case, though after a failed sign-in no code was requested and the task
        // has already failed.
        sdk->AnswerAccess();
        if (cases[i].result == SignInStatus::Success)
        {
            EXPECT_EQ(code.Result(), "code-1") << "case " << i;
            EXPECT_EQ(sdk->Journal.back(), "RequestServerSideAccess") << "case " << i;
        }
        else
        {
            // An assertion that ends the test, since the lines below need the task to hold an
            // exception.
            ASSERT_TRUE(code.IsFaulted()) << "case " << i;
            try
            {
                // Rethrown to reach its type and text; an exception of another type would escape
                // the catch and fail the test.
                std::rethrow_exception(code.GetException());
            }
            catch (const Engine::InvalidOperationException& error)
            {
                EXPECT_STREQ(error.what(), "User is not logged in") << "case " << i;
            }
        }
        // Removed before the next round creates and registers its own manager.
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(PlayGamesManagerTest, AManualSignInBeforeAnyAutomaticOneWarnsAndStartsTheAutomaticOne)
{
    // Without the start flag Start asks for nothing, which leaves the state at Undefined.
    auto manager = MakeManager(false);
    EXPECT_TRUE(sdk->Journal.empty());
    EXPECT_EQ(manager->Status(), Status::Undefined);
    Engine::LogCapture capture;
    manager->ManuallyAuthenticate();
    // Compared letter for letter, so this text and the manager's must change together.
    EXPECT_EQ(capture.Warnings(),
              std::vector<std::string>{
                  "[PlayGamesManager].ManuallyAuthenticate() Initialize was newer called, this should not happen!"});
    // One change only: ManuallyAuthenticate raises LoggingIn before it hands over to Initialize,
    // which raises none.
    EXPECT_EQ(statuses, std::vector<Status>{Status::LoggingIn});
    EXPECT_EQ(sdk->Journal, std::vector<std::string>{"Authenticate"});
    sdk->AnswerSignIn(SignInStatus::Success);
    EXPECT_TRUE(manager->LoginTask().IsCompletedSuccessfully());
    // A stored result: Initialize asks nothing more.
    manager->Initialize();
    EXPECT_EQ(sdk->Journal, std::vector<std::string>{"Authenticate"});
}

} // namespace
} // namespace Vesk::SocialPlugins::PlayGames
