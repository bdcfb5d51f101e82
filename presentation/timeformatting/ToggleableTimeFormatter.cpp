/*
 * Writes the enabled units from days down to seconds, each under its own settings. Format asks
 * GetPart for each unit's text, and GetPart takes the number from ValueOf. ValueOf depends on
 * which other units are enabled, so switching one unit off can change the number another one
 * shows. Access to the settings array goes through Index, except in the constructor.
 */
#include "presentation/timeformatting/ToggleableTimeFormatter.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::TimeFormatting
{

ToggleableTimeFormatter::ToggleableTimeFormatter(std::string divider, std::string partSuffix)
    : m_Divider(std::move(divider)), m_PartSuffix(std::move(partSuffix))
{
    // The order must match the TimePart values, because Index turns those into positions in the
    // array.
    const char* texts[] = {"d", "h", "m", "s"};
    for (int index = 0; index < 4; ++index)
        _units[index].m_Text = Localization::ConditionalLocalizedString(std::string(texts[index]));
}

std::string ToggleableTimeFormatter::Format(Engine::TimeSpan timeSpan) const
{
    std::string text;
    for (const auto part : {TimePart::Days, TimePart::Hours, TimePart::Minutes, TimePart::Seconds})
    {
        if (!_units[Index(part)].m_Enable)
            continue;
        const std::string partText = GetPart(part, timeSpan);
        if (partText.empty())
            continue;
        // Testing the collected text rather than the position avoids a stray divider after hidden
        // or disabled units.
        if (!text.empty())
            text += m_Divider;
        text += partText;
    }
    return text;
}

ToggleableTimeFormatter::UnitSettings& ToggleableTimeFormatter::Unit(TimePart part) { return _units[Index(part)]; }

TimePart ToggleableTimeFormatter::HighestEnabledPart() const
{
    for (const auto part : {TimePart::Days, TimePart::Hours, TimePart::Minutes})
    {
        if (_units[Index(part)].m_Enable)
            return part;
    }
    // Seconds are the fallback even when they are disabled too.
    return TimePart::Seconds;
}

std::string ToggleableTimeFormatter::GetPart(TimePart part, Engine::TimeSpan timeSpan) const
{
    // Index runs first, so an unknown unit throws before its value is computed. The enable switch
    // is not consulted here; Format does that.
    const auto& unit = _units[Index(part)];
    const int64_t value = ValueOf(part, timeSpan);
    // The test sees the carried value: with days and hours off, two hours are 120 minutes and stay
    // visible.
    if (unit.m_HideIfZero && value == 0)
        return std::string();
    return FormatPart(value, unit.m_LeadingZero, m_PartSuffix, unit.m_Text.Value());
}

int ToggleableTimeFormatter::Index(TimePart part)
{
    const int index = static_cast<int>(part);
    // An enum can hold a cast number outside its enumerators, which would otherwise index past the
    // array.
    if (index < 0 || index > 3)
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "part");
    return index;
}

int64_t ToggleableTimeFormatter::ValueOf(TimePart part, Engine::TimeSpan timeSpan) const
{
    const int64_t ticks = timeSpan.count();
    // A unit carries the whole time only when every unit above it is off.
    const bool carries = Index(part) <= Index(HighestEnabledPart());
    switch (part)
    {
    case TimePart::Days:
        // Nothing stands above days, so they are always the total. The division drops the
        // fraction: 47 hours are 1 day.
        return ticks / Engine::TimeSpans::TICKS_PER_DAY;
    case TimePart::Hours:
        return carries ? ticks / Engine::TimeSpans::TICKS_PER_HOUR : Engine::TimeSpans::Hours(timeSpan);
    case TimePart::Minutes:
        return carries ? ticks / Engine::TimeSpans::TICKS_PER_MINUTE : Engine::TimeSpans::Minutes(timeSpan);
    case TimePart::Seconds:
        return carries ? ticks / Engine::TimeSpans::TICKS_PER_SECOND : Engine::TimeSpans::Seconds(timeSpan);
    }
    return 0;
}

} // namespace Vesk::TimeFormatting
