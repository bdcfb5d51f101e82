/*
 * Sends analytics calls to the current Firebase SDK once the availability is Initialized.
 * Initialize awaits the core service, turns its dependency status into that availability and then
 * raises the change signal; until then Ready turns the logging calls away. Events with a parameter
 * list and screen views build their SDK parameters in one shared member buffer, so each starts by
 * clearing it. SetConsent goes to the SDK without the availability check.
 */
#include "integrations/analytics/sinks/FirebaseAnalyticsImplementation.h"

#include <typeindex>
#include <variant>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/platform/FirebaseCoreManager.h"

namespace Vesk::Analytics
{

namespace
{

Engine::IFirebaseSdk& FirebaseAnalytics() { return Engine::FirebaseSdk::Current(); }

} // namespace

// True lets the caller go on. On false the call is dropped, not queued, so an event logged before
// Initialize has finished is not sent later.
bool FirebaseAnalyticsImplementation::Ready(const char* kind, const std::string& name) const
{
    if (_availability == AvailabilityState::Initialized)
        return true;
    Debug::LogError(std::string("[FirebaseAnalyticsImplementation] Firebase not initialized! ") + kind + " '" + name +
                    "' will not be logged");
    return false;
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName)
{
    if (Ready("Event", eventName))
        FirebaseAnalytics().LogEvent(eventName);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                               int32_t value)
{
    if (Ready("Event", eventName))
        FirebaseAnalytics().LogEvent(eventName, parameterName, value);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                               int64_t value)
{
    if (Ready("Event", eventName))
        FirebaseAnalytics().LogEvent(eventName, parameterName, value);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                               double value)
{
    if (Ready("Event", eventName))
        FirebaseAnalytics().LogEvent(eventName, parameterName, value);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const std::string& parameterName,
                                               const std::string& value)
{
    if (Ready("Event", eventName))
        FirebaseAnalytics().LogEvent(eventName, parameterName, value);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    if (!Ready("Event", eventName))
        return;
    // Entries left from the previous event would otherwise be sent with this one.
    _tempConvertedParamList.clear();
    for (const auto& parameter : parameters)
    {
        if (!parameter)
            continue;
        // A monostate value matches none of the typed branches and is kept out of the error branch
        // by the last condition, so a list of 1, monostate and 2.5 sends two parameters.
        const AnalyticsValue& value = parameter->Value;
        // Both integer kinds reach the SDK as 64-bit, so an int32_t 1 is widened here.
        if (const auto* small = std::get_if<int32_t>(&value))
            _tempConvertedParamList.push_back({parameter->ParameterName, int64_t{*small}});
        else if (const auto* large = std::get_if<int64_t>(&value))
            _tempConvertedParamList.push_back({parameter->ParameterName, *large});
        else if (const auto* real = std::get_if<double>(&value))
            _tempConvertedParamList.push_back({parameter->ParameterName, *real});
        else if (const auto* text = std::get_if<std::string>(&value))
            _tempConvertedParamList.push_back({parameter->ParameterName, *text});
        else if (!std::holds_alternative<std::monostate>(value))
        {
            // Thrown, it would reach game code and keep the event from the sinks after this one.
            Debug::LogError("parameter type not supported (add branch in enum)", this);
            // Entries converted before the unsupported one are dropped too, so the event is not
            // sent with only part of its parameters.
            _tempConvertedParamList.clear();
            return;
        }
    }
    FirebaseAnalytics().LogEvent(eventName, _tempConvertedParamList);
}

void FirebaseAnalyticsImplementation::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    if (Ready("Property", propertyName))
        FirebaseAnalytics().SetUserProperty(propertyName, value);
}

void FirebaseAnalyticsImplementation::SetUserId(const std::string& userId)
{
    if (Ready("UserId", userId))
        FirebaseAnalytics().SetUserId(userId);
}

void FirebaseAnalyticsImplementation::SetCurrentScreen(const std::string& screenName, const std::string& screenClass)
{
    if (!Ready("Screen", screenName))
        return;
    _tempConvertedParamList.clear();
    _tempConvertedParamList.push_back({"screen_name", screenName});
    _tempConvertedParamList.push_back({"screen_class", screenClass});
    FirebaseAnalytics().LogEvent("screen_view", _tempConvertedParamList);
}

Engine::Task<> FirebaseAnalyticsImplementation::Initialize()
{
    co_await AAnalyticsImplementation::Initialize();
    const Engine::Ptr<Firebase::FirebaseCoreManager> core =
        co_await Core::GlobalManager::AGame::WaitForService<Firebase::FirebaseCoreManager>();
    // A null service counts as Failed, and so does any status other than Available.
    _availability = core && core->DependencyStatus() == Engine::FirebaseDependencyStatus::Available
                        ? AvailabilityState::Initialized
                        : AvailabilityState::Failed;
    // The state is stored before the signal goes out, so a listener that calls Availability sees
    // the new value. Failed is dispatched as well, not just success.
    AvailabilityStateChangeSignal.Dispatch(_availability);
}

void FirebaseAnalyticsImplementation::SetConsent(bool consented)
{
    // One flag fills both arguments, so the two consents cannot differ through this call.
    FirebaseAnalytics().SetConsent(consented, consented);
}

Engine::Seq<std::type_index> FirebaseAnalyticsImplementation::GetDependencies()
{
    // This names the same service that Initialize waits for, so a change to one calls for a change
    // to the other.
    return Engine::Seq<std::type_index>::FromVector({std::type_index(typeid(Firebase::FirebaseCoreManager))});
}

} // namespace Vesk::Analytics
