#pragma once

#include <cstdint>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::UI::EnumArguments
{

/// Throws the argument-out-of-range error of an enumeration value outside its members, naming the parameter.
[[noreturn]] inline void ThrowOutOfRange(const std::string& paramName, int64_t value)
{
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " + std::to_string(value) + ".",
        paramName);
}

} // namespace Vesk::UI::EnumArguments
