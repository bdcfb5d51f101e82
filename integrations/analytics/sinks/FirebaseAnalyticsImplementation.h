#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/loader/IDependencyOwner.h"
#include "integrations/analytics/pipeline/AAnalyticsImplementation.h"
#include "platform/firebase/FirebaseSdk.h"

namespace Vesk::Analytics
{

/// The sink of the app platform's analytics: Initialized or Failed once the platform's core service has checked
/// its dependencies; before that every call logs an error and sends nothing.
class FirebaseAnalyticsImplementation : public AAnalyticsImplementation, public Loader::IDependencyOwner
{
public:
    AvailabilityState Availability() override { return _availability; }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override;
    /// Skips absent entries and values; a kind the platform has no parameter for (bool) logs an error and sends
    /// nothing, so the game and the sinks after this one carry on.
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    /// Logs "screen_view" with "screen_name" and "screen_class".
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    /// Waits for the platform's core service and takes its dependency status.
    Engine::Task<> Initialize() override;

    /// Grants or denies both storage consents.
    void SetConsent(bool consented);
    /// The platform's core service.
    Engine::Seq<std::type_index> GetDependencies() override;

private:
    bool Ready(const char* kind, const std::string& name) const;

    AvailabilityState _availability = AvailabilityState::Uninitialized;
    // Reused by every event: cleared, not reallocated.
    std::vector<Engine::FirebaseParameter> _tempConvertedParamList;
};

} // namespace Vesk::Analytics
