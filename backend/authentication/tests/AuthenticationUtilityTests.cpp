/*
 * Runs service-account authentication and custom-ID sign-in through the real HTTP client against a
 * loopback server, so the requests checked here are the ones actually sent. The fixture points
 * both endpoints at that server, makes its client the current one and loads an account from a JSON
 * file. A test scripts replies by path, may save a token under "SerAcc_key-7", runs the call
 * through Finish, and then checks the result, the received requests, the saved token or the log.
 * Endpoints and current client are static state, so tear-down has to reset them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/authentication/AuthenticationUtility.h"
#include "backend/authentication/JsonWebToken.h"
#include "data/encryption/Base64.h"
#include "platform/net/HttpTransferClient.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LoopbackHttpServer.h"

namespace AuthenticationUtilityTests
{

using Engine::Testing::LoopbackReply;
using Vesk::External::JWT::BaseJsonWebTokenPayload;
using Vesk::External::JWT::JsonWebToken;
using Vesk::GameServices::Authentication::AuthenticationTokens;
using Vesk::GameServices::Authentication::AuthenticationUtility;
using Vesk::GameServices::Authentication::ServiceAccountData;

// A token whose payload expires at `exp` (seconds since the epoch); the signature is never checked.
std::string TokenExpiringAt(int64_t exp)
{
    // Base64 padding is stripped because token segments carry none: for exp 1000 the JSON is 20
    // bytes, which encodes to 28 characters ending in one '=', and 27 remain.
    std::string payload = Vesk::Saving::Base64::Encode(R"({"iat":1,"exp":)" + std::to_string(exp) + "}");
    while (!payload.empty() && payload.back() == '=')
        payload.pop_back();
    // The two dots matter as much as the payload: text with two or four segments yields no
    // payload, as the shapes test below shows.
    return "eyJhbGciOiJub25lIn0." + payload + ".c2ln";
}

class AuthenticationUtilityTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the client and endpoints are
        // installed and cleared inside the engine fixture's lifetime.
        Engine::EngineFixture::SetUp();
        Engine::Net::HttpClient::SetCurrent(client);
        // Both endpoints share one server, so requests are told apart by path. The project id
        // reappears in the exchange's query and in the sign-in path.
        AuthenticationUtility::SetEndpoints({server.Url(""), server.Url(""), "proj-1"});
        // Outside configuration, as a tool is given it: never shipped content.
        const std::filesystem::path file = dataFolder() / "service-account.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before TryLoad opens the file. The key id also forms the saved-token key,
        // "SerAcc_key-7".
        std::ofstream(file) << R"({"_KeyID": "key-7", "_SecretKey": "s3cret"})";
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // unfilled account.
        ASSERT_TRUE(ServiceAccountData::TryLoad(file, account));
    }
    void TearDown() override
    {
        AuthenticationUtility::SetEndpoints({});
        Engine::Net::HttpClient::SetCurrent(nullptr);
        Engine::EngineFixture::TearDown();
    }

    // Frames until the call ends; while it waits, the test blocks on the real client's answer (bounded).
    template <class T> T Finish(Engine::Task<T> call)
    {
        // Each round steps first and waits only if the call is still pending; the next round's
        // step then lets the call take up the answer. A sign-in that needs an exchange waits for
        // two answers in turn. The limits are 20 steps and 20 waits of 5 seconds, 100 seconds in
        // all.
        for (int i = 0; i < 20 && !call.IsCompleted(); ++i)
        {
            Step();
            if (!call.IsCompleted())
                client->WaitForAnswer(std::chrono::seconds(5));
        }
        // A fatal ASSERT needs a function returning void, so this one that returns T can only use
        // EXPECT.
        EXPECT_TRUE(call.IsCompletedSuccessfully());
        return call.Result();
    }

    // Members are destroyed in reverse order, so the fixture lets go of its client before the
    // server goes away.
    Engine::Testing::LoopbackHttpServer server;
    std::shared_ptr<Engine::Net::HttpTransferClient> client = std::make_shared<Engine::Net::HttpTransferClient>();
    ServiceAccountData account;
};

TEST_F(AuthenticationUtilityTest, AnExpiredOrMissingTokenIsExchangedThenTheCustomIdSignInCarriesIt)
{
    server.Script("/auth/v1/token-exchange", LoopbackReply{200, R"({"accessToken": "svc-token"})"});
    server.Script("/v1/projects/proj-1/authentication/server/custom-id",
                  LoopbackReply{200, R"({"userId": "u1", "idToken": "id", "sessionToken": "st"})"});
    // An expiry of 1000 is under 17 minutes after the epoch, so the token is long expired and
    // can't be reused.
    JsonWebToken::SaveToPlayerPrefs("SerAcc_key-7", TokenExpiringAt(1000));

    const std::optional<AuthenticationTokens> tokens =
        Finish(AuthenticationUtility::SignInWithCustomID(account, "ext-42", true, "link-token"));
    ASSERT_TRUE(tokens.has_value());
    EXPECT_EQ(tokens->userId, "u1");
    EXPECT_EQ(tokens->sessionToken, "st");
    const auto received = server.Received();
    // The order is part of the check: the exchange must come first, since its answer supplies the
    // bearer token of the second request.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/auth/v1/token-exchange?projectId=proj-1");
    EXPECT_EQ(received[0].Header("Authorization"), "Basic " + Vesk::Saving::Base64::Encode("key-7:s3cret"));
    // The body is compared as whole text, so field order and spacing count. The arguments true and
    // "link-token" arrive as signInOnly and accessToken.
    EXPECT_EQ(received[1].body, R"({"externalId":"ext-42","signInOnly":true,"accessToken":"link-token"})");
    EXPECT_EQ(received[1].Header("Authorization"), "Bearer svc-token");
    EXPECT_EQ(received[1].Header("Content-Type"), "application/json");
    std::string stored;
    // The exchanged token has replaced the expired one under the same key. This overload returns
    // the raw text, so "svc-token" is found although it doesn't have three segments.
    ASSERT_TRUE(JsonWebToken::TryGetSaved("SerAcc_key-7", stored));
    EXPECT_EQ(stored, "svc-token");
}

TEST_F(AuthenticationUtilityTest, AStoredTokenThatHasNotExpiredSendsNoExchange)
{
    // Only the sign-in path is scripted, and its reply holds just a userId, which is still enough
    // for the call to give tokens.
    server.Script("/v1/projects/proj-1/authentication/server/custom-id", LoopbackReply{200, R"({"userId": "u2"})"});
    const std::string token = TokenExpiringAt(4102444800); // 2100-01-01
    JsonWebToken::SaveToPlayerPrefs("SerAcc_key-7", token);
    const auto tokens = Finish(AuthenticationUtility::SignInWithCustomID(account, "ext", false, ""));
    ASSERT_TRUE(tokens.has_value());
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Header("Authorization"), "Bearer " + token);
}

TEST_F(AuthenticationUtilityTest, FailedOrUnreadableAnswersLogAndGiveNone)
{
    // A 200 status alone is not success: the reply has "token" where "accessToken" is needed, so
    // the result is empty.
    server.Script("/auth/v1/token-exchange", LoopbackReply{200, R"({"token": "x"})"});
    EXPECT_FALSE(Finish(AuthenticationUtility::AuthenticateServiceAccount(account)).has_value());
    EXPECT_TRUE(log().ContainsFragment("[GS] Could not parse accessToken"));
    // With the exchange refused, the sign-in that depends on it gives none as well, and the log
    // names the exchange as the failing step.
    server.Script("/auth/v1/token-exchange", LoopbackReply{401, "no"});
    EXPECT_FALSE(Finish(AuthenticationUtility::SignInWithCustomID(account, "ext", false, "")).has_value());
    EXPECT_TRUE(log().ContainsFragment("[GS] Token exchange failed: "));
    server.Script("/v1/projects/proj-1/authentication/server/custom-id", LoopbackReply{500, "down"});
    // Passing a token string instead of the account goes straight to the sign-in request, so the
    // failure logged here is the 500 from that path.
    EXPECT_FALSE(Finish(AuthenticationUtility::SignInWithCustomID(std::string("t"), "ext", false, "")).has_value());
    EXPECT_TRUE(log().ContainsFragment("[GS] Custom ID authentication failed: "));
}

TEST_F(AuthenticationUtilityTest, SavedTokensOfAnotherShapeGiveNoPayload)
{
    // In turn: too few segments, too many, a middle that is not Base64, and a middle that decodes
    // to valid JSON but to an array instead of an object.
    const std::vector<std::string> shapes = {"two.parts", "a.b.c.d", "a.!!!.c",
                                             "a." + Vesk::Saving::Base64::Encode("[1]") + ".c"};
    for (const std::string& bad : shapes)
    {
        JsonWebToken::SaveToPlayerPrefs("k", bad);
        std::string token;
        BaseJsonWebTokenPayload payload;
        // Starting from 5 makes the later check for 0 meaningful: a failed read has to reset the
        // payload, not leave old values in it.
        payload._expirationTime = 5;
        EXPECT_FALSE(JsonWebToken::TryGetSaved("k", token, payload)) << bad;
        EXPECT_EQ(payload._expirationTime, 0);
    }
    std::string token;
    BaseJsonWebTokenPayload payload;
    EXPECT_FALSE(JsonWebToken::TryGetSaved("absent", token, payload));

    ServiceAccountData missing;
    std::ofstream(dataFolder() / "partial.json") << R"({"_KeyID": "k"})";
    EXPECT_FALSE(ServiceAccountData::TryLoad(dataFolder() / "partial.json", missing));
    EXPECT_TRUE(log().ContainsFragment("needs the strings \"_KeyID\" and \"_SecretKey\""));
}

} // namespace AuthenticationUtilityTests
