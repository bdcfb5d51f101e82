#pragma once

#include <cstdint>
#include <string>

#include "utils/formatting/ABaseNumberFormatterDefinition.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Utils::NumberFormatting
{

/// An authored formatter with prefix, suffix, grouping, sign, decimals, percent scaling and optional suffixes
/// for large numbers. Main thread only: all instances share one text builder.
class NumberFormatterDefinition : public ABaseNumberFormatterDefinition
{
public:
    /// Whether m_Prefix goes in front ("_AddPrefix").
    bool m_AddPrefix = false;
    /// Text in front ("_Prefix").
    std::string m_Prefix;
    /// Whether m_Suffix goes behind ("_AddSuffix").
    bool m_AddSuffix = false;
    /// Text behind ("_Suffix").
    std::string m_Suffix;
    /// Whether digit groups are separated ("_AddThousandsSeparator").
    bool m_AddThousandsSeparator = false;
    /// The group separator ("_ThousandsSeparator").
    std::string m_ThousandsSeparator;
    /// How float and double values are rounded to their decimals ("_RoundingMode").
    Helpers::MathHelper::RoundingMode m_RoundingMode = Helpers::MathHelper::RoundingMode::None;
    /// Decimals always written ("_MinDecimalDigits").
    int32_t m_MinDecimalDigits = 0;
    /// Decimals kept at most when rounding ("_MaxDecimalDigits").
    int32_t m_MaxDecimalDigits = 0;
    /// "+" in front of values that are not negative ("_ForcedSign").
    bool m_ForcedSign = false;
    /// Values are multiplied by 100 first ("_MultiplyBy100").
    bool m_MultiplyBy100 = false;
    /// Large values are shortened with "K", "M", ... ("_LargeNumberNotation").
    bool m_LargeNumberNotation = false;
    /// From this value on a suffix is used ("_Threshold").
    double m_Threshold = 1'000'000;
    /// Digits a shortened value keeps at least ("_MinSignificantDigits").
    int32_t m_MinSignificantDigits = 2;
    /// The text of NaN ("_NaNString").
    std::string m_NaNString = "-";

    /// The int's display text.
    std::string FormatValue(int32_t value) const override;
    /// The float's display text (general format, 7 significant digits).
    std::string FormatValue(float value) const override;
    /// The double's display text (general format, 15 significant digits).
    std::string FormatValue(double value) const override;

    /// Reads the authored fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    template <class T> std::string Format(T value) const;
};

} // namespace Vesk::Utils::NumberFormatting
