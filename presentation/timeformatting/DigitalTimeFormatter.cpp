/*
 * Writes a span as clock text, built from left to right with the divider placed between parts.
 */
#include "presentation/timeformatting/DigitalTimeFormatter.h"

#include <fmt/format.h>

namespace Vesk::TimeFormatting
{

std::string DigitalTimeFormatter::Format(Engine::TimeSpan timeSpan) const
{
    // Returning early keeps minus signs out of the fields below, since a negative span has
    // negative components.
    if (timeSpan <= Engine::TimeSpan::zero())
        return "00:00";
    const int32_t days = Engine::TimeSpans::Days(timeSpan);
    const int32_t hours = Engine::TimeSpans::Hours(timeSpan);
    std::string text;
    if (days >= 1)
        text += fmt::format("{:02}", days);
    // Hours stay when days are written, so eight days never read as eight hours.
    if (hours >= 1 || days >= 1)
    {
        if (days >= 1)
            text += m_Divider;
        // The hours are the remainder below a day: 25 hours give days 1 and hours 1, so
        // "01:01:00:00".
        text += fmt::format("{:02}", hours);
    }
    if (days >= 1 || hours >= 1)
        text += m_Divider;
    text += fmt::format("{:02}{}{:02}", Engine::TimeSpans::Minutes(timeSpan), m_Divider,
                        Engine::TimeSpans::Seconds(timeSpan));
    return text;
}

} // namespace Vesk::TimeFormatting
