#pragma once

// Display texts of large numbers with a short suffix per thousand-step: "1,235K", "2.5B", "1AA".

#include <array>
#include <cstdint>
#include <string>

#include "utils/math/MathHelper.h"

namespace Vesk::Utils::NumberFormatting
{

namespace LargeNumberFormatter
{

/// The suffixes of 0 to 4 thousand-steps.
inline constexpr std::array<const char*, 5> SHORT_NOTATION = {"", "K", "M", "B", "T"};
/// The letters of the two-letter codes from 10^15 on.
inline constexpr std::array<const char*, 26> ALPHABET = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
/// The most thousand-steps a suffix exists for (the code "ZZ").
inline constexpr int32_t MAX_NOTATION_STEPS = 5 + 26 * 26 - 1;

/// The two-letter code of index i (0 = "AA", 26 = "BA", 675 = "ZZ"); the empty text outside 0..675.
std::string GetGenericNotation(int32_t i);

/// The suffix of k thousand-steps ("", "K", "M", "B", "T", then the two-letter codes).
std::string GetNotation(int32_t steps);

/// The number divided by 1000 while its rounded value stays at or above the threshold (at most
/// shortNotationLimitCount steps when that is 1 or more), written with grouping, enough decimals for
/// minSignificantDigits once a suffix is used, and the suffix.
std::string Convert(double num,
                    Helpers::MathHelper::RoundingMode roundingMode = Helpers::MathHelper::RoundingMode::Nearest,
                    double threshold = 1'000'000, int32_t minSignificantDigits = 1,
                    bool useThousandSeparatorComma = true, int32_t shortNotationLimitCount = -1);

/// The int form, in single precision, without rounding inside the step loop and without a step limit.
std::string Convert(int32_t num,
                    Helpers::MathHelper::RoundingMode roundingMode = Helpers::MathHelper::RoundingMode::Nearest,
                    int32_t threshold = 1'000'000, int32_t minSignificantDigits = 1,
                    bool useThousandSeparatorComma = true);

/// Splits a number at or above the threshold into a shortened number and its suffix; false (with the number only
/// rounded to minDecimalDigits) when it stays below the threshold. Negative numbers never convert.
bool TryConvertNotation(double number, double& newNumber, std::string& notation,
                        Helpers::MathHelper::RoundingMode roundingMode = Helpers::MathHelper::RoundingMode::Nearest,
                        double threshold = 1'000'000, int32_t minSignificantDigits = 2, int32_t minDecimalDigits = 2);

} // namespace LargeNumberFormatter

} // namespace Vesk::Utils::NumberFormatting
