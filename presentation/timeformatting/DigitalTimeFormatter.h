#pragma once

#include "presentation/timeformatting/ATimeFormatter.h"

namespace Vesk::TimeFormatting
{

/// A digital clock: [days:][hours:]minutes:seconds, two digits each; the hours are written whenever days are.
class DigitalTimeFormatter : public ATimeFormatter
{
public:
    explicit DigitalTimeFormatter(std::string divider = ":") : m_Divider(std::move(divider)) {}

    /// "00:00" for a span of zero or less.
    std::string Format(Engine::TimeSpan timeSpan) const override;

private:
    std::string m_Divider;
};

} // namespace Vesk::TimeFormatting
