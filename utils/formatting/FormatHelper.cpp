/*
 * Adds decimal zeros and thousands separators to a number that is already text. The numeric
 * overloads first make that text, with std::to_string for integers and GeneralText for float and
 * double, and all of them end in the FormatNumber that edits a std::string in place.
 * FormatLargeNumber only translates its comma flag into a separator.
 */
#include "utils/formatting/FormatHelper.h"

#include "platform/text/NumberFormat.h"

namespace Vesk::Utils::Helpers::FormatHelper
{
namespace
{
bool IsDigit(char character) { return character >= '0' && character <= '9'; }
} // namespace

// Seven significant digits for float, against fifteen for double below.
std::string GeneralText(float value) { return Engine::FormatInvariant(value, "G7"); }

std::string GeneralText(double value) { return Engine::FormatInvariant(value, "G15"); }

// Changes builder itself and returns the same reference. The text is not checked to be a number.
std::string& FormatNumber(std::string& builder, int32_t forcedMinDecimalDigits, std::string_view thousandsSeparator)
{
    const size_t point = builder.find('.');
    // Only adds zeros and never cuts: with 2 wanted, "5" becomes "5.00", "1.5" becomes "1.50" and
    // "1.234" stays. Zero or a negative count leaves the decimals alone.
    if (forcedMinDecimalDigits >= 1)
    {
        const auto wanted = static_cast<size_t>(forcedMinDecimalDigits);
        if (point == std::string::npos)
            builder.append(".").append(wanted, '0');
        else if (builder.size() - point - 1 < wanted)
            builder.append(wanted - (builder.size() - point - 1), '0');
    }

    // Searches again when there was no point at first, since the padding above may just have added
    // one; otherwise the new decimals would count as integer digits.
    size_t integerLength = point == std::string::npos ? builder.find('.') : point;
    if (integerLength == std::string::npos)
        integerLength = builder.size();
    if (integerLength < 4 || thousandsSeparator.empty())
        return builder;

    // Walk the insertion points from the left; a sign in front shifts the first group but gets no separator.
    size_t insertAt = integerLength % 3 == 0 ? 3 : integerLength % 3;
    while (insertAt < integerLength)
    {
        if (IsDigit(builder[insertAt - 1]))
        {
            // The insertion lengthens the text, so both the end and the next position move by the
            // separator's size. "1234567" starts at 1, becomes "1,234567", goes on at 5 and
            // becomes "1,234,567".
            builder.insert(insertAt, thousandsSeparator);
            integerLength += thousandsSeparator.size();
            insertAt += thousandsSeparator.size() + 3;
        }
        else
        {
            // Reached for "-123": position 1 follows the sign, so nothing is inserted there.
            insertAt += 3;
        }
    }
    return builder;
}

std::string FormatNumber(std::string_view asString, int32_t forcedMinDecimalDigits, std::string_view thousandsSeparator)
{
    std::string builder(asString);
    // A named std::string selects the in-place overload, so this does not call itself.
    FormatNumber(builder, forcedMinDecimalDigits, thousandsSeparator);
    return builder;
}

std::string FormatNumber(int32_t value, int32_t forcedMinDecimalDigits, std::string_view thousandsSeparator)
{
    return FormatNumber(std::string_view(std::to_string(value)), forcedMinDecimalDigits, thousandsSeparator);
}

std::string FormatNumber(float value, int32_t forcedMinDecimalDigits, std::string_view thousandsSeparator)
{
    return FormatNumber(std::string_view(GeneralText(value)), forcedMinDecimalDigits, thousandsSeparator);
}

std::string FormatNumber(double value, int32_t forcedMinDecimalDigits, std::string_view thousandsSeparator)
{
    return FormatNumber(std::string_view(GeneralText(value)), forcedMinDecimalDigits, thousandsSeparator);
}

std::string FormatLargeNumber(std::string_view asString, int32_t forcedMinDecimalDigits,
                              bool useThousandsSeparatorComma)
{
    // An empty separator turns grouping off, while the decimal padding still applies.
    return FormatNumber(asString, forcedMinDecimalDigits,
                        useThousandsSeparatorComma ? std::string_view(",") : std::string_view());
}

std::string FormatLargeNumber(int32_t value, int32_t forcedMinDecimalDigits, bool useThousandsSeparatorComma)
{
    return FormatLargeNumber(std::string_view(std::to_string(value)), forcedMinDecimalDigits,
                             useThousandsSeparatorComma);
}

std::string FormatLargeNumber(float value, int32_t forcedMinDecimalDigits, bool useThousandsSeparatorComma)
{
    return FormatLargeNumber(std::string_view(GeneralText(value)), forcedMinDecimalDigits, useThousandsSeparatorComma);
}

std::string FormatLargeNumber(double value, int32_t forcedMinDecimalDigits, bool useThousandsSeparatorComma)
{
    return FormatLargeNumber(std::string_view(GeneralText(value)), forcedMinDecimalDigits, useThousandsSeparatorComma);
}

// Always groups with commas and adds no decimals: 1234567 gives "1,234,567".
std::string FormatLargeNumber(int64_t value)
{
    return FormatLargeNumber(std::string_view(std::to_string(value)), 0, true);
}

} // namespace Vesk::Utils::Helpers::FormatHelper
