/*
 * Answers whether an address responds, through one probe shared by the whole process.
 * HttpConnectivityProbe turns the question into a HEAD request handed to SendAsync, while
 * LocalConnectivityProbe makes up a 200 answer. Current and SetCurrent read and replace the shared
 * slot under one lock.
 */
#include "platform/net/ConnectivityProbe.h"

#include <mutex>
#include <utility>

#include "platform/net/HttpAwait.h"

namespace Engine::Net
{

namespace
{

std::mutex& ConnectivityProbeLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IConnectivityProbe>& ConnectivityProbeSlot()
{
    static std::shared_ptr<IConnectivityProbe> current;
    return current;
}

} // namespace

IConnectivityProbe::~IConnectivityProbe() = default;

Task<HttpResponse> HttpConnectivityProbe::Probe(std::string url, double timeoutSeconds)
{
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return SendAsync(std::move(request));
}

Task<HttpResponse> LocalConnectivityProbe::Probe(std::string url, double timeoutSeconds)
{
    // Both arguments are left unused, so even a malformed address gets the 200.
    static_cast<void>(url);
    static_cast<void>(timeoutSeconds);
    HttpResponse response;
    response.result = HttpResultKind::Success;
    response.status = 200;
    co_return response;
}

IConnectivityProbe& ConnectivityProbe::Current()
{
    std::lock_guard guard(ConnectivityProbeLock());
    std::shared_ptr<IConnectivityProbe>& current = ConnectivityProbeSlot();
    // An empty slot, on first use or after SetCurrent was given null, is filled here, so the
    // reference returned always has an object behind it.
    if (!current)
        current = std::make_shared<LocalConnectivityProbe>();
    return *current;
}

void ConnectivityProbe::SetCurrent(std::shared_ptr<IConnectivityProbe> probe)
{
    // The former one is released outside the lock.
    std::shared_ptr<IConnectivityProbe> former;
    {
        std::lock_guard guard(ConnectivityProbeLock());
        former = std::exchange(ConnectivityProbeSlot(), std::move(probe));
    }
}

} // namespace Engine::Net
