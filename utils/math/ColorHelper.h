#pragma once

#include <string_view>

#include "platform/math/Color.h"

namespace Vesk::Utils::Helpers
{

/// Colours from hex texts.
namespace ColorHelper
{

/// 1/255 in single precision.
inline constexpr float OneOver255 = 0.003921569f;

/// "#RRGGBB" or "#RRGGBBAA" (every '#' removed first; alpha 1 unless exactly 8 digits remain).
/// Fewer than 6 digits or a non-hex digit pair throws FormatException "Invalid hex colour '<text>'".
Engine::Color ConvertStringToColor(std::string_view hex);

/// ConvertStringToColor without the error: false (and a clear colour (0, 0, 0, 0)) for text it cannot read.
bool TryConvertStringToColor(std::string_view hex, Engine::Color& color);

} // namespace ColorHelper

} // namespace Vesk::Utils::Helpers
