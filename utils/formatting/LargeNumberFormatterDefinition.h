#pragma once

#include <cstdint>

#include "utils/formatting/ABaseNumberFormatterDefinition.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Utils::NumberFormatting
{

/// An authored formatter that shortens large numbers with "K", "M", "B", ... through LargeNumberFormatter.
class LargeNumberFormatterDefinition : public ABaseNumberFormatterDefinition
{
public:
    /// From this value on a suffix is used ("_Threshold").
    int32_t m_Threshold = 1'000'000;
    /// Decimals are added to reach this many digits once a suffix is used ("_MinSignificantDigits").
    int32_t m_MinSignificantDigits = 2;
    /// Commas between digit groups ("_UseThousandSeparatorComma").
    bool m_UseThousandSeparatorComma = true;
    /// At most this many thousand-steps; 0 for no limit ("_ShortNotationLimit").
    int32_t m_ShortNotationLimit = 0;
    /// How the shortened number is rounded ("_RoundingMode").
    Helpers::MathHelper::RoundingMode m_RoundingMode = Helpers::MathHelper::RoundingMode::Floor;

    /// LargeNumberFormatter::Convert (int form) with the settings (the step limit does not apply).
    std::string FormatValue(int32_t value) const override;
    /// LargeNumberFormatter::Convert (double form) with the settings.
    std::string FormatValue(float value) const override;
    /// LargeNumberFormatter::Convert (double form) with the settings.
    std::string FormatValue(double value) const override;

    /// Reads the authored fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Utils::NumberFormatting
