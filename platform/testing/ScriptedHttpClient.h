#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Engine::Testing
{

/// An HTTP client double for managers' tests: answers scripted per address after a number of frames, or never;
/// an address without a script is refused as a connection error. Answers arrive on the main thread in the Update
/// phase of the running Runtime (or at DeliverAnswers).
class ScriptedHttpClient final : public Engine::Net::IHttpClient
{
public:
    /// The answer to one address.
    struct Script
    {
        Engine::Net::HttpResponse response;
        /// Deliveries (frames) that pass before the answer; at least one.
        int delayFrames = 1;
        /// Never answers.
        bool silent = false;
    };

    ScriptedHttpClient();

    /// Answers `response` to `url` after `delayFrames` frames.
    void Answer(const std::string& url, Engine::Net::HttpResponse response, int delayFrames = 1);
    /// Answers a plain success with `status` to `url`.
    void AnswerStatus(const std::string& url, long status);
    /// Never answers requests to `url`.
    void NeverAnswer(const std::string& url);

    void Send(Engine::Net::HttpRequest request, Engine::Net::HttpCompletion completion) override;
    void DeliverAnswers() override;

    /// Every request sent so far, in order.
    const std::vector<Engine::Net::HttpRequest>& Requests() const { return _requests; }
    /// Requests sent and not yet answered (silent ones included).
    int PendingCount() const { return static_cast<int>(_pending.size()); }

private:
    struct Pending
    {
        Engine::Net::HttpCompletion completion;
        Script script;
    };

    std::map<std::string, Script> _scripts;
    std::vector<Engine::Net::HttpRequest> _requests;
    std::vector<Pending> _pending;
    Engine::Net::HttpAnswerPump _pump;
};

} // namespace Engine::Testing
