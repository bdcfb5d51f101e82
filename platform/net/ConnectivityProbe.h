#pragma once

#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/tasks/Task.h"

namespace Engine::Net
{

/// Tells whether one address answers, as a HEAD request to it would.
class IConnectivityProbe
{
public:
    virtual ~IConnectivityProbe();
    /// Probes `url`, giving up after `timeoutSeconds`; completes on the main thread with the answer.
    virtual Task<HttpResponse> Probe(std::string url, double timeoutSeconds) = 0;
};

/// HEAD requests through the HTTP client in use.
class HttpConnectivityProbe final : public IConnectivityProbe
{
public:
    Task<HttpResponse> Probe(std::string url, double timeoutSeconds) override;
};

/// Headless: every address answers at once with status 200 and no request leaves the machine, since the backend
/// the game talks to is the local one.
class LocalConnectivityProbe final : public IConnectivityProbe
{
public:
    Task<HttpResponse> Probe(std::string url, double timeoutSeconds) override;
};

/// The probe in use: headless, the local one; a build that talks to a real backend or a test puts another in its
/// place.
class ConnectivityProbe
{
public:
    static IConnectivityProbe& Current();
    /// Puts `probe` in use; none goes back to the local one.
    static void SetCurrent(std::shared_ptr<IConnectivityProbe> probe);
};

} // namespace Engine::Net
