#pragma once

#include <string>

#include "integrations/api/AnalyticsParameter.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Analytics
{

/// The analytics service: every event of the game passes through it.
class IAnalytics
{
public:
    /// A conversion event's listener; the list is null when the event has no parameters.
    using ConversionHandler = Engine::Delegate<void(const std::string&, const AnalyticsParameters*)>;

    virtual ~IAnalytics() = default;
    /// Logs the event; with `appendContextualParameters` the context (the engaged time) is appended to `parameters`.
    virtual void LogEvent(const std::string& eventName, AnalyticsParameters& parameters,
                          bool appendContextualParameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void AddOnConversionEvent(const ConversionHandler& handler) = 0;
    virtual void RemoveOnConversionEvent(const ConversionHandler& handler) = 0;
};

} // namespace Vesk::Analytics
