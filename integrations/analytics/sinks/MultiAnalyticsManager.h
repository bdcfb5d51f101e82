#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integrations/analytics/pipeline/AAnalyticsImplementation.h"

namespace Vesk::Analytics
{

/// The multi-sink dispatcher: every call goes to each present implementation in list order, and its availability
/// combines theirs. Absent entries are skipped everywhere.
class MultiAnalyticsManager : public AAnalyticsImplementation
{
public:
    /// No list: Failed; else Initialized when any present one is, Uninitialized when any present one is, else Failed.
    AvailabilityState Availability() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    /// Initialises each present implementation in order, each to its end before the next.
    Engine::Task<> Initialize() override;

    /// The designer's list (none: no list); read when the component is created.
    void SetImplementations(std::optional<std::vector<Engine::Ptr<AAnalyticsImplementation>>> implementations)
    {
        _implementations = std::move(implementations);
    }

protected:
    /// Listens to each present implementation not yet Initialized, to dispatch the combined availability again.
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Call> void ForEach(const Call& call)
    {
        if (!_implementations)
            return;
        for (const auto& implementation : *_implementations)
            if (implementation)
                call(*implementation);
    }

    std::optional<std::vector<Engine::Ptr<AAnalyticsImplementation>>> _implementations;
    Engine::Signal<AvailabilityState>::Callback _childListener;
    std::vector<std::weak_ptr<AAnalyticsImplementation>> _listenedTo;
};

} // namespace Vesk::Analytics
