/*
 * Converts between ints and roman numerals. Writing walks a table from the largest value down, and
 * reading adds up letter values while correcting for smaller letters that stand before larger
 * ones.
 */
#include "utils/formatting/RomanNumberConverter.h"

#include <array>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::Utils::RomanNumberConverter
{

namespace
{

// Must stay in descending order, with the subtractive pairs included: without {9, "IX"}, 9 would
// come out as "VIIII".
constexpr std::array<std::pair<int32_t, std::string_view>, 13> Numerals{{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

// Only these seven capitals are accepted; lower case letters throw as well.
int32_t LetterValue(char letter)
{
    switch (letter)
    {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    case 'L':
        return 50;
    case 'C':
        return 100;
    case 'D':
        return 500;
    case 'M':
        return 1000;
    default:
        throw Engine::KeyNotFoundException("The given key '" + std::string(1, letter) +
                                           "' was not present in the dictionary.");
    }
}

} // namespace

std::string ToRoman(int32_t number)
{
    std::string roman;
    for (const auto& [value, letters] : Numerals)
    {
        // Greedy: as many of each numeral as fit.
        if (number >= value)
        {
            // 1994 takes M once, leaving 994, then CM, XC and IV, giving "MCMXCIV". Thousands
            // simply repeat, so 5000 is "MMMMM".
            const int32_t times = number / value;
            roman.reserve(roman.size() + static_cast<size_t>(times) * letters.size());
            for (int32_t i = 0; i < times; ++i)
                roman += letters;
            number -= times * value;
        }
    }
    return roman;
}

int32_t FromRoman(std::string_view text)
{
    int32_t total = 0;
    int32_t previous = 0;
    for (char letter : text)
    {
        const int32_t value = LetterValue(letter);
        // The smaller letter was already added, so it is taken off twice: "XIX" is 10 + 1 + (10 -
        // 2) = 19.
        const int32_t added = previous > 0 && previous < value ? value - 2 * previous : value;
        total = Engine::WrappingAdd(total, added);
        previous = value;
    }
    return total;
}

} // namespace Vesk::Utils::RomanNumberConverter
