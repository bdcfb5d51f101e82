#pragma once

#include <cstdint>
#include <string>

#include "integrations/api/AnalyticsParameter.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::Analytics
{

/// Whether an analytics sink can take events.
enum class AvailabilityState : int
{
    Uninitialized = 0,
    Initialized = 1,
    Failed = 2,
};

/// The contract of every analytics sink.
class AAnalyticsImplementation : public Engine::MonoBehaviour
{
public:
    virtual AvailabilityState Availability() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, double value) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
    /// Starts the sink over frames; the base is ready at once.
    virtual Engine::Task<> Initialize() { co_return; }

    /// Raised with each new availability.
    Engine::Signal<AvailabilityState> AvailabilityStateChangeSignal;
};

} // namespace Vesk::Analytics
