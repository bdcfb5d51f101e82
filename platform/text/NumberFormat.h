#pragma once

// Culture-invariant number text as .NET (Core 3.0 and later) writes it: shortest round-trip text,
// standard formats ("G", "R", "F2", "N0", "D3", "E", "X") and custom patterns ("0.##", "#,0", "0 B", "+0;-0").
// No locale is ever consulted.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine
{

/// Integer types the formatting accepts (bool and character types excluded).
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

/// .NET's invariant texts of the special values.
inline constexpr const char* NAN_TEXT = "NaN";
inline constexpr const char* POSITIVE_INFINITY_TEXT = "Infinity";
inline constexpr const char* NEGATIVE_INFINITY_TEXT = "-Infinity";

/// Shortest text that reads back to the same double, laid out as .NET's ToString(): "1.5", "0.1", "1E+20", "1E-05",
/// "-0".
std::string ToInvariantString(double value);

/// Shortest text that reads back to the same float, as .NET's float ToString(): "0.1", "1E+09", "16777216".
std::string ToInvariantString(float value);

/// Decimal text of an integer.
template <FormattableInteger T> std::string ToInvariantString(T value) { return std::to_string(value); }

/// Fixed decimals, exactly rounded from the binary value (ties to even), as .NET's "F<decimals>".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

namespace Detail
{
std::string FormatCustomInteger(bool negative, uint64_t magnitude, std::string_view pattern);
std::string FormatStandardOrCustomInteger(bool negative, uint64_t magnitude, int bitWidth, std::string_view format);

template <FormattableInteger T> constexpr uint64_t Magnitude(T value)
{
    if constexpr (std::is_signed_v<T>)
        return value < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value))
                         : static_cast<uint64_t>(value);
    else
        return static_cast<uint64_t>(value);
}
} // namespace Detail

/// A .NET custom numeric format ("0.##", "#,0", "00", "0.0", "0 B", "0%", "+0.##;-0.##;zero").
/// Digits come from 15 significant digits (7 for float) and round halves away from zero, as .NET does.
/// Supported: 0 # . , (grouping and scaling) % per-mille ; sections, 'quoted' "quoted" and \escaped literals.
/// Not supported: exponent patterns (E0, e+0); the letters are written as literal text.
std::string FormatCustom(double value, std::string_view pattern);
std::string FormatCustom(float value, std::string_view pattern);
template <FormattableInteger T> std::string FormatCustom(T value, std::string_view pattern)
{
    return Detail::FormatCustomInteger(value < T{0}, Detail::Magnitude(value), pattern);
}

/// The invariant text of value.ToString(format) in .NET: a standard format (letter plus optional precision:
/// G, R, F, N, E for all numbers; D, X for integers) or else a custom pattern. An empty format is "G".
/// Throws FormatException "Format specifier was invalid." for an unsupported standard letter.
std::string FormatInvariant(double value, std::string_view format);
std::string FormatInvariant(float value, std::string_view format);
template <FormattableInteger T> std::string FormatInvariant(T value, std::string_view format)
{
    return Detail::FormatStandardOrCustomInteger(value < T{0}, Detail::Magnitude(value),
                                                 static_cast<int>(sizeof(T) * 8), format);
}

} // namespace Engine
