/*
 * Checks the leaderboards manager against a scripted leaderboards service and a scripted sign-in.
 * One table of calls serves both tests: a row pairs a service operation with a call of the manager
 * method that reaches it, and flattens the answer to a base response and a short text. The first
 * test compares those texts with the seeded board, the second scripts two kinds of error per
 * operation and checks the response and the log. The rows run in order on one shared board, so the
 * score added by the first row shows in the rows after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/leaderboards/LeaderboardsManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/testing/ScriptedLeaderboardsService.h"

namespace LeaderboardsManagerTests
{

using Engine::GameServices::LeaderboardsException;
using Engine::Testing::ScriptedLeaderboardsService;
using Vesk::GameServices::Common::GSResponse;
using Vesk::GameServices::Leaderboards::LeaderboardsManager;
using Operation = ScriptedLeaderboardsService::Operation;

class LeaderboardsManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        // Both scripted services are in place before the manager is created and loaded below, and
        // are taken out again in TearDown.
        Engine::GameServices::AuthenticationService::SetCurrent(session);
        Engine::GameServices::LeaderboardsService::SetCurrent(boards);
        // Set before the sign-in, which then yields this id; it has to match the "me" seeded on
        // the board, as the player rows expect that entry.
        session->backend->nextPlayerId = "me";
        Engine::Task<> signIn = session->SignInAnonymouslyAsync({});
        ASSERT_TRUE(signIn.IsCompletedSuccessfully());
        boards->CreateLeaderboard("weekly");
        boards->SetScore("weekly", "ann", 50);
        boards->SetScore("weekly", "bob", 30);
        boards->SetScore("weekly", "me", 40);
        // Archived between two rounds of scores, so that w1 and the live board differ: w1 keeps me
        // at 40, while ann and bob go on to 70 and 10.
        boards->ArchiveVersion("weekly", "w1");
        boards->SetScore("weekly", "ann", 70);
        boards->SetScore("weekly", "bob", 10);
        manager = Engine::GameObject::Create("Leaderboards")->AddComponent<LeaderboardsManager>();
        // Loading has to complete without a single frame being stepped.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    void TearDown() override
    {
        // Released while the scripted services are still current.
        manager.reset();
        Engine::GameServices::LeaderboardsService::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        GameTests::GameFixture::TearDown();
    }

    // Steps up to ten frames for the task; one that is already complete costs no frame, one that
    // needs more fails the expectation.
    template <class T> T Finish(Engine::Task<T> task)
    {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i)
            Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    // Each of the seven, answering its response as the base record and a short text of its value.
    struct Wrapper
    {
        // The key under which the error test scripts this row's failure.
        Operation operation;
        // Takes the fixture as an argument, so the table can be built by a static function and
        // hold no test of its own.
        std::function<std::pair<GSResponse, std::string>(LeaderboardsManagerTest&)> call;
    };
    // The order of the rows is part of the contract: the expected texts are matched by index and
    // count on the add having run first.
    static std::vector<Wrapper> Wrappers()
    {
        // Writes entries as id=score, each followed by a space. The cast leaves whole numbers, so
        // a score of 70 for ann reads "ann=70 " with the trailing space the expected texts carry.
        const auto names = [](const std::vector<Engine::GameServices::LeaderboardEntry>& entries) {
            std::string text;
            for (const auto& entry : entries)
                text += entry.PlayerId + "=" + std::to_string(static_cast<int>(entry.Score)) + " ";
            return text;
        };
        return {
            {Operation::AddPlayerScore,
             [names](LeaderboardsManagerTest& test) {
                 auto answer = test.Finish(test.manager->AddPlayerScore("weekly", 90));
                 // Converting to GSResponse keeps just the base part, which gives rows with
                 // different value types one return type. The value is read after a failure too,
                 // since the error test runs the same rows.
                 return std::make_pair(GSResponse(answer), names({answer.Value()}));
             }},
            {Operation::GetScores,
             [names](LeaderboardsManagerTest& test) {
                 // After the add the board reads me 90, ann 70, bob 10. Starting at 1 skips me,
                 // and a limit of five leaves room for the two that remain.
                 auto answer =
                     test.Finish(test.manager->GetScores("weekly", Engine::GameServices::GetScoresOptions{1, 5}));
                 return std::make_pair(GSResponse(answer), names(answer.Value().Results));
             }},
            {Operation::GetPlayerRange,
             [names](LeaderboardsManagerTest& test) {
                 // A range of one asks for one neighbour on either side; me leads with 90, so ann
                 // below is the sole neighbour.
                 auto answer = test.Finish(test.manager->GetScoresAroundPlayer(
                     "weekly", Engine::GameServices::GetScoresAroundPlayerOptions{1}));
                 return std::make_pair(GSResponse(answer), names(answer.Value().Results));
             }},
            {Operation::GetPlayerScore,
             [names](LeaderboardsManagerTest& test) {
                 auto answer = test.Finish(test.manager->GetPlayerScore("weekly"));
                 return std::make_pair(GSResponse(answer), names({answer.Value()}));
             }},
            {Operation::GetVersionPlayerScore,
             [names](LeaderboardsManagerTest& test) {
                 // Reads the archived 40, not the 90 that the first row put on the live board.
                 auto answer = test.Finish(test.manager->GetPlayerVersionScore("weekly", "w1"));
                 return std::make_pair(GSResponse(answer), names({answer.Value()}));
             }},
            {Operation::GetScoresByPlayerIds,
             [names](LeaderboardsManagerTest& test) {
                 // zed never scored, so that id comes back in EntriesNotFound and the text becomes
                 // "bob=10 missing zed".
                 auto answer = test.Finish(test.manager->GetScoresByPlayerIDs("weekly", {"bob", "zed"}));
                 std::string text = names(answer.Value().Results);
                 for (const auto& id : answer.Value().EntriesNotFound)
                     text += "missing " + id;
                 return std::make_pair(GSResponse(answer), text);
             }},
            {Operation::GetVersions,
             [](LeaderboardsManagerTest& test) {
                 auto answer = test.Finish(test.manager->GetLeaderboardVersion("weekly"));
                 std::string text;
                 for (const auto& version : answer.Value().Results)
                     text += version.Id;
                 return std::make_pair(GSResponse(answer), text);
             }},
        };
    }

    std::shared_ptr<Engine::Testing::ScriptedAuthenticationService> session =
        std::make_shared<Engine::Testing::ScriptedAuthenticationService>();
    std::shared_ptr<ScriptedLeaderboardsService> boards = std::make_shared<ScriptedLeaderboardsService>();
    Engine::Ptr<LeaderboardsManager> manager;
};

TEST_F(LeaderboardsManagerTest, EachWrapperAnswersTheBackendsValue)
{
    // In table order: the add comes first; the archived version keeps the player's earlier 40.
    const std::vector<std::string> expected = {
        "me=90 ", "ann=70 bob=10 ", "me=90 ann=70 ", "me=90 ", "me=40 ", "bob=10 missing zed", "w1"};
    const std::vector<Wrapper> wrappers = Wrappers();
    // Guards the indexing of expected in the loop: a row added without its text stops the test
    // here.
    ASSERT_EQ(wrappers.size(), expected.size());
    for (size_t i = 0; i < wrappers.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto [response, value] = wrappers[i].call(*this);
        EXPECT_TRUE(response.Sucessfull());
        EXPECT_EQ(value, expected[i]);
    }
}

TEST_F(LeaderboardsManagerTest, ALeaderboardsErrorIsLoggedAndAnyErrorGivesAnInvalidResponse)
{
    for (const Wrapper& wrapper : Wrappers())
    {
        // An error of the service's own kind: its code and reason have to reach the response, and
        // the reason has to be in the log.
        boards->scripts[wrapper.operation] = {LeaderboardsException::LeaderboardNotFound, false, "no board", 2};
        // Cleared for each row, or the line logged for the row before would satisfy the check
        // below.
        log().Clear();
        auto [failed, ignored] = wrapper.call(*this);
        EXPECT_FALSE(failed.Sucessfull());
        EXPECT_EQ(failed.ErrorCode(), LeaderboardsException::LeaderboardNotFound);
        EXPECT_EQ(failed.FailureReason(), "no board");
        EXPECT_TRUE(log().ContainsFragment("no board"));

        // The other kind of error: the response is still a failure and carries the reason, but its
        // code is 0 and the reason stays out of the log.
        boards->scripts[wrapper.operation] = {0, true, "broken", 0};
        log().Clear();
        auto [other, unused] = wrapper.call(*this);
        EXPECT_FALSE(other.Sucessfull());
        EXPECT_EQ(other.ErrorCode(), 0);
        EXPECT_EQ(other.FailureReason(), "broken");
        EXPECT_FALSE(log().ContainsFragment("broken"));
        // The texts have no meaning for a failed call; the casts keep the compiler from warning
        // about unused names.
        static_cast<void>(ignored);
        static_cast<void>(unused);
    }
}

} // namespace LeaderboardsManagerTests
