/*
 * Builds glyph codes by shortening the magnitude, splitting it into digits and appending a suffix;
 * the sign is dropped.
 */
#include "gameplay/vitalnumbers/VitalNumberUtils.h"

#include <algorithm>

namespace Cogfront::VitalNumberUtils
{

FormattedDigits FormatDigits(int64_t number)
{
    // Unsigned, so that the smallest 64-bit number has a magnitude too.
    uint64_t magnitude = number < 0 ? uint64_t{0} - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    int divisions = 0;
    if (magnitude >= 10'000)
    {
        uint64_t beforeDivision = magnitude;
        magnitude /= 1000;
        divisions = 1;
        // `beforeDivision` trails one step behind: 12,345,678 becomes 12,345, passes the test,
        // becomes 12 and stops at two divisions. Remainders are cut, not rounded.
        while (beforeDivision >= 10'000'000 && divisions < 2)
        {
            beforeDivision = magnitude;
            magnitude /= 1000;
            ++divisions;
        }
    }
    FormattedDigits digits;
    if (magnitude == 0)
    {
        digits.Count = 1;
        return digits;
    }
    int count = 0;
    // Digits come out lowest first, hence the reverse, which must precede the suffix to keep it
    // last.
    for (uint64_t rest = magnitude; rest > 0; rest /= 10)
        digits.Codes[count++] = static_cast<float>(rest % 10);
    std::reverse(digits.Codes.begin(), digits.Codes.begin() + count);
    if (divisions > 0)
        digits.Codes[count++] = divisions == 1 ? THOUSANDS_SUFFIX : MILLIONS_SUFFIX;
    digits.Count = count;
    return digits;
}

} // namespace Cogfront::VitalNumberUtils
