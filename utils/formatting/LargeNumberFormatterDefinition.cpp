/*
 * Passes the authored settings to LargeNumberFormatter::Convert. Ints take its single-precision
 * form, while floats and doubles share the double form, so the same value can be shortened
 * differently depending on its type.
 */
#include "utils/formatting/LargeNumberFormatterDefinition.h"

#include "platform/assets/AssetLoadContext.h"
#include "utils/formatting/LargeNumberFormatter.h"

namespace Vesk::Utils::NumberFormatting
{

std::string LargeNumberFormatterDefinition::FormatValue(int32_t value) const
{
    return LargeNumberFormatter::Convert(value, m_RoundingMode, m_Threshold, m_MinSignificantDigits,
                                         m_UseThousandSeparatorComma);
}

std::string LargeNumberFormatterDefinition::FormatValue(float value) const
{
    // Widening leads floats to the overload below, where the step limit applies.
    return FormatValue(static_cast<double>(value));
}

std::string LargeNumberFormatterDefinition::FormatValue(double value) const
{
    // A limit of 0 is below 1, which Convert treats as unlimited.
    return LargeNumberFormatter::Convert(value, m_RoundingMode, static_cast<double>(m_Threshold),
                                         m_MinSignificantDigits, m_UseThousandSeparatorComma, m_ShortNotationLimit);
}

void LargeNumberFormatterDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base class reads its own part of the same JSON before the settings of this class.
    ABaseNumberFormatterDefinition::ReadFields(fields, context);
    context.Read(fields, "_Threshold", m_Threshold);
    context.Read(fields, "_MinSignificantDigits", m_MinSignificantDigits);
    context.Read(fields, "_UseThousandSeparatorComma", m_UseThousandSeparatorComma);
    context.Read(fields, "_ShortNotationLimit", m_ShortNotationLimit);
    context.Read(fields, "_RoundingMode", m_RoundingMode);
}

} // namespace Vesk::Utils::NumberFormatting
