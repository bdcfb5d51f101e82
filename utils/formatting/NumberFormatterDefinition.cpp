/*
 * Builds a display text in one shared string: sign, number, grouping and decimals, then notation,
 * prefix and suffix. The three FormatValue overloads run the same template, which either shortens
 * the value through LargeNumberFormatter or writes it in full. The order matters, because
 * FormatNumber edits the builder in place and should see only the sign and the number.
 */
#include "utils/formatting/NumberFormatterDefinition.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/IntegerMath.h"
#include "utils/formatting/FormatHelper.h"
#include "utils/formatting/LargeNumberFormatter.h"

namespace Vesk::Utils::NumberFormatting
{
namespace
{
// Shared by all instances, cleared at the start of every call.
std::string& SharedBuilder()
{
    // One static string serves all calls without any locking, so calls must not overlap across
    // threads.
    static std::string builder;
    return builder;
}
} // namespace

template <class T> std::string NumberFormatterDefinition::Format(T value) const
{
    namespace MathHelper = Helpers::MathHelper;
    namespace FormatHelper = Helpers::FormatHelper;
    MathHelper::ValidateRoundingMode(m_RoundingMode);
    // NaN returns before any decoration, so its text gets no sign, prefix or suffix.
    if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(value))
            return m_NaNString;

    std::string& builder = SharedBuilder();
    builder.clear();
    if (m_MultiplyBy100)
    {
        // Signed overflow would be undefined, so ints wrap: 25,000,000 times 100 becomes
        // -1,794,967,296.
        if constexpr (std::is_integral_v<T>)
            value = Engine::WrappingMul(value, T{100});
        else
            value = value * T{100};
    }
    // Tested after scaling but before rounding; zero also gets a "+".
    if (m_ForcedSign && !(value < T{0}))
        builder += "+";

    const std::string_view separator =
        m_AddThousandsSeparator ? std::string_view(m_ThousandsSeparator) : std::string_view();
    double shortened = 0.0;
    std::string notation;
    // On false the outputs are ignored and the value is written in full by the other branch.
    if (m_LargeNumberNotation &&
        LargeNumberFormatter::TryConvertNotation(static_cast<double>(value), shortened, notation, m_RoundingMode,
                                                 m_Threshold, m_MinSignificantDigits, m_MinDecimalDigits))
    {
        builder += FormatHelper::GeneralText(shortened);
        FormatHelper::FormatNumber(builder, m_MinDecimalDigits, separator);
        // Appended after FormatNumber, so that padded decimals land before the letters: "2.50M",
        // not "2.5M" with digits behind it.
        builder += notation;
    }
    else
    {
        if constexpr (std::is_integral_v<T>)
        {
            // Ints have nothing to round, but FormatNumber still pads them: 5 with two minimum
            // decimals becomes "5.00".
            builder += std::to_string(value);
        }
        else
        {
            // The larger limit wins, so a minimum of 2 with a maximum of 0 still keeps two
            // decimals. With None the value goes unrounded into the general text.
            if (m_RoundingMode != MathHelper::RoundingMode::None)
                value = MathHelper::Round(value, std::max(m_MinDecimalDigits, m_MaxDecimalDigits), m_RoundingMode);
            builder += FormatHelper::GeneralText(value);
        }
        FormatHelper::FormatNumber(builder, m_MinDecimalDigits, separator);
    }

    // The prefix goes in last at the front, ahead of the forced sign.
    if (m_AddPrefix)
        builder.insert(0, m_Prefix);
    if (m_AddSuffix)
        builder += m_Suffix;
    // Returns a copy, so the next call can clear the builder without touching this result.
    return builder;
}

std::string NumberFormatterDefinition::FormatValue(int32_t value) const { return Format(value); }
std::string NumberFormatterDefinition::FormatValue(float value) const { return Format(value); }
std::string NumberFormatterDefinition::FormatValue(double value) const { return Format(value); }

void NumberFormatterDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseNumberFormatterDefinition::ReadFields(fields, context);
    context.Read(fields, "_AddPrefix", m_AddPrefix);
    context.Read(fields, "_Prefix", m_Prefix);
    context.Read(fields, "_AddSuffix", m_AddSuffix);
    context.Read(fields, "_Suffix", m_Suffix);
    context.Read(fields, "_AddThousandsSeparator", m_AddThousandsSeparator);
    context.Read(fields, "_ThousandsSeparator", m_ThousandsSeparator);
    context.Read(fields, "_RoundingMode", m_RoundingMode);
    context.Read(fields, "_MinDecimalDigits", m_MinDecimalDigits);
    context.Read(fields, "_MaxDecimalDigits", m_MaxDecimalDigits);
    context.Read(fields, "_ForcedSign", m_ForcedSign);
    context.Read(fields, "_MultiplyBy100", m_MultiplyBy100);
    context.Read(fields, "_LargeNumberNotation", m_LargeNumberNotation);
    context.Read(fields, "_Threshold", m_Threshold);
    context.Read(fields, "_MinSignificantDigits", m_MinSignificantDigits);
    context.Read(fields, "_NaNString", m_NaNString);
}

} // namespace Vesk::Utils::NumberFormatting
