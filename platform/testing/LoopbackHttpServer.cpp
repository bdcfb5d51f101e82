/*
 * Serves scripted HTTP replies from a background thread and keeps what it was sent. GET and DELETE
 * go straight to Handle, while POST and PUT first collect their content through ReadContent.
 * Handle records the request and looks up its reply under the lock that Script and Received also
 * take. The destructor raises the ending flag and wakes held requests before it stops the server
 * and joins the thread.
 */
#include "platform/testing/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Engine::Testing
{

namespace
{

bool LoopbackSameNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string LoopbackRequest::Header(const std::string& name) const
{
    // The map orders its keys by case, so a lookup of "content-type" would miss "Content-Type"; a
    // scan finds it.
    for (const auto& [key, value] : headers)
    {
        if (LoopbackSameNoCase(key, name))
            return value;
    }
    return {};
}

struct LoopbackHttpServer::State
{
    httplib::Server server;
    int port = 0;
    std::thread thread;
    mutable std::mutex lock;
    std::condition_variable released;
    bool ending = false;
    std::map<std::string, LoopbackReply> replies;
    std::vector<LoopbackRequest> received;

    // Reads a body or, for a multipart form, its parts in the order they came.
    static void ReadContent(const httplib::Request& request, const httplib::ContentReader& reader,
                            LoopbackRequest& into)
    {
        if (!request.is_multipart_form_data())
        {
            reader([&](const char* data, size_t length) {
                into.body.append(data, length);
                return true;
            });
            return;
        }
        // The first callback opens a part and the second appends to the latest one, since the data
        // of a part can come in several pieces.
        reader(
            [&](const httplib::MultipartFormData& header) {
                into.parts.push_back(LoopbackFormPart{header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char* data, size_t length) {
                into.parts.back().data.append(data, length);
                return true;
            });
    }

    void Handle(const httplib::Request& request, httplib::Response& response, LoopbackRequest content = {})
    {
        LoopbackReply reply;
        bool scripted = false;
        {
            std::unique_lock guard(lock);
            content.method = request.method;
            content.path = request.path;
            content.target = request.target;
            // The GET and DELETE handlers pass no content, so the body is taken from the request
            // itself.
            if (content.body.empty() && content.parts.empty())
                content.body = request.body;
            // Recorded before any wait, so a test can see a stalled request in Received while it
            // is still held. The content is moved from here on; the headers go into the stored
            // entry.
            received.push_back(std::move(content));
            for (const auto& [key, value] : request.headers)
                received.back().headers.emplace(key, value);
            // The path excludes the query: a reply scripted for "/a" also answers "/a?x=1".
            if (auto found = replies.find(request.path); found != replies.end())
            {
                // A copy, because the waits below release the lock and Script may replace the
                // entry meanwhile.
                reply = found->second;
                scripted = true;
            }
            if (reply.stall)
            {
                // Waiting releases the lock, so other requests, Script and Received go on. The
                // predicate ignores spurious wake-ups and returns at once when the server is
                // already ending.
                released.wait_for(guard, StallBound, [this] { return ending; });
                return;
            }
            // A delay of 30 s is cut to the 10 s of StallBound, and the server's end cuts it
            // shorter still.
            if (reply.delay.count() > 0)
                released.wait_for(guard, std::min<std::chrono::milliseconds>(reply.delay, StallBound),
                                  [this] { return ending; });
        }
        response.status = scripted ? reply.status : 404;
        response.set_content(reply.body, reply.contentType.c_str());
    }
};

LoopbackHttpServer::LoopbackHttpServer() : _state(std::make_unique<State>())
{
    // The handlers and the thread hold the bare State pointer; it stays valid because the
    // destructor joins the thread before the State is freed.
    State* state = _state.get();
    auto handler = [state](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    };
    auto reading = [state](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        LoopbackRequest content;
        State::ReadContent(request, reader, content);
        state->Handle(request, response, std::move(content));
    };
    state->server.Get(".*", handler);
    state->server.Post(".*", reading);
    state->server.Put(".*", reading);
    state->server.Delete(".*", handler);
    // Binding happens here, not on the thread, so the port is known once the constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0)
        throw std::runtime_error("LoopbackHttpServer: no port on 127.0.0.1");
    state->thread = std::thread([state] { state->server.listen_after_bind(); });
    // A stop before the loop runs would be lost and leave the loop running for ever.
    const auto giveUp = std::chrono::steady_clock::now() + StallBound;
    while (!state->server.is_running() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        std::lock_guard guard(_state->lock);
        // Set under the lock, so a request between testing the flag and going to sleep cannot miss
        // the notification.
        _state->ending = true;
    }
    _state->released.notify_all();
    _state->server.stop();
    _state->thread.join();
}

int LoopbackHttpServer::Port() const { return _state->port; }

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackHttpServer::Script(const std::string& path, LoopbackReply reply)
{
    std::lock_guard guard(_state->lock);
    _state->replies[path] = std::move(reply);
}

std::vector<LoopbackRequest> LoopbackHttpServer::Received() const
{
    std::lock_guard guard(_state->lock);
    // Copied under the lock, as server threads may be appending.
    return _state->received;
}

} // namespace Engine::Testing
