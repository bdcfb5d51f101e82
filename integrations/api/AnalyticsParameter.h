#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Vesk::Analytics
{

/// A parameter's value: none, bool, 32-bit, 64-bit, double or text. Sinks branch on the kind, so a 64-bit parameter
/// must be made from a 64-bit value.
using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string>;

/// One named, typed event parameter.
class AnalyticsParameter
{
public:
    AnalyticsParameter() = default;
    AnalyticsParameter(std::string parameterName, AnalyticsValue value)
        : ParameterName(std::move(parameterName)), Value(std::move(value))
    {
    }
    AnalyticsParameter(std::string parameterName, const char* value)
        : ParameterName(std::move(parameterName)), Value(std::string(value))
    {
    }

    std::string ParameterName;
    AnalyticsValue Value;
};

/// An event's parameters; an absent entry is skipped by every sink.
using AnalyticsParameters = std::vector<std::optional<AnalyticsParameter>>;

/// The parameters by name: absent entries skipped, a later name replacing an earlier one; none for no list.
inline std::optional<std::unordered_map<std::string, AnalyticsValue>>
ToDictionary(const AnalyticsParameters* parameters)
{
    if (parameters == nullptr)
        return std::nullopt;
    std::unordered_map<std::string, AnalyticsValue> dictionary;
    for (const auto& parameter : *parameters)
        if (parameter)
            dictionary.insert_or_assign(parameter->ParameterName, parameter->Value);
    return dictionary;
}

} // namespace Vesk::Analytics
