/*
 * Stands in for the two ends of the analytics pipeline in tests: a sink that records what it is
 * sent, and an engagement source with fixed answers. With the time fixed, the recorded events can
 * be compared with exact values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "integrations/analytics/pipeline/BaseAnalyticsManager.h"
#include "integrations/api/IEngagementTimeTracker.h"

namespace Vesk::Analytics::Testing
{

/// A sink that keeps every event with parameters that reaches it, and the thread it came on.
class RecordingAnalyticsSink final : public AAnalyticsImplementation
{
public:
    struct Event
    {
        std::string Name;
        AnalyticsParameters Parameters;
        std::thread::id Thread;
    };
    /// A user property as set, with the number of events recorded before it.
    struct UserProperty
    {
        std::string Name;
        std::string Value;
        // Shows the order across the two lists: 2 means the property was set after two recorded
        // events and before the third.
        size_t EventsBefore = 0;
    };

    // Reports itself initialized from the start, so no test has to wait for the sink.
    AvailabilityState Availability() override { return AvailabilityState::Initialized; }
    void LogEvent(const std::string& eventName) override
    {
        // An event without parameters is kept too, with an empty parameter set.
        Events.push_back({eventName, {}, std::this_thread::get_id()});
    }
    // The overloads taking a single name and value record nothing, so such calls don't appear in
    // `Events` or in the `EventsBefore` counts.
    void LogEvent(const std::string&, const std::string&, int32_t) override {}
    void LogEvent(const std::string&, const std::string&, int64_t) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override
    {
        Events.push_back({eventName, parameters, std::this_thread::get_id()});
    }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override
    {
        UserProperties.push_back({propertyName, value, Events.size()});
    }
    void SetUserId(const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}

    std::vector<Event> Events;
    std::vector<UserProperty> UserProperties;
};

/// An eligible player with a fixed engaged time, so contextual events carry the time parameter.
class FixedEngagementTracker final : public Engine::Object, public EngagementTracking::IEngagementTimeTracker
{
public:
    static constexpr int64_t ENGAGED_SECONDS = 75;

    bool IsUserEligibleForTracking() override { return true; }
    std::optional<int64_t> TotalUserEngagement() override { return ENGAGED_SECONDS; }
    // Agrees with the engaged time: tracking starts at 1 and the current time is 76, which leaves
    // 75 seconds between them.
    int64_t TrackingStartTimestamp() override { return 1; }
    int64_t GetCurrentTimestamp() override { return 1 + ENGAGED_SECONDS; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Saving::Dirty::DirtyFlag::OnEndOfFrame; }
    // Ignored, so the flag reported above stays the same.
    void SetSavingDirtyFlag(Saving::Dirty::DirtyFlag) override {}
};

} // namespace Vesk::Analytics::Testing
