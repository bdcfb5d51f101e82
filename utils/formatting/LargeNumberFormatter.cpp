/*
 * Shortens numbers by dividing them by 1000 until they fall below a threshold, then turns the
 * count of divisions into a suffix. Both Convert forms work on the magnitude, put the sign back at
 * the end and return a finished text. TryConvertNotation works on the signed number and hands back
 * number and suffix separately, for the caller to format. Every walk is capped at
 * MAX_NOTATION_STEPS, so GetNotation has a suffix for each count reached.
 */
#include "utils/formatting/LargeNumberFormatter.h"

#include <algorithm>
#include <cmath>

#include "utils/formatting/FormatHelper.h"

namespace Vesk::Utils::NumberFormatting::LargeNumberFormatter
{
using Helpers::MathHelper::RoundingMode;
namespace MathHelper = Helpers::MathHelper;

std::string GetGenericNotation(int32_t i)
{
    if (i < 0 || i >= 26 * 26)
        return {};
    // Index 27 gives 27 / 26 = 1 and 27 % 26 = 1, hence "BB".
    return std::string(ALPHABET[static_cast<size_t>(i / 26)]) + ALPHABET[static_cast<size_t>(i % 26)];
}

std::string GetNotation(int32_t steps)
{
    if (steps < 0)
        return {};
    if (steps < static_cast<int32_t>(SHORT_NOTATION.size()))
        return SHORT_NOTATION[static_cast<size_t>(steps)];
    return GetGenericNotation(steps - static_cast<int32_t>(SHORT_NOTATION.size()));
}

std::string Convert(double num, RoundingMode roundingMode, double threshold, int32_t minSignificantDigits,
                    bool useThousandSeparatorComma, int32_t shortNotationLimitCount)
{
    MathHelper::ValidateRoundingMode(roundingMode);
    double magnitude = std::fabs(num);
    int32_t steps = 0;
    // The first step tests the unrounded magnitude. NaN fails the comparison and so gets no
    // suffix.
    if (magnitude >= threshold)
    {
        magnitude /= 1000.0;
        double rounded = MathHelper::Round(magnitude, roundingMode);
        steps = 1;
        // The step cap ends the walk at the last suffix (also for infinities and thresholds of 0 or less).
        while (rounded >= threshold && (shortNotationLimitCount < 1 || steps < shortNotationLimitCount) &&
               steps < MAX_NOTATION_STEPS)
        {
            // The unrounded magnitude is divided, so rounding errors do not add up. The loop tests
            // the rounded one: with Nearest and a threshold of 1,000,000, 999,999,600 becomes
            // 999,999.6, which rounds up to the threshold, so a second step gives "1,000M".
            magnitude /= 1000.0;
            rounded = MathHelper::Round(magnitude, roundingMode);
            ++steps;
        }
    }

    double shown = MathHelper::Round(magnitude, roundingMode);
    const int32_t digits = MathHelper::CountDigits(shown);
    int32_t decimals = 0;
    if (steps != 0 && minSignificantDigits >= digits)
    {
        // A magnitude of 2.5 rounds to a one-digit number, so 2 significant digits ask for one
        // decimal. The count is also passed on below, which pads a plain "2" to "2.0".
        decimals = minSignificantDigits - digits;
        if (decimals > 0)
            shown = MathHelper::Round(magnitude, decimals, roundingMode);
    }
    return Helpers::FormatHelper::FormatLargeNumber(std::copysign(shown, num), decimals, useThousandSeparatorComma) +
           GetNotation(steps);
}

std::string Convert(int32_t num, RoundingMode roundingMode, int32_t threshold, int32_t minSignificantDigits,
                    bool useThousandSeparatorComma)
{
    MathHelper::ValidateRoundingMode(roundingMode);
    // Converting before taking the absolute value keeps the smallest int from overflowing.
    float magnitude = std::fabs(static_cast<float>(num));
    int32_t steps = 0;
    // The unrounded magnitude is tested here, so the int 999,999,600 stops after one step and
    // Nearest shows "1,000,000K", unlike the double form.
    while (magnitude >= static_cast<float>(threshold) && steps < MAX_NOTATION_STEPS)
    {
        magnitude /= 1000.0f;
        ++steps;
    }

    float shown = MathHelper::Round(magnitude, roundingMode);
    const int32_t digits = MathHelper::CountDigits(static_cast<double>(shown));
    int32_t decimals = 0;
    if (steps != 0 && minSignificantDigits >= digits)
    {
        decimals = minSignificantDigits - digits;
        if (decimals > 0)
            shown = MathHelper::Round(magnitude, decimals, roundingMode);
    }
    const float signedShown = num < 0 ? -shown : shown;
    return Helpers::FormatHelper::FormatLargeNumber(signedShown, decimals, useThousandSeparatorComma) +
           GetNotation(steps);
}

bool TryConvertNotation(double number, double& newNumber, std::string& notation, RoundingMode roundingMode,
                        double threshold, int32_t minSignificantDigits, int32_t minDecimalDigits)
{
    newNumber = 0.0;
    notation.clear();
    MathHelper::ValidateRoundingMode(roundingMode);
    int32_t steps = 0;
    if (number >= threshold)
    {
        do
        {
            // The first division is unconditional because the raw number already reached the
            // threshold; only later ones depend on the rounded value.
            number /= 1000.0;
            ++steps;
        } while (MathHelper::Round(std::fabs(number), roundingMode) >= threshold && steps < MAX_NOTATION_STEPS);
        notation = GetNotation(steps);
    }
    const int32_t digits = MathHelper::CountDigits(number);
    const int32_t missingDigits = minSignificantDigits - digits;
    if (steps > 0 && missingDigits > 0)
        newNumber = MathHelper::Round(number, std::max(missingDigits, minDecimalDigits), roundingMode);
    else
        newNumber = MathHelper::Round(number, minDecimalDigits, roundingMode);
    return steps > 0;
}

} // namespace Vesk::Utils::NumberFormatting::LargeNumberFormatter
