#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Engine::Net
{

/// The real client: transfers run on a worker thread of their own, several at once; certificates are checked,
/// redirects stay on http and https, and each transfer ends at its time-out.
class HttpTransferClient final : public IHttpClient
{
public:
    /// Bodies beyond this many bytes end the transfer as a data-processing error.
    static constexpr std::size_t MaxResponseBytes = 64u * 1024u * 1024u;

    HttpTransferClient();
    /// Ends the transfers still running; their completions never run.
    ~HttpTransferClient() override;
    HttpTransferClient(const HttpTransferClient&) = delete;
    HttpTransferClient& operator=(const HttpTransferClient&) = delete;

    void Send(HttpRequest request, HttpCompletion completion) override;
    void DeliverAnswers() override;

    /// Blocks until an answer waits for DeliverAnswers or `bound` has passed; true when one waits. For headless
    /// tools and tests, which have no frames to wait on.
    bool WaitForAnswer(std::chrono::milliseconds bound);

private:
    struct Transfer;
    struct Answer
    {
        HttpCompletion completion;
        HttpResponse response;
    };

    void Work();
    void QueueAnswer(HttpCompletion completion, HttpResponse response);

    std::mutex _lock;
    std::condition_variable _answered;
    // Guarded by _lock: requests waiting for the worker, answers waiting for the main thread.
    std::vector<std::unique_ptr<Transfer>> _waiting;
    std::vector<Answer> _answers;
    bool _stopping = false;
    void* _multi = nullptr;
    HttpAnswerPump _pump;
    std::thread _worker;
};

} // namespace Engine::Net
