#pragma once

// Culture-invariant number parsing as .NET's invariant Parse/TryParse: the whole text must be the number,
// with optional white space (space, tab, CR, LF, VT, FF) around it and an optional leading '+' or '-'.
// Thousands separators are not accepted.

#include <cstdint>
#include <string_view>

namespace Engine
{

/// Decimal 32-bit integer; false (result = 0) on bad text or overflow.
bool TryParseInt(std::string_view text, int32_t& result);

/// Decimal 64-bit integer; false (result = 0) on bad text or overflow.
bool TryParseLong(std::string_view text, int64_t& result);

/// Float text ("1.5", "-.5", "1e-3", "NaN", "Infinity", "-Infinity", case-insensitive specials).
/// Too large values give infinity and too small ones zero, as .NET Core 3.0+ does. False (result = 0) on bad text.
bool TryParseFloat(std::string_view text, float& result);

/// Double form of TryParseFloat.
bool TryParseDouble(std::string_view text, double& result);

/// Throwing forms: FormatException "The input string '<text>' was not in a correct format." for bad text,
/// OverflowException "Value was either too large or too small for an Int32." (or Int64) for integers out of range.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

} // namespace Engine
