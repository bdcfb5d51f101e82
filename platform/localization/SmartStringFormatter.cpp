/*
 * Fills a pattern's placeholders in one pass from left to right. Format copies literal text, tries
 * ParsePlaceholder at an opening brace, asks the caller's lookup for the name and appends what
 * FormatValue writes. A placeholder that cannot be filled is copied unchanged, and the problems
 * are gathered into a single warning after the loop.
 */
#include "platform/localization/SmartStringFormatter.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/text/NumberFormat.h"

namespace Engine
{

namespace
{
bool IsNameCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '-';
}

// The placeholder starting at `open` ('{'): its name, format and end (one past '}'); false when it is none.
bool ParsePlaceholder(std::string_view pattern, size_t open, std::string_view& name, std::string_view& format,
                      size_t& end)
{
    size_t at = open + 1;
    while (at < pattern.size() && IsNameCharacter(pattern[at]))
        ++at;
    // Refuses an empty name, as in "{}", and a name that runs to the end of the pattern, which
    // also keeps `pattern[at]` below in range.
    if (at == open + 1 || at >= pattern.size())
        return false;
    name = pattern.substr(open + 1, at - open - 1);
    format = {};
    if (pattern[at] == ':')
    {
        // The format ends at the first brace of either kind, so "{a:{b}}" is not a placeholder
        // starting at its first brace. "{a:}" is one, with an empty format.
        const size_t close = pattern.find_first_of("{}", at + 1);
        if (close == std::string_view::npos || pattern[close] != '}')
            return false;
        format = pattern.substr(at + 1, close - at - 1);
        at = close;
    }
    if (pattern[at] != '}')
        return false;
    end = at + 1;
    return true;
}
} // namespace

std::string SmartStringFormatter::FormatValue(const VariableValue& value, std::string_view format)
{
    // Texts and booleans ignore the format. Their branches come first at compile time, so the
    // number functions are instantiated for numeric types only.
    return std::visit(
        [format](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return held;
            else if constexpr (std::is_same_v<Held, bool>)
                return held ? "True" : "False";
            else if (format.empty())
                return ToInvariantString(held);
            else
                return FormatInvariant(held, format);
        },
        value);
}

std::string SmartStringFormatter::Format(std::string_view pattern, const Lookup& lookup)
{
    std::string result;
    result.reserve(pattern.size());
    std::string problems;
    size_t at = 0;
    while (at < pattern.size())
    {
        const char character = pattern[at];
        // Tested before placeholders, so "{{name}}" becomes "{name}" without a lookup.
        if ((character == '{' || character == '}') && at + 1 < pattern.size() && pattern[at + 1] == character)
        {
            result += character;
            at += 2;
            continue;
        }
        std::string_view name;
        std::string_view format;
        size_t end = 0;
        if (character != '{' || !ParsePlaceholder(pattern, at, name, format, end))
        {
            // Only one character is consumed, so a placeholder further on is still found: in "{a
            // {b}" the first brace stays literal and `{b}` is filled.
            result += character;
            ++at;
            continue;
        }
        const IVariable* variable = lookup ? lookup(name) : nullptr;
        if (variable == nullptr)
        {
            problems += " no variable '" + std::string(name) + "';";
            result.append(pattern.substr(at, end - at));
        }
        else
        {
            // Caught per placeholder, so one bad format leaves the others filled. FormatValue
            // throws before anything is appended, so the result holds no partial value.
            try
            {
                result += FormatValue(variable->GetSourceValue(), format);
            }
            catch (const FormatException&)
            {
                problems += " bad format '" + std::string(format) + "' of '" + std::string(name) + "';";
                result.append(pattern.substr(at, end - at));
            }
        }
        at = end;
    }
    if (!problems.empty())
        ENGINE_LOG_WARNING("SmartStringFormatter: in \"" + std::string(pattern) + "\":" + problems);
    return result;
}

} // namespace Engine
