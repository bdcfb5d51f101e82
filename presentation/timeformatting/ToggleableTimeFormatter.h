#pragma once

#include <array>

#include "presentation/localization/ConditionalLocalizedString.h"
#include "presentation/timeformatting/ATimeFormatter.h"

namespace Vesk::TimeFormatting
{

/// A list of units, each switched on or off with its own leading-zero and hide-if-zero switch. The highest enabled
/// unit carries the time of the disabled units above it only when every higher unit is disabled.
class ToggleableTimeFormatter : public ATimeFormatter
{
public:
    /// The settings of one unit.
    struct UnitSettings
    {
        bool m_Enable = true;
        Localization::ConditionalLocalizedString m_Text{std::string()};
        bool m_LeadingZero = false;
        bool m_HideIfZero = false;
    };

    explicit ToggleableTimeFormatter(std::string divider = " ", std::string partSuffix = {});

    std::string Format(Engine::TimeSpan timeSpan) const override;
    /// The settings of a unit (an unknown unit throws an argument-out-of-range error naming "part").
    UnitSettings& Unit(TimePart part);
    /// The highest enabled unit: days, else hours, else minutes, else seconds.
    TimePart HighestEnabledPart() const;
    /// The text of one unit ("" when it hides its zero); an unknown unit throws naming "part".
    std::string GetPart(TimePart part, Engine::TimeSpan timeSpan) const;

private:
    static int Index(TimePart part);
    int64_t ValueOf(TimePart part, Engine::TimeSpan timeSpan) const;

    std::string m_Divider;
    std::string m_PartSuffix;
    std::array<UnitSettings, 4> _units;
};

} // namespace Vesk::TimeFormatting
