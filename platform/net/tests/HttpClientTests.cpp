/*
 * Tests the real transfer client against a server on the loopback address, and frame-based
 * delivery with a scripted client. The fixture's Exchange plays the main thread: it sends, waits
 * for the worker and delivers the answer itself, so those tests need no Runtime. The cases cover
 * result kinds, exact bytes in both directions, time-outs, closed ports and requests refused
 * before sending. The last test lets a Runtime's frames do the delivery instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/net/HttpTransferClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/ScriptedHttpClient.h"

namespace
{

using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResultKind;
using Engine::Testing::LoopbackHttpServer;
using Engine::Testing::LoopbackReply;

class HttpTransferClientTest : public Engine::LogCaptureTest
{
protected:
    // Sends one request and takes its answer on this thread, bounded so a lost answer fails instead of hanging.
    std::optional<HttpResponse> Exchange(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        // Holds for refused requests too, because they are also queued instead of being answered
        // on the spot.
        EXPECT_FALSE(answer.has_value()) << "answered inside Send";
        // At most four waits of 5 seconds, so a lost answer costs 20 seconds and comes back as an
        // empty optional.
        for (int i = 0; i < 4 && !answer; ++i)
        {
            if (client.WaitForAnswer(std::chrono::seconds(5)))
                client.DeliverAnswers();
        }
        return answer;
    }

    HttpRequest Request(HttpMethod method, const std::string& path, double timeout = 5.0)
    {
        HttpRequest request;
        request.method = method;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return request;
    }

    // Declared before the client and so destroyed after it: the worker has stopped before the
    // server goes away.
    LoopbackHttpServer server;
    Engine::Net::HttpTransferClient client;
};

// Each path is asked for with different methods to show that the kind follows from the status
// alone, while a HEAD answer keeps its status but has no body. "/missing" is not scripted and is
// expected to give 404.
TEST_F(HttpTransferClientTest, AnswersCarryKindStatusAndBody)
{
    server.Script("/ok", LoopbackReply{200, "hello"});
    server.Script("/broken", LoopbackReply{500, "oops"});
    struct Case
    {
        HttpMethod method;
        std::string path;
        HttpResultKind kind;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {HttpMethod::Get, "/ok", HttpResultKind::Success, 200, "hello"},
        {HttpMethod::Head, "/ok", HttpResultKind::Success, 200, ""},
        {HttpMethod::Get, "/broken", HttpResultKind::ProtocolError, 500, "oops"},
        {HttpMethod::Head, "/broken", HttpResultKind::ProtocolError, 500, ""},
        {HttpMethod::Delete, "/missing", HttpResultKind::ProtocolError, 404, ""},
    };
    for (const Case& c : cases)
    {
        std::optional<HttpResponse> answer = Exchange(Request(c.method, c.path));
        ASSERT_TRUE(answer.has_value()) << c.path;
        EXPECT_EQ(answer->result, c.kind) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_EQ(answer->body, c.body) << c.path;
        // An error text must be present exactly when the kind is not Success.
        EXPECT_EQ(answer->error.empty(), c.kind == HttpResultKind::Success) << c.path;
    }
}

TEST_F(HttpTransferClientTest, SendsMethodHeadersAndBody)
{
    // A status of 201 checks that success means anything below 400 and not just 200.
    server.Script("/echo", LoopbackReply{201, "made"});
    HttpRequest request = Request(HttpMethod::Put, "/echo");
    request.headers = {{"Authorization", "Bearer abc"}, {"Content-Type", "application/json"}};
    request.body = R"({"a":1})";
    std::optional<HttpResponse> answer = Exchange(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResultKind::Success);
    ASSERT_EQ(server.Received().size(), 1u);
    const Engine::Testing::LoopbackRequest received = server.Received()[0];
    // PUT travels as a POST body with a replaced verb, so the verb and the body are both checked
    // on the server's side.
    EXPECT_EQ(received.method, "PUT");
    // Looked up in lower case although it was sent as "Authorization", as header names ignore
    // case.
    EXPECT_EQ(received.Header("authorization"), "Bearer abc");
    EXPECT_EQ(received.body, R"({"a":1})");
}

TEST_F(HttpTransferClientTest, AGetBodyComesBackByteForByteAndAFormPostsItsPartsInOrder)
{
    // The length is spelled out because the text holds zero bytes: without the 11 the string would
    // end after the first 8.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    server.Script("/picture.png", LoopbackReply{200, picture, {}, false, "image/png"});
    std::optional<HttpResponse> answer = Exchange(Request(HttpMethod::Get, "/picture.png"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResultKind::Success);
    EXPECT_EQ(answer->body, picture);

    server.Script("/form", LoopbackReply{204, ""});
    HttpRequest request = Request(HttpMethod::Post, "/form");
    request.form = {{"payload_json", "", "application/json", R"({"content":"hi"})"},
                    {"log.txt", "log.txt", "text/plain", std::string("line\0two", 8)}};
    answer = Exchange(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResultKind::Success);
    // The picture's GET is still on record, so the form is the second request, at index 1.
    ASSERT_EQ(server.Received().size(), 2u);
    const std::vector<Engine::Testing::LoopbackFormPart> parts = server.Received()[1].parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "payload_json");
    EXPECT_EQ(parts[0].fileName, "");
    EXPECT_EQ(parts[0].contentType, "application/json");
    EXPECT_EQ(parts[0].data, R"({"content":"hi"})");
    EXPECT_EQ(parts[1].name, "log.txt");
    EXPECT_EQ(parts[1].fileName, "log.txt");
    EXPECT_EQ(parts[1].contentType, "text/plain");
    EXPECT_EQ(parts[1].data, std::string("line\0two", 8));
}

TEST_F(HttpTransferClientTest, AStalledServerEndsAtTheTimeOutAsAConnectionError)
{
    server.Script("/stall", LoopbackReply{200, "", {}, true});
    // The 0.2 second limit is far below Exchange's 5 second wait, so the client's own time-out has
    // to produce the answer.
    std::optional<HttpResponse> answer = Exchange(Request(HttpMethod::Head, "/stall", 0.2));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResultKind::ConnectionError);
    // The text comes from libcurl, so only its presence is checked and not its wording.
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(HttpTransferClientTest, ARefusedPortIsAConnectionError)
{
    HttpRequest request;
    request.method = HttpMethod::Head;
    // Port 1 on the loopback address is closed on any test machine.
    request.url = "http://127.0.0.1:1/";
    std::optional<HttpResponse> answer = Exchange(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResultKind::ConnectionError);
    // No response ever arrived, so the status keeps its initial 0.
    EXPECT_EQ(answer->status, 0);
}

// Each case breaks one rule and keeps the rest valid, so a refusal points to a single check:
// scheme, empty address, line break in a header, zero time-out, form on GET, quote in a file name.
TEST_F(HttpTransferClientTest, RefusesRequestsItMustNotSendWithALoggedError)
{
    struct Case
    {
        std::string url;
        std::pair<std::string, std::string> header;
        double timeout;
    };
    const Case cases[] = {
        {"file:///etc/passwd", {"A", "b"}, 5.0},
        {"ftp://127.0.0.1/", {"A", "b"}, 5.0},
        {"", {"A", "b"}, 5.0},
        {server.Url("/x"), {"A", "b\r\nInjected: yes"}, 5.0},
        {server.Url("/x"), {"A", "b"}, 0.0},
        {server.Url("/form-on-get"), {"A", "b"}, 5.0},
        {server.Url("/form-bad-part"), {"A", "b"}, 5.0},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case so that the count of one error below belongs to this request
        // alone.
        log().Clear();
        HttpRequest request;
        request.url = c.url;
        request.headers = {c.header};
        request.timeoutSeconds = c.timeout;
        // The ending of the address selects the form to attach. The method is still the default
        // GET here, which is what makes this form invalid.
        if (c.url.ends_with("/form-on-get"))
            request.form = {{"a", "", "", "b"}};
        if (c.url.ends_with("/form-bad-part"))
        {
            // POST is set so that the request passes the method check and fails on the part's file
            // name.
            request.method = HttpMethod::Post;
            request.form = {{"a", "x\"; name=\"b", "", "b"}};
        }
        std::optional<HttpResponse> answer = Exchange(request);
        ASSERT_TRUE(answer.has_value()) << c.url;
        EXPECT_EQ(answer->result, HttpResultKind::ConnectionError) << c.url;
        const std::vector<std::string> errors = log().Messages(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.url;
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        EXPECT_EQ(errors[0].rfind("[HttpClient] Request refused: ", 0), 0u) << errors[0];
    }
    // Checked after all cases: the requests with a valid server address were stopped before any of
    // them reached it.
    EXPECT_TRUE(server.Received().empty());
}

TEST(HttpClientDeliveryTest, AnswersArriveInAFrameOfTheRunningRuntime)
{
    Engine::Runtime::ResetForTests();
    Engine::Runtime runtime;
    // Declared after the Runtime, so it is destroyed while that Runtime still exists.
    Engine::Testing::ScriptedHttpClient client;
    client.AnswerStatus("http://a.test/", 204);
    client.NeverAnswer("http://silent.test/");
    std::optional<HttpResponse> answered;
    bool silentAnswered = false;
    HttpRequest probe;
    probe.url = "http://a.test/";
    // The request is passed as a copy, which lets `probe` be changed and used again for the second
    // address.
    client.Send(probe, [&](HttpResponse r) { answered = r; });
    probe.url = "http://silent.test/";
    client.Send(probe, [&](HttpResponse) { silentAnswered = true; });
    EXPECT_FALSE(answered.has_value());
    // Nothing calls DeliverAnswers here; the answer can arrive only through the frames.
    runtime.RunFrames(3);
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(answered->status, 204);
    EXPECT_FALSE(silentAnswered);
    // The silent request must still be counted as waiting, not dropped or answered with an error.
    EXPECT_EQ(client.PendingCount(), 1);
}

} // namespace
