#pragma once

#include "presentation/localization/ConditionalLocalizedString.h"
#include "presentation/timeformatting/ATimeFormatter.h"

namespace Vesk::TimeFormatting
{

/// The highest N units from the first non-zero one down ("1d 1h", "59s"); later units are written even when 0.
class HighestNTimeFormatter : public ATimeFormatter
{
public:
    HighestNTimeFormatter() = default;
    HighestNTimeFormatter(int partsCount, std::string divider, std::string partSuffix, bool leadingZero)
        : m_PartsCount(partsCount), m_Divider(std::move(divider)), m_PartSuffix(std::move(partSuffix)),
          m_LeadingZero(leadingZero)
    {
    }

    std::string Format(Engine::TimeSpan timeSpan) const override;
    /// Sets the text of one unit.
    void SetUnitText(TimePart part, Localization::ConditionalLocalizedString text);

private:
    const Localization::ConditionalLocalizedString& UnitText(int part) const;

    int m_PartsCount = 2;
    std::string m_Divider = " ";
    std::string m_PartSuffix;
    bool m_LeadingZero = false;
    Localization::ConditionalLocalizedString m_DaysText{std::string("d")};
    Localization::ConditionalLocalizedString m_HoursText{std::string("h")};
    Localization::ConditionalLocalizedString m_MinutesText{std::string("m")};
    Localization::ConditionalLocalizedString m_SecondsText{std::string("s")};
};

} // namespace Vesk::TimeFormatting
