#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace Engine
{

/// One value of the remote configuration, as the service stores it.
class ConfigValue
{
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : _text(std::move(text)) {}

    /// The value as text (empty for a key the service does not know).
    const std::string& StringValue() const { return _text; }

private:
    std::string _text;
};

/// The remote-configuration service of the app platform: a key-value configuration fetched from a server, then
/// activated on the device. Called on the main thread.
class IFirebaseRemoteConfig
{
public:
    virtual ~IFirebaseRemoteConfig() = default;

    /// Fetches the configuration: with a cache expiration of zero seconds always from the server, without one by the
    /// service's default expiration. The task fails when the fetch does; the call itself may throw.
    virtual Task<> FetchAsync(std::optional<double> cacheExpirationSeconds) = 0;
    /// Activates the fetched configuration; true when something new was activated. May fail.
    virtual Task<bool> ActivateAsync() = 0;
    /// Every key the active configuration holds.
    virtual std::vector<std::string> Keys() const = 0;
    /// The value of a key.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

/// The service's default instance: headless, one whose fetches succeed at once, activating nothing new, with no key;
/// tests put a scripted one in its place.
class FirebaseRemoteConfig
{
public:
    static IFirebaseRemoteConfig& DefaultInstance();
    /// Puts `config` in use; none goes back to the headless one.
    static void SetDefaultInstance(std::shared_ptr<IFirebaseRemoteConfig> config);
};

} // namespace Engine
