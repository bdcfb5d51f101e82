#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/LogArgument.h"

namespace Vesk::Core
{

/// The composite format of log messages: "{index[,alignment][:specifier]}" items replaced by the
/// arguments, "{{" and "}}" for literal braces. A positive alignment pads on the left, a negative one on
/// the right, counting code points; the specifier applies to numbers as the platform's FormatInvariant
/// reads it ("F2", "N0", "0.##", ...). Malformed formats and indices outside the arguments fail with
/// FormatException.
class CompositeFormat
{
public:
    /// The format with its items replaced.
    static std::string Format(std::string_view format, std::span<const LogArgument> arguments);
    /// The same with the arguments listed in place.
    static std::string Format(std::string_view format, std::initializer_list<LogArgument> arguments)
    {
        return Format(format, std::span<const LogArgument>(arguments.begin(), arguments.size()));
    }
};

} // namespace Vesk::Core
