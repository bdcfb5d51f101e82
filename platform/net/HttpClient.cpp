/*
 * Keeps the process-wide HTTP client, decides which requests may be sent, and ties answer delivery
 * to the frames of a Runtime. HttpRequestProblem returns the first fault it finds as text, or an
 * empty string. HttpAnswerPump hooks a callback into the Update phase and uses a shared token to
 * tell whether that hook still exists.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "platform/net/HttpTransferClient.h"
#include "platform/runtime/Runtime.h"

namespace Engine::Net
{

namespace
{

std::mutex& HttpClientCurrentLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IHttpClient>& HttpClientCurrentSlot()
{
    static std::shared_ptr<IHttpClient> current;
    return current;
}

bool HttpStartsWithNoCase(const std::string& text, std::string_view prefix)
{
    // Without this length check std::equal would read past the end of a shorter text.
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts matter because std::tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool HttpHasLineBreak(const std::string& text)
{
    // Zero bytes count too, since a text passed on as a C string would be cut at the first one.
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

} // namespace

IHttpClient::~IHttpClient() = default;

const char* HttpResultKindName(HttpResultKind kind)
{
    switch (kind)
    {
    case HttpResultKind::Success:
        return "Success";
    case HttpResultKind::ConnectionError:
        return "ConnectionError";
    case HttpResultKind::ProtocolError:
        return "ProtocolError";
    case HttpResultKind::DataProcessingError:
        return "DataProcessingError";
    }
    return "Unknown";
}

IHttpClient& HttpClient::Current()
{
    std::lock_guard guard(HttpClientCurrentLock());
    std::shared_ptr<IHttpClient>& current = HttpClientCurrentSlot();
    if (!current)
        current = std::make_shared<HttpTransferClient>();
    return *current;
}

void HttpClient::SetCurrent(std::shared_ptr<IHttpClient> client)
{
    // Declared outside the inner block so that the old client is destroyed after the lock is
    // released.
    std::shared_ptr<IHttpClient> former;
    {
        std::lock_guard guard(HttpClientCurrentLock());
        former = std::exchange(HttpClientCurrentSlot(), std::move(client));
    }
}

std::string HttpRequestProblem(const HttpRequest& request)
{
    if (!HttpStartsWithNoCase(request.url, "http://") && !HttpStartsWithNoCase(request.url, "https://"))
        return "only http and https addresses are allowed: '" + request.url + "'";
    if (HttpHasLineBreak(request.url) || request.url.find(' ') != std::string::npos)
        return "the address holds spaces or line breaks";
    for (const auto& [name, value] : request.headers)
    {
        // A line break in a value would start a further header line, and a colon in a name would
        // shift where the value begins.
        if (name.empty() || HttpHasLineBreak(name) || name.find(':') != std::string::npos || HttpHasLineBreak(value))
            return "header '" + name + "' is malformed";
    }
    // The isfinite test is needed for NaN, which compares false with `<= 0.0`.
    if (!std::isfinite(request.timeoutSeconds) || request.timeoutSeconds <= 0.0)
        return "the time-out must be a positive number of seconds";
    if (!request.form.empty() && request.method != HttpMethod::Post)
        return "a form is sent only with POST";
    for (const HttpFormPart& part : request.form)
    {
        const auto malformed = [](const std::string& text) {
            // Names and file names stand between quotes in a part's header, so a quote would end
            // them early.
            return HttpHasLineBreak(text) || text.find('"') != std::string::npos;
        };
        if (part.name.empty() || malformed(part.name) || malformed(part.fileName) || malformed(part.contentType))
            return "form part '" + part.name + "' is malformed";
    }
    return {};
}

HttpAnswerPump::~HttpAnswerPump()
{
    // If the token has expired, the Runtime has already dropped the hook and `_hook` no longer
    // refers to anything to remove.
    Runtime* runtime = Runtime::Current();
    if (runtime != nullptr && !_hookAlive.expired())
        runtime->RemovePhaseHook(_hook);
}

void HttpAnswerPump::Attach()
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !_hookAlive.expired())
        return;
    // After this function returns only the hook's lambda owns the token, so it expires with the
    // hook and a later Attach can hook into a new Runtime.
    auto alive = std::make_shared<int>(0);
    _hookAlive = alive;
    _hook = runtime->AddPhaseHook(FramePhase::Update, [alive, deliver = _deliver] { deliver(); });
}

} // namespace Engine::Net
