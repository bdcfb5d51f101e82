/*
 * Writes a Decimal as money by rounding it once, editing its digit string and then placing the
 * symbol and the sign.
 */
#include "platform/localization/NumberFormatInfo.h"

#include <algorithm>

namespace Engine
{

std::string NumberFormatInfo::FormatCurrency(const Decimal& value) const
{
    // The clamp keeps a negative or oversized setting away from both Round and the `resize` below.
    const int digits = std::clamp(currencyDecimalDigits, 0, Decimal::MAX_SCALE);
    const Decimal rounded = Decimal::Round(value, digits, MidpointRounding::AwayFromZero);
    std::string text = rounded.ToString();
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.erase(0, 1);
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string places = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Pads with zeros: 1234567.5 at two digits has places "5", which become "50". At zero digits
    // this is empty and no separator is written.
    places.resize(static_cast<size_t>(digits), '0');

    std::string amount;
    for (size_t index = 0; index < whole.size(); ++index)
    {
        // A separator goes before a digit when a multiple of three digits remains: 1234567 gets
        // one at index 1 (six left) and index 4 (three left), giving 1,234,567.
        if (index > 0 && (whole.size() - index) % 3 == 0)
            amount += currencyGroupSeparator;
        amount += whole[index];
    }
    if (!places.empty())
        amount += currencyDecimalSeparator + places;

    std::string formatted;
    switch (currencyPositivePattern)
    {
    case 1:
        formatted = amount + currencySymbol;
        break;
    case 2:
        formatted = currencySymbol + " " + amount;
        break;
    case 3:
        formatted = amount + " " + currencySymbol;
        break;
    default:
        formatted = currencySymbol + amount;
        break;
    }
    // -0.001 at two digits rounds to zero and must not keep its sign.
    const bool zero = rounded == Decimal();
    return negative && !zero ? negativeSign + formatted : formatted;
}

const NumberFormatInfo& NumberFormatInfo::InvariantInfo()
{
    static const NumberFormatInfo invariant;
    return invariant;
}

} // namespace Engine
