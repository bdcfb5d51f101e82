/*
 * Writes a limited run of adjacent units, starting at the largest one that counts. Format splits
 * the span into an array whose indexes match the TimePart values, picks the start and joins the
 * parts. UnitText uses the same numbering to find the texts that SetUnitText replaces.
 */
#include "presentation/timeformatting/HighestNTimeFormatter.h"

#include <algorithm>
#include <array>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::TimeFormatting
{

std::string HighestNTimeFormatter::Format(Engine::TimeSpan timeSpan) const
{
    const std::array<int64_t, 4> components = {Engine::TimeSpans::Days(timeSpan), Engine::TimeSpans::Hours(timeSpan),
                                               Engine::TimeSpans::Minutes(timeSpan),
                                               Engine::TimeSpans::Seconds(timeSpan)};
    int first = 0;
    // Stopping at 3 leaves the seconds as the last resort, so a zero span gives "0s" and minus
    // five seconds give "-5s".
    while (first < 3 && components[first] < 1)
        ++first;
    // The cap keeps the loop inside the array: 61 seconds start at index 2, so at most two parts
    // remain. A parts count of zero or less gives empty text.
    const int count = std::min(m_PartsCount, 4 - first);
    std::string text;
    for (int part = first; part < first + count; ++part)
    {
        if (part > first)
            text += m_Divider;
        text += FormatPart(components[part], m_LeadingZero, m_PartSuffix, UnitText(part).Value());
    }
    return text;
}

void HighestNTimeFormatter::SetUnitText(TimePart part, Localization::ConditionalLocalizedString text)
{
    switch (part)
    {
    case TimePart::Days:
        m_DaysText = std::move(text);
        return;
    case TimePart::Hours:
        m_HoursText = std::move(text);
        return;
    case TimePart::Minutes:
        m_MinutesText = std::move(text);
        return;
    case TimePart::Seconds:
        m_SecondsText = std::move(text);
        return;
    }
    // Reached only by a value cast to TimePart from outside its four enumerators.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "part");
}

const Localization::ConditionalLocalizedString& HighestNTimeFormatter::UnitText(int part) const
{
    switch (part)
    {
    case 0:
        return m_DaysText;
    case 1:
        return m_HoursText;
    case 2:
        return m_MinutesText;
    // Format passes only 0 to 3, so this branch stands for the seconds.
    default:
        return m_SecondsText;
    }
}

} // namespace Vesk::TimeFormatting
