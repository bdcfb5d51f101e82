/*
 * Forwards analytics calls to the one held implementation and drops them when there is none.
 * ParamTimeInGame supplies the contextual entry an event can ask for, and conversion events go to
 * the implementation first and then to the subscribed listeners. LoadRoutine awaits the
 * implementation's start; OnLoaded then completes the service's loading at once or through an
 * availability listener. OnDestroy detaches that listener and runs the stored undo callbacks.
 */
#include "integrations/analytics/pipeline/BaseAnalyticsManager.h"

namespace Vesk::Analytics
{

void BaseAnalyticsManager::LogEvent(const std::string& eventName, AnalyticsParameters& parameters,
                                    bool appendContextualParameters)
{
    // The entry goes into the caller's own list, even when no implementation is set, so a list
    // reused for a second event still carries the earlier entry.
    if (appendContextualParameters)
        AppendContextualParameters(parameters);
    if (_implementation)
        _implementation->LogEvent(eventName, parameters);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName)
{
    if (_implementation)
        _implementation->LogEvent(eventName);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value)
{
    if (_implementation)
        _implementation->LogEvent(eventName, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value)
{
    if (_implementation)
        _implementation->LogEvent(eventName, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, double value)
{
    if (_implementation)
        _implementation->LogEvent(eventName, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& value)
{
    if (_implementation)
        _implementation->LogEvent(eventName, parameterName, value);
}

void BaseAnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    if (_implementation)
        _implementation->LogEvent(eventName, parameters);
}

void BaseAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    if (_implementation)
        _implementation->SetUserProperty(propertyName, value);
}

void BaseAnalyticsManager::SetUserId(const std::string& userId)
{
    if (_implementation)
        _implementation->SetUserId(userId);
}

void BaseAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass)
{
    // An unset optional equals no string, so the first call always gets through. After A/X, A/Y
    // passes too, because both parts must match to be a repeat.
    if (_lastScreenName == screenName && _lastScreenClass == screenClass)
        return;
    if (_implementation)
        _implementation->SetCurrentScreen(screenName, screenClass);
    _lastScreenName = screenName;
    _lastScreenClass = screenClass;
}

void BaseAnalyticsManager::LogConversionEvent(const std::string& eventName)
{
    LogEvent(eventName);
    if (!_onConversionEvent.Empty())
        _onConversionEvent.Invoke(eventName, nullptr);
}

void BaseAnalyticsManager::LogConversionEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    LogEvent(eventName, parameters);
    // Listeners get the address of the caller's list, so the pointer is good only while that list
    // lives. They run even when there is no implementation.
    if (!_onConversionEvent.Empty())
        _onConversionEvent.Invoke(eventName, &parameters);
}

void BaseAnalyticsManager::AppendContextualParameters(AnalyticsParameters& parameters)
{
    parameters.push_back(ParamTimeInGame());
}

std::optional<AnalyticsParameter> BaseAnalyticsManager::ParamTimeInGame()
{
    // A found tracker is kept for later calls, while a failed lookup is tried again next time, so
    // the tracker may be registered after this manager.
    if (!_engagementTimeTracker && !Core::GlobalManager::AGame::TryGetService(_engagementTimeTracker))
        return std::nullopt;
    if (!_engagementTimeTracker || !_engagementTimeTracker->IsUserEligibleForTracking())
        return std::nullopt;
    const std::optional<int64_t> seconds = _engagementTimeTracker->TotalUserEngagement();
    if (!seconds)
        return std::nullopt;
    return AnalyticsParameter(ParamTimeInGameID(), *seconds);
}

Engine::Task<> BaseAnalyticsManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    if (_implementation)
        co_await _implementation->Initialize();
}

void BaseAnalyticsManager::OnLoaded()
{
    if (!_implementation)
        return;
    if (_implementation->Availability() == AvailabilityState::Initialized)
    {
        ALoadableServiceManager<IAnalytics>::OnLoaded();
        return;
    }
    // A strong pointer here would form a cycle, as the manager stores this callback in a member.
    // The member exists so that OnDestroy can hand RemoveListener the same callback.
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    _availabilityListener = [this, weak](AvailabilityState state) {
        if (state == AvailabilityState::Initialized && !weak.expired())
            ALoadableServiceManager<IAnalytics>::OnLoaded();
    };
    _implementation->AvailabilityStateChangeSignal.AddListener(_availabilityListener);
}

void BaseAnalyticsManager::OnDestroy()
{
    ALoadableServiceManager<IAnalytics>::OnDestroy();
    if (_implementation && _availabilityListener)
        _implementation->AvailabilityStateChangeSignal.RemoveListener(_availabilityListener);
    // The member list is emptied before any callback runs, so a second pass would find nothing to
    // undo.
    std::vector<std::function<void()>> callbacks = std::move(_onDestroyCallbacks);
    _onDestroyCallbacks.clear();
    for (const auto& callback : callbacks)
        callback();
}

} // namespace Vesk::Analytics
