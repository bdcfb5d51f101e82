/*
 * Answers HTTP requests from scripts keyed by the exact URL. Send pairs the request's completion
 * with a copy of its script, and each DeliverAnswers pass counts that copy down until the answer
 * is due. The pump is built around DeliverAnswers and attached on each Send.
 */
#include "platform/testing/ScriptedHttpClient.h"

#include <utility>

namespace Engine::Testing
{

using Engine::Net::HttpCompletion;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResultKind;

ScriptedHttpClient::ScriptedHttpClient() : _pump([this] { DeliverAnswers(); }) {}

void ScriptedHttpClient::Answer(const std::string& url, HttpResponse response, int delayFrames)
{
    // Scripting a URL again replaces its entry, but requests already sent keep their own copy. A
    // delay of 0 or -2 becomes 1.
    _scripts[url] = Script{std::move(response), delayFrames < 1 ? 1 : delayFrames, false};
}

void ScriptedHttpClient::AnswerStatus(const std::string& url, long status)
{
    HttpResponse response;
    response.status = status;
    response.result = status >= 400 ? HttpResultKind::ProtocolError : HttpResultKind::Success;
    if (status >= 400)
        response.error = "HTTP/1.1 " + std::to_string(status);
    Answer(url, std::move(response));
}

void ScriptedHttpClient::NeverAnswer(const std::string& url) { _scripts[url] = Script{{}, 1, true}; }

void ScriptedHttpClient::Send(HttpRequest request, HttpCompletion completion)
{
    _pump.Attach();
    Script script;
    if (auto found = _scripts.find(request.url); found != _scripts.end())
        script = found->second;
    else
        script.response = HttpResponse{HttpResultKind::ConnectionError, 0, {}, "Cannot connect to destination host"};
    _requests.push_back(std::move(request));
    _pending.push_back(Pending{std::move(completion), std::move(script)});
}

void ScriptedHttpClient::DeliverAnswers()
{
    // Due answers leave _pending before a completion runs, because a completion may call Send,
    // which appends to _pending and could invalidate the iterator.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();)
    {
        if (!it->script.silent && --it->script.delayFrames <= 0)
        {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        }
        else
            ++it;
    }
    for (Pending& answer : due)
    {
        if (answer.completion)
            answer.completion(std::move(answer.script.response));
    }
}

} // namespace Engine::Testing
