/*
 * Decides whether the device is online by probing a list of addresses, and keeps the latest
 * verdict as a flag and a state. When a connection is required, loading, a resume and a reported
 * problem all enter the same loop: check, show the error window on failure, check again. When it
 * is not, loading makes one check and goes on whatever the result. The coroutines hold a strong
 * pointer to the manager, because it may be destroyed while they are suspended. Other modules read
 * the verdict through a small view that is registered once loading is done.
 */
#include "backend/networking/NetworkConnectivityManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/runtime/Application.h"
#include "platform/tasks/FrameWaits.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Networking
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// The manager's verdict as the lower modules read it.
class NetworkConnectivityView final : public Engine::Object, public INetworkConnectivityManager
{
public:
    // Held weakly, so a registered view does not keep the manager alive; once the manager is gone
    // the view answers not connected and Unknown.
    explicit NetworkConnectivityView(Engine::Weak<NetworkConnectivityManager> manager) : _manager(std::move(manager)) {}

    bool IsConnected() const override
    {
        const auto manager = _manager.lock();
        return manager && manager->IsConnected();
    }
    ConnectivityState State() const override
    {
        const auto manager = _manager.lock();
        return manager ? manager->State() : ConnectivityState::Unknown;
    }

private:
    Engine::Weak<NetworkConnectivityManager> _manager;
};

} // namespace

void NetworkConnectivityManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RequireConnection", m_RequireConnection);
    context.Read(fields, "_UrlsToCheckConnectionTo", m_UrlsToCheckConnectionTo);
    context.ReadReference(fields, "_ErrorWindowDefinition", m_ErrorWindowDefinition);
}

Engine::Task<> NetworkConnectivityManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // A reload starts from no verdict. Without this an earlier Connected would survive a check on
    // a device without a network, which leaves the verdict alone.
    _isConnected = false;
    _state = ConnectivityState::Unknown;
    // The first branch ends only with a connection; the second drops the result, so offline
    // loading goes on after a failed check of about three seconds.
    if (m_RequireConnection)
        co_await RequireConnection();
    else
        co_await CheckConnection();
}

void NetworkConnectivityManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // The require loop may open the error window while this manager is still loading, so the
    // window manager has to be there before.
    dependencies.insert(typeid(Vesk::View::WindowManager));
}

void NetworkConnectivityManager::OnLoaded()
{
    ALoadableServiceManager::OnLoaded();
    // Created once and kept for later loads; OnDestroy needs this same pointer to unregister it.
    if (!_view)
        _view = std::make_shared<NetworkConnectivityView>(SharedAs<NetworkConnectivityManager>());
    AGame::RegisterService<INetworkConnectivityManager>(_view);
}

void NetworkConnectivityManager::OnDestroy()
{
    // Null when loading never finished, and then nothing was registered.
    if (_view)
        AGame::UnregisterService<INetworkConnectivityManager>(_view);
    ALoadableServiceManager::OnDestroy();
}

void NetworkConnectivityManager::OnApplicationPause(bool paused)
{
    // Acts on the resume, not on the pause: the network may have changed while the game was in the
    // background.
    if (!paused && m_RequireConnection)
        static_cast<void>(RequireConnection());
}

void NetworkConnectivityManager::ReportConnectionProblem()
{
    if (m_RequireConnection)
        static_cast<void>(RequireConnection());
}

// Changes flag and state together so that they cannot disagree; Unknown comes only from the
// initial value and from the start of a load.
void NetworkConnectivityManager::SetConnected(bool connected)
{
    _isConnected = connected;
    _state = connected ? ConnectivityState::Connected : ConnectivityState::NotConnected;
}

Engine::Task<bool> NetworkConnectivityManager::SendCheckConnectionRequest(std::string url)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // No network at all: answers false without a probe or a log line and leaves the verdict as it
    // was, so IsConnected can still be true after this.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
        co_return false;
    // A probe of its own time-out: a server that accepts and never answers must not hold the loading.
    Engine::Task<Engine::Net::HttpResponse> probe =
        Engine::Net::ConnectivityProbe::Current().Probe(std::move(url), ProbeTimeoutSeconds);
    Engine::Net::HttpResponse response = co_await probe;
    // The pointer keeps the memory, not the object's life in the scene: a manager destroyed during
    // the probe takes no verdict.
    if (!self->IsAlive())
        co_return false;
    // An error status counts as a failure as well, so a server that answers 500 means not
    // connected. Other result kinds fall through to connected.
    if (response.result == Engine::Net::HttpResultKind::ConnectionError ||
        response.result == Engine::Net::HttpResultKind::ProtocolError)
    {
        VDEBUG_LOG_ERROR(std::string("[NetworkConnectivityManager] Connection error occurred (") +
                         Engine::Net::HttpResultKindName(response.result) + "). " + response.error);
        SetConnected(false);
        co_return false;
    }
    SetConnected(true);
    co_return true;
}

Engine::Task<bool> NetworkConnectivityManager::CheckConnection()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // A copy: the authored list may change while the probes run.
    const std::vector<std::string> urls = m_UrlsToCheckConnectionTo;
    for (int pass = 0; pass < MAX_AUTOMATIC_CHECK_ATTEMPTS; ++pass)
    {
        for (const std::string& url : urls)
        {
            if (co_await SendCheckConnectionRequest(url))
                co_return true;
        }
        // Waits after the last pass too, so a failed check lasts at least three seconds even with
        // an empty list. Two refused addresses make six probes and three waits.
        co_await Engine::Tasks::Delay(1.0, true);
    }
    co_return false;
}

Engine::Task<> NetworkConnectivityManager::RequireConnection()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // A failed check has waited three real seconds, so a window that closes at once cannot make this spin.
    while (!co_await CheckConnection())
        co_await OpenErrorWindow();
}

Engine::Task<> NetworkConnectivityManager::OpenErrorWindow()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (!windows || !m_ErrorWindowDefinition)
    {
        VDEBUG_LOG_ERROR(
            "[NetworkConnectivityManager] No error window to show: " +
            std::string(!windows ? "no window manager is registered" : "_ErrorWindowDefinition is not set"));
        co_return;
    }
    // Shared with the callback, which may run after this function has suspended and holds nothing
    // of the manager.
    auto closed = std::make_shared<bool>(false);
    const auto window = windows->OpenWindowOnRoot(m_ErrorWindowDefinition, {},
                                                  [closed](const Vesk::View::WindowReturnData&) { *closed = true; });
    // Without a window the callback would never set the flag, and the wait below would not end.
    if (!window)
        co_return;
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
    std::function<bool()> windowClosed = [closed] { return *closed; };
    co_await Engine::Tasks::WaitUntil(std::move(windowClosed));
}

} // namespace Vesk::Networking
