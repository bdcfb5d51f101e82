#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace Engine::GameServices
{

/// The options the backend client is initialised with: named values.
struct InitializationOptions
{
    /// The option that switches the client's telemetry off ("true").
    static constexpr const char* TelemetryDisabledKey = "telemetry-disabled";
    /// The option that names the backend environment.
    static constexpr const char* EnvironmentNameKey = "environment-name";

    std::map<std::string, std::string> values;

    void SetOption(const std::string& key, std::string value) { values[key] = std::move(value); }
    void SetEnvironmentName(std::string name) { SetOption(EnvironmentNameKey, std::move(name)); }
};

/// The game backend's client: initialised once, before any other call.
class IGameServicesSdk
{
public:
    virtual ~IGameServicesSdk();
    /// Completes once the client is ready; fails with RequestFailedException or another exception otherwise.
    virtual Engine::Task<> InitializeAsync(InitializationOptions options) = 0;
    /// True once an initialisation has succeeded.
    virtual bool IsInitialized() const = 0;
};

/// The client in use: headless, one that initialises at once; tests put a scripted one in its place.
class GameServicesSdk
{
public:
    static IGameServicesSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IGameServicesSdk> sdk);
};

} // namespace Engine::GameServices
