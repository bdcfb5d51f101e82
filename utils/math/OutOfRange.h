#pragma once

#include <cstdint>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers
{

/// The error of an argument outside its allowed values, naming the parameter and the value it had:
/// "Specified argument was out of the range of valid values. Actual value was 7. (Parameter 'roundingMode')".
inline Engine::ArgumentOutOfRangeException OutOfRangeError(const std::string& paramName, int64_t actualValue)
{
    return Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " + std::to_string(actualValue) +
            ".",
        paramName);
}

} // namespace Vesk::Utils::Helpers
