#pragma once

// Digit grouping and forced decimals of number texts. Numbers are written culture-invariant in the general
// format: up to 7 significant digits for float, 15 for double, '.' as the decimal point.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Utils::Helpers
{

namespace FormatHelper
{

/// The general-format text of a float (7 significant digits): 1234.5678f -> "1234.568".
std::string GeneralText(float value);
/// The general-format text of a double (15 significant digits).
std::string GeneralText(double value);

/// In place: pads the decimals to forcedMinDecimalDigits (adding '.' when needed), then puts thousandsSeparator
/// between the digit groups of the integer part (nothing for an empty separator). Returns the builder.
std::string& FormatNumber(std::string& builder, int32_t forcedMinDecimalDigits = 0,
                          std::string_view thousandsSeparator = {});
/// FormatNumber of a copy of the text.
std::string FormatNumber(std::string_view asString, int32_t forcedMinDecimalDigits = 0,
                         std::string_view thousandsSeparator = {});
/// FormatNumber of the int's text.
std::string FormatNumber(int32_t value, int32_t forcedMinDecimalDigits = 0, std::string_view thousandsSeparator = {});
/// FormatNumber of the float's general text.
std::string FormatNumber(float value, int32_t forcedMinDecimalDigits = 0, std::string_view thousandsSeparator = {});
/// FormatNumber of the double's general text.
std::string FormatNumber(double value, int32_t forcedMinDecimalDigits = 0, std::string_view thousandsSeparator = {});

/// FormatNumber with the separator "," when useThousandsSeparatorComma, none otherwise.
std::string FormatLargeNumber(std::string_view asString, int32_t forcedMinDecimalDigits = 0,
                              bool useThousandsSeparatorComma = true);
/// FormatLargeNumber of the int's text.
std::string FormatLargeNumber(int32_t value, int32_t forcedMinDecimalDigits = 0,
                              bool useThousandsSeparatorComma = true);
/// FormatLargeNumber of the float's general text (without further arguments: commas, no decimals added).
std::string FormatLargeNumber(float value, int32_t forcedMinDecimalDigits = 0, bool useThousandsSeparatorComma = true);
/// FormatLargeNumber of the double's general text.
std::string FormatLargeNumber(double value, int32_t forcedMinDecimalDigits = 0, bool useThousandsSeparatorComma = true);
/// The long's text with commas between its digit groups.
std::string FormatLargeNumber(int64_t value);

} // namespace FormatHelper

} // namespace Vesk::Utils::Helpers
