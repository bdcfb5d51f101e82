#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{

/// The SDK's dependency statuses: 0 available; 1 to 7 reasons for being unavailable.
namespace FirebaseDependencyStatus
{
inline constexpr int Available = 0;
inline constexpr int UnavailableInvalid = 2;
inline constexpr int UnavailableOther = 7;
} // namespace FirebaseDependencyStatus

/// One converted analytics parameter: a 64-bit integer, a double or a string.
struct FirebaseParameter
{
    std::string Name;
    std::variant<int64_t, double, std::string> Value;

    bool operator==(const FirebaseParameter&) const = default;
};

/// The app platform's SDK: its dependency check and its analytics calls. Called on the main thread.
class IFirebaseSdk
{
public:
    virtual ~IFirebaseSdk() = default;

    /// Checks (and fixes where it can) the SDK's dependencies; `completion` gets the status, at once or later. May
    /// throw.
    virtual void CheckAndFixDependencies(std::function<void(int status)> completion) = 0;

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, double value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// Grants or denies the consent for ad storage and for analytics storage.
    virtual void SetConsent(bool adStorageGranted, bool analyticsStorageGranted) = 0;
};

/// The SDK in use: headless, one whose dependencies are available at once and which sends nothing; tests put a
/// scripted one in its place.
class FirebaseSdk
{
public:
    static IFirebaseSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IFirebaseSdk> sdk);
};

} // namespace Engine
