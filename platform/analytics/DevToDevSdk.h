#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// How much the DevToDev SDK logs.
enum class DevToDevLogLevel : int
{
    No = 0,
    Error = 1,
    Warning = 2,
    Info = 3,
    Debug = 4,
};

/// The DevToDev SDK's start configuration.
struct DevToDevAnalyticsConfiguration
{
    DevToDevLogLevel LogLevel = DevToDevLogLevel::No;
    int CurrentLevel = 1;
    std::string ApplicationVersion;
    bool TrackingAvailability = true;
};

/// The DevToDev analytics SDK: started once with an app id; told the player's user id.
class IDevToDevSdk
{
public:
    virtual ~IDevToDevSdk() = default;
    /// `callback` runs once the SDK has started (on any thread, at once, later or never).
    virtual void SetInitializationCompleteCallback(std::function<void()> callback) = 0;
    virtual void Initialize(const std::string& appId, const DevToDevAnalyticsConfiguration& configuration) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

/// The SDK in use: headless, one that starts at once and sends nothing; tests put a scripted one in its place.
class DevToDevSdk
{
public:
    static IDevToDevSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IDevToDevSdk> sdk);
};

} // namespace Engine
