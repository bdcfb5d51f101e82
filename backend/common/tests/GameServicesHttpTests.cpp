/*
 * Sends calls through GameServicesHttp with a real transfer client to a server on the local
 * machine, and checks both what arrives there and what the caller gets back. The SDK and the
 * player's session are scripted, so a test chooses whether the backend is initialised and the
 * player signed in. Finish steps frames until a call's task ends, because the answer comes from
 * outside the frame loop. Client, SDK, session and data source are process-wide settings that
 * SetUp installs and TearDown takes back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/common/GameServicesHttp.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/backend/GameServicesSdk.h"
#include "platform/net/HttpTransferClient.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/testing/ScriptedGameServicesSdk.h"

namespace
{

using Engine::Testing::LoopbackReply;
using Vesk::GameServices::GameServicesHttp;
using Vesk::GameServices::Common::GSResponseOf;
using Scores = std::map<std::string, int>;

class GameServicesHttpTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Engine::Net::HttpClient::SetCurrent(client);
        Engine::GameServices::GameServicesSdk::SetCurrent(sdk);
        Engine::GameServices::AuthenticationService::SetCurrent(session);
        // Needed by the tests that read a body as JSON, since that goes through the saving
        // module's utilities.
        Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(
            std::make_shared<Vesk::Saving::Testing::LoadedGlobalData>());
    }
    void TearDown() override
    {
        // The source and the serializer are both static state of the storage class, so both are
        // reset for the tests that follow.
        Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(nullptr);
        Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        Engine::GameServices::GameServicesSdk::SetCurrent(nullptr);
        Engine::Net::HttpClient::SetCurrent(nullptr);
        Engine::EngineFixture::TearDown();
    }

    void SignIn(const std::string& token)
    {
        // A call that needs the player checks for initialisation as well as for authorisation, so
        // signing in has to provide both.
        Engine::Task<> init = sdk->InitializeAsync({});
        ASSERT_TRUE(init.IsCompletedSuccessfully());
        session->authorized = true;
        session->accessToken = token;
    }

    // Frames until the call ends; while it waits, the test blocks on the real client's answer (bounded), never on
    // a clock.
    template <class T> GSResponseOf<T> Finish(Engine::Task<GSResponseOf<T>> call)
    {
        // Bounded twice, by 20 rounds and by 5 s for each wait, so a call that never ends fails
        // the expectation below instead of hanging the run.
        for (int i = 0; i < 20 && !call.IsCompleted(); ++i)
        {
            Step();
            if (!call.IsCompleted())
                client->WaitForAnswer(std::chrono::seconds(5));
        }
        EXPECT_TRUE(call.IsCompletedSuccessfully());
        return call.Result();
    }

    // Declared first and therefore destroyed last, after the fixture has released its client.
    Engine::Testing::LoopbackHttpServer server;
    std::shared_ptr<Engine::Net::HttpTransferClient> client = std::make_shared<Engine::Net::HttpTransferClient>();
    std::shared_ptr<Engine::Testing::ScriptedGameServicesSdk> sdk =
        std::make_shared<Engine::Testing::ScriptedGameServicesSdk>();
    std::shared_ptr<Engine::Testing::ScriptedAuthenticationService> session =
        std::make_shared<Engine::Testing::ScriptedAuthenticationService>();
};

TEST_F(GameServicesHttpTest, AnswersTheBodyAsTextOrReadAsTheAskedType)
{
    // The four answers stand for a readable body, a body that is no JSON, JSON with a text where
    // an int is wanted, and a failed request.
    server.Script("/scores", LoopbackReply{200, R"({"gold": 3})"});
    server.Script("/garbled", LoopbackReply{200, "<html>not json"});
    server.Script("/wrong", LoopbackReply{200, R"({"gold": "many"})"});
    server.Script("/broken", LoopbackReply{500, "oops"});

    // Asked for as a string, the body is handed over unparsed, so even this text counts as a
    // success.
    const GSResponseOf<std::string> text =
        Finish(GameServicesHttp::MakeApiCall<std::string>(server.Url("/garbled"), GameServicesHttp::Method::Get));
    EXPECT_TRUE(text.Sucessfull());
    EXPECT_EQ(text.Value(), "<html>not json");

    const GSResponseOf<Scores> scores =
        Finish(GameServicesHttp::MakeApiCall<Scores>(server.Url("/scores"), GameServicesHttp::Method::Get));
    EXPECT_TRUE(scores.Sucessfull());
    EXPECT_EQ(scores.Value(), (Scores{{"gold", 3}}));

    // Broken JSON and a wrong value type end alike, with the same reason and an empty map.
    for (const char* path : {"/garbled", "/wrong"})
    {
        const GSResponseOf<Scores> unread =
            Finish(GameServicesHttp::MakeApiCall<Scores>(server.Url(path), GameServicesHttp::Method::Get));
        EXPECT_FALSE(unread.Sucessfull()) << path;
        EXPECT_EQ(unread.FailureReason(), "Couldn't deserialize response body") << path;
        EXPECT_TRUE(unread.Value().empty()) << path;
    }

    // The unreadable bodies above may have logged errors too, and the last check wants only those
    // of the failed request.
    log().Clear();
    const GSResponseOf<Scores> failed =
        Finish(GameServicesHttp::MakeApiCall<Scores>(server.Url("/broken"), GameServicesHttp::Method::Get));
    EXPECT_FALSE(failed.Sucessfull());
    ASSERT_TRUE(failed.FailureReason().has_value());
    EXPECT_FALSE(failed.FailureReason()->empty());
    // The HTTP status is not used as the error code: a 500 leaves it at 0.
    EXPECT_EQ(failed.ErrorCode(), 0);
    // The failure is logged exactly once, in the same words the caller receives.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error), (std::vector<std::string>{*failed.FailureReason()}));
}

TEST_F(GameServicesHttpTest, ACallNeedingThePlayerSendsNothingBeforeInitialisationAndSignIn)
{
    server.Script("/me", LoopbackReply{200, "me"});
    const auto call = [&] {
        return Finish(
            GameServicesHttp::MakeApiCall<std::string>(server.Url("/me"), GameServicesHttp::Method::Get, {}, true));
    };
    // Authorised but not initialised: the answer shows that initialisation is checked first.
    session->authorized = true;
    EXPECT_EQ(call().FailureReason(), "GS not initialized");
    SignIn("tok");
    // SignIn has initialised the SDK and set this flag; clearing it leaves only the sign-in
    // missing.
    session->authorized = false;
    EXPECT_EQ(call().FailureReason(), "User not authorized");
    // Both refusals happen before anything goes out on the network.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(GameServicesHttpTest, SendsTheTokenTheHeadersAndAnEscapedQuery)
{
    server.Script("/call", LoopbackReply{200, "done"});
    SignIn("tok-1");
    struct Case
    {
        GameServicesHttp::Method method;
        const char* verb;
        GameServicesHttp::AuthType authType;
        const char* authorization;
    };
    const Case cases[] = {
        {GameServicesHttp::Method::Post, "POST", GameServicesHttp::AuthType::Bearer, "Bearer tok-1"},
        // Base64 of ":tok-1": no user name, the token as password.
        {GameServicesHttp::Method::Put, "PUT", GameServicesHttp::AuthType::Basic, "Basic OnRvay0x"},
    };
    // Unescaped, the first value would read as a second parameter named admin. Escaped,
    // "a&admin=1" becomes "a%26admin%3D1" and the space in "x y" becomes "%20"; the ordered map
    // puts "name" first.
    const GameServicesHttp::ParameterMap query = {{"name", "a&admin=1"}, {"x y", "1"}};
    for (const Case& c : cases)
    {
        // The extra header map travels along with the Authorization header and does not replace
        // it.
        const GSResponseOf<std::string> answer = Finish(GameServicesHttp::MakeApiCall<std::string>(
            server.Url("/call"), c.method, query, true, c.authType, {{"X-Trace", "7"}}));
        EXPECT_EQ(answer.Value(), "done") << c.verb;
    }
    const std::vector<Engine::Testing::LoopbackRequest> received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    // Each call was finished before the next was sent, so the requests arrive in the order of the
    // cases.
    for (size_t i = 0; i < received.size(); ++i)
    {
        EXPECT_EQ(received[i].method, cases[i].verb);
        EXPECT_EQ(received[i].Header("Authorization"), cases[i].authorization);
        EXPECT_EQ(received[i].Header("X-Trace"), "7");
        EXPECT_EQ(received[i].target, "/call?name=a%26admin%3D1&x%20y=1");
        // The parameters travel in the query alone, for POST and PUT too.
        EXPECT_TRUE(received[i].body.empty());
    }
}

TEST_F(GameServicesHttpTest, AnUnknownAuthTypeFailsTheCallItself)
{
    // Signed in, so that the call passes the earlier checks and gets as far as the type of
    // authorisation.
    SignIn("tok");
    // The value 7 lies outside AuthType, whose members are 0 and 1.
    Engine::Task<GSResponseOf<std::string>> call = GameServicesHttp::MakeApiCall<std::string>(
        server.Url("/call"), GameServicesHttp::Method::Get, {}, true, static_cast<GameServicesHttp::AuthType>(7));
    Step();
    ASSERT_TRUE(call.IsFaulted());
    // Reading the result of a faulted task rethrows its exception, in contrast to the other
    // failures, which come back as invalid responses.
    EXPECT_THROW(call.Result(), std::out_of_range);
    EXPECT_TRUE(server.Received().empty());
}

} // namespace
