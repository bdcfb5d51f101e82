#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/authentication/AAuthAdapter.h"
#include "backend/authentication/GooglePlayGamesAuthAdapter.h"
#include "backend/authentication/tests/AuthenticationTestSupport.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/testing/ScriptedPlayGamesSdk.h"

namespace AuthAdapterTests
{

using AuthenticationTests::AnsweringPlayGamesSdk;
using Engine::Testing::ScriptedAuthenticationService;
using Vesk::GameServices::Authentication::GooglePlayGamesAuthAdapter;
using Vesk::GameServices::Authentication::GooglePlayGamesAuthData;
using Call = ScriptedAuthenticationService::Call;

class AuthAdapterTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Engine::GameServices::AuthenticationService::SetCurrent(service);
        Engine::PlayGamesSdk::SetCurrent(platform);
    }
    void TearDown() override
    {
        Engine::PlayGamesSdk::SetCurrent(nullptr);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        Engine::EngineFixture::TearDown();
    }

    template <class T> T Finish(Engine::Task<T> task)
    {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i)
            Step();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.Result();
    }

    std::shared_ptr<ScriptedAuthenticationService> service = std::make_shared<ScriptedAuthenticationService>();
    std::shared_ptr<AnsweringPlayGamesSdk> platform = std::make_shared<AnsweringPlayGamesSdk>();
    Engine::Ptr<GooglePlayGamesAuthAdapter> adapter = Engine::MakeObject<GooglePlayGamesAuthAdapter>();
};

TEST_F(AuthAdapterTest, AnOverlappingAuthenticationAnswersUnauthenticatedAtOnceAndLeavesTheFirstAlone)
{
    // Answers held until told.
    auto held = std::make_shared<Engine::ScriptedPlayGamesSdk>();
    Engine::PlayGamesSdk::SetCurrent(held);
    Engine::Task<GooglePlayGamesAuthData> first = adapter->Authenticate(true);
    Engine::Task<GooglePlayGamesAuthData> second = adapter->Authenticate(false);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result().Authenticated);
    EXPECT_TRUE(second.Result().ServerAuthCode.empty());
    EXPECT_FALSE(first.IsCompleted());
    held->AnswerSignIn(Engine::SignInStatus::Success);
    held->AnswerAccess();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result().Authenticated);
    EXPECT_EQ(first.Result().ServerAuthCode, "code-1");
    EXPECT_EQ(held->Journal, (std::vector<std::string>{"Authenticate", "RequestServerSideAccess"}));
}

TEST_F(AuthAdapterTest, OnceSignedInToThePlatformLaterCallsOnlyAskForAFreshCode)
{
    const auto signedIn = Finish(adapter->SignIn({true}));
    ASSERT_TRUE(signedIn.Sucessfull());
    EXPECT_TRUE(adapter->HasIdentity());
    service->SignOut(false);
    ASSERT_TRUE(Finish(adapter->SignIn({true})).Sucessfull());
    EXPECT_EQ(platform->journal, (std::vector<std::string>{"interactive sign-in", "code", "code"}));
}

TEST_F(AuthAdapterTest, AFailedPlatformStepNeverResendsAnEarlierOneTimeCode)
{
    platform->statuses = {Engine::SignInStatus::Canceled};
    const auto refused = Finish(adapter->SignIn({true}));
    EXPECT_FALSE(refused.Sucessfull());
    EXPECT_EQ(refused.FailureReason(), "Player Auth Failed");
    EXPECT_TRUE(log().ContainsFragment("[Google Play Manager] Login result was not successful"));

    ASSERT_TRUE(Finish(adapter->SignIn({true})).Sucessfull());
    platform->failCodeRequests = true;
    for (const bool link : {false, true})
    {
        const auto failed = link ? Finish(adapter->LinkAccount({})) : Finish(adapter->SignIn({true}));
        EXPECT_FALSE(failed.Sucessfull());
        EXPECT_EQ(failed.FailureReason(), "Player Auth Failed");
    }
    EXPECT_TRUE(log().ContainsFragment("[Google Play Manager] Login failed, read exception bellow!"));
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), Call::SignInWithGooglePlayGames), 1);
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), Call::LinkWithGooglePlayGames), 0);
}

TEST_F(AuthAdapterTest, TheAppleAndWebPortalAdaptersSupportNothing)
{
    const std::vector<Engine::Ptr<Vesk::GameServices::Authentication::AAuthAdapter>> adapters = {
        Engine::MakeObject<Vesk::GameServices::Authentication::AppleGameCenterAuthAdapter>(),
        Engine::MakeObject<Vesk::GameServices::Authentication::CrazyGamesAuthAdapter>()};
    for (const auto& unsupported : adapters)
    {
        EXPECT_FALSE(unsupported->HasIdentity());
        EXPECT_TRUE(unsupported->Prepare().IsCompletedSuccessfully());
        EXPECT_THROW(unsupported->SignOut().Result(), Engine::NotSupportedException);
        EXPECT_THROW(unsupported->SignIn({}).Result(), Engine::NotSupportedException);
        EXPECT_THROW(unsupported->LinkAccount({}).Result(), Engine::NotSupportedException);
    }
}

} // namespace AuthAdapterTests
