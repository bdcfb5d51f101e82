/*
 * Builds bracketed caller tags as leaves; the fixed-width form goes through EnsureConstantLength
 * so that log columns line up.
 */
#include "core/text/Log.h"

#include "platform/text/Utf8.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

RichText Log::I(std::string_view caller) { return RichText("[" + std::string(caller) + "] "); }

RichText Log::I(std::string_view caller, int constantLength)
{
    return RichText("[" + EnsureConstantLength(caller, constantLength) + "] ");
}

RichText Log::I(std::string_view caller, std::string_view method)
{
    return RichText("[" + std::string(caller) + "] " + std::string(method) + " ");
}

std::string Log::EnsureConstantLength(std::string_view text, int constantLength)
{
    // Code points are counted, not bytes, so multi-byte names are measured by their characters.
    const long long length = static_cast<long long>(Engine::Utf8Length(text));
    const long long width = static_cast<long long>(constantLength) - 2;
    // With constantLength 10 the width is 8: "LoadManager" becomes "LoadMan+" and "Loader" gains
    // two spaces.
    if (length > width)
    {
        // Below 3 the cut length would turn negative.
        if (constantLength < 3)
            throw Engine::ArgumentOutOfRangeException("Length cannot be less than zero.", "length");
        return Engine::Utf8Substring(text, 0, static_cast<size_t>(constantLength - 3)) + "+";
    }
    return std::string(text) + std::string(static_cast<size_t>(width - length), ' ');
}

} // namespace Vesk::Core::Debugging::HtmlBuilder
