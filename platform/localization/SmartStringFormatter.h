#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/localization/Variable.h"

namespace Engine
{

/// Formats smart strings: each placeholder `{name}` or `{name:format}` of the pattern (a name of letters, digits,
/// "_" and "-") is replaced by the variable of that name. Numbers are written culture-invariant, with `format` a
/// .NET standard or custom numeric format ("0.0", "N0", "F2"); texts and booleans are inserted as they are. A value
/// is never formatted again, so braces in it (a player's name, a remote text) stay literal. Braces that form no
/// placeholder, "{{" and "}}" (one brace each) and placeholders of unknown variables stay in the text; unknown
/// variables and bad formats are logged once per call as a warning naming the pattern.
class SmartStringFormatter
{
public:
    /// Finds the variable named `name`, or answers null.
    using Lookup = std::function<const IVariable*(std::string_view name)>;

    /// The pattern with its placeholders filled from `lookup`.
    static std::string Format(std::string_view pattern, const Lookup& lookup);
    /// One value as a placeholder with `format` writes it.
    static std::string FormatValue(const VariableValue& value, std::string_view format);
};

} // namespace Engine
