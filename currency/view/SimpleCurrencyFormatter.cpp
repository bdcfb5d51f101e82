/*
 * Turns a currency amount into display text, either in full or shortened with K or M. Both
 * FormatValue methods pass VisitValue a lambda that writes into a local string, and a false result
 * sends the amount to Unsupported instead. The suffixed path picks a unit and divides first, then
 * lets NumberText print the quotient, so grouping applies after shortening.
 */
#include "currency/view/SimpleCurrencyFormatter.h"

#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumberFormat.h"
#include "utils/formatting/FormatHelper.h"

namespace Vesk::CurrencySystem
{
namespace
{
namespace FormatHelper = Vesk::Utils::Helpers::FormatHelper;

// "Grouped" or "plain" text of a number.
template <class T> std::string NumberText(T value, bool grouped)
{
    if constexpr (std::is_same_v<T, float>)
        return grouped ? FormatHelper::FormatLargeNumber(value) : Engine::ToInvariantString(value);
    else if constexpr (std::is_same_v<T, int32_t>)
        return grouped ? FormatHelper::FormatLargeNumber(value, 0, true) : std::to_string(value);
    else
        return grouped ? FormatHelper::FormatLargeNumber(value, 0, true) : Engine::ToInvariantString(value);
}

// Whole amounts lose the remainder while floating-point ones keep their fraction: ungrouped, 1500
// gives "1K" as int32_t and "1.5K" as double. The thresholds compare the signed value, so a
// negative amount counts as below KILO and is printed in full.
template <class T> std::string Suffixed(T value, bool grouped)
{
    using Formatter = SimpleLetterSuffixedCurrencyFormatter;
    if constexpr (std::is_same_v<T, int32_t>)
    {
        // Grouping can still matter after the division: 1234567890 becomes 1234, printed as
        // "1,234M" when grouped.
        if (value > Formatter::MEGA - 1)
            return NumberText(value / Formatter::MEGA, grouped) + "M";
        if (value <= Formatter::KILO - 1)
            return NumberText(value, grouped);
        // Integer division truncates, so 999999 becomes "999K" and cannot reach "1000K".
        return NumberText(value / Formatter::KILO, grouped) + "K";
    }
    else
    {
        if (value >= static_cast<T>(Formatter::MEGA))
            return NumberText(value / static_cast<T>(Formatter::MEGA), grouped) + "M";
        if (value < static_cast<T>(Formatter::KILO))
            return NumberText(value, grouped);
        return NumberText(value / static_cast<T>(Formatter::KILO), grouped) + "K";
    }
}
} // namespace

std::string SimpleCurrencyFormatter::FormatValue(const ICurrencyAmount<>* amount) const
{
    std::string text;
    if (!VisitValue(amount, [this, &text](auto value) { text = NumberText(value, m_UseThousandSeparator); }))
        return Unsupported(amount);
    return text;
}

void SimpleCurrencyFormatter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UseThousandSeparator", m_UseThousandSeparator);
}

std::string SimpleLetterSuffixedCurrencyFormatter::FormatValue(const ICurrencyAmount<>* amount) const
{
    std::string text;
    if (!VisitValue(amount, [this, &text](auto value) { text = Suffixed(value, m_UseThousandSeparator); }))
        return Unsupported(amount);
    return text;
}

void SimpleLetterSuffixedCurrencyFormatter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_UseThousandSeparator", m_UseThousandSeparator);
}

} // namespace Vesk::CurrencySystem
