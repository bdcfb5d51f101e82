/*
 * Builds the text of one unit from its number, suffix and unit text, for formatters that join
 * units themselves.
 */
#include "presentation/timeformatting/ATimeFormatter.h"

#include <fmt/format.h>

namespace Vesk::TimeFormatting
{

std::string ATimeFormatter::FormatPart(int64_t value, bool leadingZero, const std::string& suffix,
                                       const std::string& unitText)
{
    // The inner braces take the minimum width from the next argument, so 5 gives "05" at width 2,
    // while 125 keeps all its digits.
    return fmt::format("{:0{}}{}{}", value, leadingZero ? 2 : 1, suffix, unitText);
}

} // namespace Vesk::TimeFormatting
