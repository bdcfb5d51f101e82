#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vesk::Analytics
{

/// One named value of an analytics event.
struct AnalyticsParameter
{
    std::string Name;
    std::variant<std::string, int64_t, double, bool> Value;
};

/// The analytics service events are logged to.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;
    /// Logs `eventName` with `parameters` in their order; `appendContextualParameters` adds the service's own
    /// parameters after them.
    virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                          bool appendContextualParameters) = 0;
};

} // namespace Vesk::Analytics
