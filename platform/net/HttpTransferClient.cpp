/*
 * Runs HTTP transfers with libcurl on one worker thread and hands the answers back to the thread
 * that calls DeliverAnswers. Send checks a request and puts it in `_waiting`; Work takes it from
 * there, drives it on the multi handle and queues the outcome in `_answers`. Both queues and the
 * stop flag are shared under `_lock`, and curl_multi_wakeup cuts the worker's wait short when one
 * of them needs its attention. Refused requests skip the worker but go through the same answer
 * queue.
 */
#include "platform/net/HttpTransferClient.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/diagnostics/Log.h"

namespace Engine::Net
{

// Everything libcurl points into during one transfer. It is held by unique_ptr and must stay at
// one address, because `sink`, `errorText` and the request's body are passed to libcurl as raw
// pointers.
struct HttpTransferClient::Transfer
{
    HttpRequest request;
    HttpCompletion completion;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string received;
    bool tooLarge = false;
    // What the write callback sees: the buffer and the too-large mark.
    std::pair<std::string*, bool*> sink{&received, &tooLarge};
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        // The easy handle goes first since it still refers to the header list and the form; the
        // two free calls accept null.
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_mime_free(form);
    }
};

namespace
{

void HttpTransferGlobalInit()
{
    static std::once_flag once;
    // curl_global_init has to finish before other libcurl use, and call_once makes clients built
    // at the same time wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Collects body bytes as they arrive, in as many calls as libcurl needs. The limit applies to the
// total: exactly 67108864 bytes pass, one more does not.
size_t HttpTransferWrite(char* data, size_t size, size_t count, void* user)
{
    auto* received = static_cast<std::pair<std::string*, bool*>*>(user);
    size_t bytes = size * count;
    if (received->first->size() + bytes > HttpTransferClient::MaxResponseBytes)
    {
        *received->second = true;
        // Returning fewer bytes than were offered makes libcurl end the transfer with
        // CURLE_WRITE_ERROR.
        return 0;
    }
    received->first->append(data, bytes);
    return bytes;
}

// Sorts failed transfers only, as Work handles CURLE_OK itself. Time-outs, refused connections and
// unresolved names all take the default branch.
HttpResultKind HttpTransferKindOf(CURLcode code)
{
    switch (code)
    {
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
        return HttpResultKind::DataProcessingError;
    default:
        return HttpResultKind::ConnectionError;
    }
}

} // namespace

HttpTransferClient::HttpTransferClient() : _pump([this] { DeliverAnswers(); })
{
    HttpTransferGlobalInit();
    _multi = curl_multi_init();
    // Started last, because Work uses `_multi` from its first pass.
    _worker = std::thread([this] { Work(); });
}

HttpTransferClient::~HttpTransferClient()
{
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    // Without the wakeup the join could wait for up to a second, until the worker's poll runs out.
    // The multi handle may be cleaned up only after the join, when no thread uses it.
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    _worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void HttpTransferClient::Send(HttpRequest request, HttpCompletion completion)
{
    // Repeated on each Send so that a Runtime started after this client was built is still found;
    // Attach does nothing when already hooked.
    _pump.Attach();
    if (std::string problem = HttpRequestProblem(request); !problem.empty())
    {
        Logger::Write(LogLevel::Error, "[HttpClient] Request refused: " + problem);
        // Queued rather than called, so a refused request is answered in the same way as one that
        // was sent.
        QueueAnswer(std::move(completion), HttpResponse{HttpResultKind::ConnectionError, 0, {}, problem});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    {
        std::lock_guard guard(_lock);
        _waiting.push_back(std::move(transfer));
    }
    // Tells a worker sleeping in curl_multi_poll to pick up the new transfer now.
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void HttpTransferClient::DeliverAnswers()
{
    std::vector<Answer> answers;
    {
        std::lock_guard guard(_lock);
        // Taking the whole batch out lets completions run without the lock, so they can call Send
        // again. Answers queued meanwhile stay for the next call.
        answers.swap(_answers);
    }
    for (Answer& answer : answers)
    {
        if (!answer.completion)
            continue;
        // One throwing completion is logged and the rest of the batch still runs.
        try
        {
            answer.completion(std::move(answer.response));
        }
        catch (const std::exception& exception)
        {
            Logger::Write(LogLevel::Exception, std::string("[HttpClient] A completion failed: ") + exception.what());
        }
    }
}

bool HttpTransferClient::WaitForAnswer(std::chrono::milliseconds bound)
{
    std::unique_lock guard(_lock);
    // The predicate covers an answer queued before the wait began as well as spurious wakeups. The
    // answer stays in the queue.
    return _answered.wait_for(guard, bound, [this] { return !_answers.empty(); });
}

void HttpTransferClient::QueueAnswer(HttpCompletion completion, HttpResponse response)
{
    {
        std::lock_guard guard(_lock);
        _answers.push_back(Answer{std::move(completion), std::move(response)});
    }
    _answered.notify_all();
}

// The worker's loop: take over new requests, advance all transfers, queue the finished ones, then
// sleep until there is network activity or a wakeup. `running` belongs to this thread alone and
// needs no lock.
void HttpTransferClient::Work()
{
    auto* multi = static_cast<CURLM*>(_multi);
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;)
    {
        std::vector<std::unique_ptr<Transfer>> started;
        {
            std::lock_guard guard(_lock);
            if (_stopping)
                break;
            started.swap(_waiting);
        }
        for (std::unique_ptr<Transfer>& transfer : started)
        {
            CURL* easy = curl_easy_init();
            transfer->easy = easy;
            const HttpRequest& request = transfer->request;
            curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            // Keeps libcurl from using signals for time-outs, which is unsuitable in a program
            // with several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            // Covers the whole transfer, redirects included: 0.2 seconds become 200 ms.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
            switch (request.method)
            {
            case HttpMethod::Get:
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                break;
            case HttpMethod::Put:
                // Only replaces the verb; the body is attached below through the POST fields.
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
                break;
            case HttpMethod::Delete:
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
                break;
            }
            if (!request.form.empty())
            {
                transfer->form = curl_mime_init(easy);
                for (const HttpFormPart& formPart : request.form)
                {
                    curl_mimepart* part = curl_mime_addpart(transfer->form);
                    curl_mime_name(part, formPart.name.c_str());
                    // The explicit size keeps zero bytes in the data, and libcurl makes its own
                    // copy.
                    curl_mime_data(part, formPart.data.data(), formPart.data.size());
                    if (!formPart.fileName.empty())
                        curl_mime_filename(part, formPart.fileName.c_str());
                    if (!formPart.contentType.empty())
                        curl_mime_type(part, formPart.contentType.c_str());
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->form);
            }
            else if (request.method != HttpMethod::Get && request.method != HttpMethod::Head)
            {
                // The size is given so that zero bytes do not end the body and an empty body is
                // sent as length 0. CURLOPT_POSTFIELDS does not copy, so the text must live on in
                // `transfer->request`.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
            }
            for (const auto& [name, value] : request.headers)
                transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
            if (transfer->headers != nullptr)
                curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransferWrite);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(transfer));
        }

        int stillRunning = 0;
        // Does not block; it moves each transfer as far as it can go right now.
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
        {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* easy = message->easy_handle;
            CURLcode code = message->data.result;
            // The message is invalid after this call, which is why the handle and the result were
            // copied out first.
            curl_multi_remove_handle(multi, easy);
            auto found = running.find(easy);
            if (found == running.end())
                continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            running.erase(found);
            HttpResponse response;
            // Read before the handle is cleaned up with `transfer`; it stays 0 if no response
            // came.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (code == CURLE_OK)
            {
                response.body = std::move(transfer->received);
                if (response.status >= 400)
                {
                    response.result = HttpResultKind::ProtocolError;
                    response.error = "HTTP/1.1 " + std::to_string(response.status);
                }
                else
                    response.result = HttpResultKind::Success;
            }
            else
            {
                // The mark is checked first so that an oversized body gets its own error text
                // instead of libcurl's general write error.
                response.result = transfer->tooLarge ? HttpResultKind::DataProcessingError : HttpTransferKindOf(code);
                response.error = transfer->tooLarge               ? std::string("the response body is too large")
                                 : transfer->errorText[0] != '\0' ? std::string(transfer->errorText)
                                                                  : std::string(curl_easy_strerror(code));
            }
            QueueAnswer(std::move(transfer->completion), std::move(response));
        }
        // Sleeps for at most 1000 ms. A wakeup sent before the poll starts still ends it at once,
        // so a request queued just after the swap above is not delayed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Easy handles must leave the multi handle before `running` is destroyed and cleans them up.
    for (auto& [easy, transfer] : running)
        curl_multi_remove_handle(multi, easy);
}

} // namespace Engine::Net
