#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/FramePhase.h"

namespace Engine::Net
{

/// The HTTP methods a request may use.
enum class HttpMethod
{
    Get,
    Delete,
    Post,
    Put,
    Head,
};

/// How a request ended.
enum class HttpResultKind
{
    /// An answer with a status below 400.
    Success,
    /// No answer: refused, unresolved, timed out, or a request the client would not send.
    ConnectionError,
    /// An answer with an error status (400 and above).
    ProtocolError,
    /// An answer whose body could not be taken in.
    DataProcessingError,
};

/// The name of a result kind ("Success", "ConnectionError", "ProtocolError", "DataProcessingError").
const char* HttpResultKindName(HttpResultKind kind);

/// One part of a multipart form: a data field, or a file when it has a file name.
struct HttpFormPart
{
    std::string name;
    /// Empty for a data field.
    std::string fileName;
    /// Empty: none is sent.
    std::string contentType;
    /// The part's bytes.
    std::string data;
};

/// One request: sent as it stands, answered once.
struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    /// An http or https address; other schemes are refused.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A multipart form (POST only), sent instead of `body` when it has parts.
    std::vector<HttpFormPart> form;
    /// Seconds the whole transfer may take before it counts as a connection error; must be above 0.
    double timeoutSeconds = 30.0;
};

/// The answer to one request.
struct HttpResponse
{
    HttpResultKind result = HttpResultKind::ConnectionError;
    /// The HTTP status, 0 without an answer.
    long status = 0;
    /// The answer's bytes as received (any bytes: pictures and sounds too).
    std::string body;
    /// Why the request failed; empty on success.
    std::string error;
};

/// Called on the main thread with the answer.
using HttpCompletion = std::function<void(HttpResponse)>;

/// Sends HTTP requests; every answer is handed to the main thread, never inside Send.
class IHttpClient
{
public:
    virtual ~IHttpClient();
    /// Sends `request`; `completion` runs on the main thread once, in a later frame (or a later DeliverAnswers).
    virtual void Send(HttpRequest request, HttpCompletion completion) = 0;
    /// Main thread: runs the completions of the answers that have arrived. The running Runtime calls it each frame.
    virtual void DeliverAnswers() = 0;
};

/// The client in use: the real one unless tests put another in its place.
class HttpClient
{
public:
    static IHttpClient& Current();
    /// Puts `client` in use; none goes back to the real one.
    static void SetCurrent(std::shared_ptr<IHttpClient> client);
};

/// Why a request may not be sent (a scheme other than http or https, line breaks in a header, a bad time-out, a form
/// on another method than POST or with a part without a name or with line breaks or quotes in its texts), or empty
/// when it may.
std::string HttpRequestProblem(const HttpRequest& request);

/// Keeps a client's DeliverAnswers running each frame on the running Runtime.
class HttpAnswerPump
{
public:
    explicit HttpAnswerPump(std::function<void()> deliver) : _deliver(std::move(deliver)) {}
    ~HttpAnswerPump();
    HttpAnswerPump(const HttpAnswerPump&) = delete;
    HttpAnswerPump& operator=(const HttpAnswerPump&) = delete;

    /// Main thread: hooks the delivery to the running Runtime unless it already is.
    void Attach();

private:
    std::function<void()> _deliver;
    // Held by the hook itself: expired once the Runtime that ran it has dropped it.
    std::weak_ptr<int> _hookAlive;
    PhaseHookHandle _hook{};
};

} // namespace Engine::Net
