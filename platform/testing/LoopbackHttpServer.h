#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing
{

/// What the loopback server answers on one path.
struct LoopbackReply
{
    int status = 200;
    std::string body;
    /// Real time the server waits before it answers (server side: the test itself never sleeps).
    std::chrono::milliseconds delay{0};
    /// Accepts the request and never answers, until the server ends (bounded by StallBound).
    bool stall = false;
    /// The answer's content type.
    std::string contentType = "text/plain";
};

/// One part of a multipart form the loopback server received.
struct LoopbackFormPart
{
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string data;
};

/// What the loopback server received.
struct LoopbackRequest
{
    std::string method;
    std::string path;
    /// The request target as sent: the path with its query, still escaped.
    std::string target;
    std::multimap<std::string, std::string> headers;
    std::string body;
    /// The parts of a multipart form, in the order they were sent.
    std::vector<LoopbackFormPart> parts;

    /// The first value of header `name` (any case), empty when absent.
    std::string Header(const std::string& name) const;
};

/// An HTTP server on 127.0.0.1 at a port the system picks, answering scripted replies per path (404 elsewhere) on a
/// thread of its own; it ends, releasing stalled requests, when it is destroyed.
class LoopbackHttpServer
{
public:
    /// The longest a stalled or delayed request is held.
    static constexpr std::chrono::seconds StallBound{10};

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const;
    /// "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    /// Answers `reply` to every method on `path` from now on.
    void Script(const std::string& path, LoopbackReply reply);
    /// Every request received so far, in order.
    std::vector<LoopbackRequest> Received() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine::Testing
