/*
 * Turns hex text into a colour by dropping every '#' and then reading two digits per channel. The
 * throwing function wraps the Try function, so both accept the same texts.
 */
#include "utils/math/ColorHelper.h"

#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers::ColorHelper
{
namespace
{
int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// The caller makes sure that at + 1 is inside the text. "80" gives 8 * 16 + 0 = 128, about 0.502.
bool TryReadByte(const std::string& digits, size_t at, float& channel)
{
    const int high = HexValue(digits[at]);
    const int low = HexValue(digits[at + 1]);
    if (high < 0 || low < 0)
        return false;
    channel = static_cast<float>(high * 16 + low) * OneOver255;
    return true;
}
} // namespace

bool TryConvertStringToColor(std::string_view hex, Engine::Color& color)
{
    color = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    std::string digits;
    for (char character : hex)
        if (character != '#')
            digits += character;
    if (digits.size() < 6)
        return false;
    // Channels are gathered in a separate colour, so a bad pair halfway leaves the caller's colour
    // clear.
    Engine::Color parsed(0.0f, 0.0f, 0.0f, 1.0f);
    if (!TryReadByte(digits, 0, parsed.r) || !TryReadByte(digits, 2, parsed.g) || !TryReadByte(digits, 4, parsed.b))
        return false;
    // With 7 digits, or more than 8, the extra ones are ignored and alpha stays 1.
    if (digits.size() == 8 && !TryReadByte(digits, 6, parsed.a))
        return false;
    color = parsed;
    return true;
}

Engine::Color ConvertStringToColor(std::string_view hex)
{
    Engine::Color color;
    if (!TryConvertStringToColor(hex, color))
        throw Engine::FormatException("Invalid hex colour '" + std::string(hex) + "'");
    return color;
}

} // namespace Vesk::Utils::Helpers::ColorHelper
