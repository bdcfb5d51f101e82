/*
 * Stands in for a real analytics sink by discarding calls through empty overrides, while the one
 * value it stores, its availability, is handed back by Availability.
 */
#pragma once

#include <cstdint>
#include <string>

#include "integrations/analytics/pipeline/AAnalyticsImplementation.h"

namespace Vesk::Analytics
{

/// A sink that accepts everything and sends nothing; its availability is the designer's.
class MockAnalyticsImplementation : public AAnalyticsImplementation
{
public:
    AvailabilityState Availability() override { return _availability; }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int32_t) override {}
    void LogEvent(const std::string&, const std::string&, int64_t) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}

    // Only stores the value: AvailabilityStateChangeSignal is not dispatched here, so a listener
    // learns nothing until something asks Availability again.
    void SetAvailability(AvailabilityState availability) { _availability = availability; }

private:
    // Starts as Initialized, so a dispatcher holding an untouched mock reports Initialized.
    AvailabilityState _availability = AvailabilityState::Initialized;
};

} // namespace Vesk::Analytics
