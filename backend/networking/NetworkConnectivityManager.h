#pragma once

#include <string>
#include <vector>

#include "backend/api/INetworkConnectivityManager.h"
#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/tasks/Task.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Networking
{

/// Whether the device reaches the internet: probes (the connectivity probe in use) of a short list of addresses, and,
/// when the game requires a connection, a loop behind the error window until a probe gets through (at load and after
/// each resume). Registers under its own type and, through a small view of its verdict, under
/// INetworkConnectivityManager once loaded (the service bases hold their service marker as a plain base, the lower
/// modules' interfaces as a shared one, so one class cannot be both).
class NetworkConnectivityManager : public Vesk::Loader::ALoadableServiceManager<NetworkConnectivityManager>,
                                   public Engine::IAssetFieldReader
{
public:
    static constexpr int MAX_AUTOMATIC_CHECK_ATTEMPTS = 3;

    /// The game cannot run without a connection.
    bool m_RequireConnection = true;
    /// The probe addresses, tried in order.
    std::vector<std::string> m_UrlsToCheckConnectionTo = {"https://www.example.com", "https://www.example.org",
                                                          "https://www.example.net"};
    /// Shown when no probe gets through.
    Engine::Ptr<Vesk::View::WindowDefinition> m_ErrorWindowDefinition;
    /// Seconds each probe may take before it counts as a connection error.
    double ProbeTimeoutSeconds = 10.0;

    /// Whether the latest probe that reached a verdict got through.
    bool IsConnected() const { return _isConnected; }
    /// The latest verdict, Unknown while none has been reached.
    ConnectivityState State() const { return _state; }

    /// Probes the addresses, up to three passes a real second apart; true once one answers.
    Engine::Task<bool> CheckConnection();
    /// Completes only once a probe got through, showing the error window after every failed check.
    Engine::Task<> RequireConnection();
    /// Starts RequireConnection without awaiting it when a connection is required; otherwise nothing.
    void ReportConnectionProblem();
    /// Opens the error window on the root of the window stack and completes when it is closed (at once, logged,
    /// without a window manager or a window).
    virtual Engine::Task<> OpenErrorWindow();

    /// Reads "_RequireConnection", "_UrlsToCheckConnectionTo", "_ErrorWindowDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the window manager.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnLoaded() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Task<bool> SendCheckConnectionRequest(std::string url);
    void SetConnected(bool connected);

    bool _isConnected = false;
    ConnectivityState _state = ConnectivityState::Unknown;
    // Registered under INetworkConnectivityManager while this is loaded.
    Engine::Ptr<INetworkConnectivityManager> _view;
};

} // namespace Vesk::Networking
