#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk::Utils::RomanNumberConverter
{

/// The number in roman letters (M, CM, D, CD, C, XC, L, XL, X, IX, V, IV, I, largest first); empty for 0 or less.
std::string ToRoman(int32_t number);

/// The value of roman capitals read left to right: each letter adds its value, less twice the letter before it
/// when that one is smaller ("IV" = 1 + 5 - 2). Totals wrap around in 32 bits. KeyNotFoundException for any other
/// character.
int32_t FromRoman(std::string_view text);

} // namespace Vesk::Utils::RomanNumberConverter
