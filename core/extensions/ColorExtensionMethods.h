#pragma once

// Channel replacement, scaling and clamping of colours.

#include "platform/math/Color.h"

namespace Vesk::Core::ExtensionMethods::ColorExtensionMethods
{

using Engine::Color;

/// c with red replaced.
constexpr Color WithR(Color c, float value) { return {value, c.g, c.b, c.a}; }
/// c with green replaced.
constexpr Color WithG(Color c, float value) { return {c.r, value, c.b, c.a}; }
/// c with blue replaced.
constexpr Color WithB(Color c, float value) { return {c.r, c.g, value, c.a}; }
/// c with alpha replaced.
constexpr Color WithA(Color c, float value) { return {c.r, c.g, c.b, value}; }
/// c with the three colour channels replaced, alpha kept.
constexpr Color WithRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
/// Each colour channel multiplied by its factor, alpha kept.
constexpr Color MultiplyComponents(Color c, float r, float g, float b) { return {c.r * r, c.g * g, c.b * b, c.a}; }
/// All four channels multiplied by their factors.
constexpr Color MultiplyComponents(Color c, float r, float g, float b, float a)
{
    return {c.r * r, c.g * g, c.b * b, c.a * a};
}
/// The colour channels multiplied by scale, alpha kept.
constexpr Color MultiplyRGB(Color c, float scale) { return {c.r * scale, c.g * scale, c.b * scale, c.a}; }
/// All four channels multiplied by scale.
constexpr Color MultiplyRGBA(Color c, float scale) { return {c.r * scale, c.g * scale, c.b * scale, c.a * scale}; }

namespace Detail
{
/// value limited to 0..1 (NaN stays NaN).
constexpr float Clamp01(float value)
{
    if (value < 0.0f)
        return 0.0f;
    if (value > 1.0f)
        return 1.0f;
    return value;
}
} // namespace Detail

/// Each of the four channels clamped to 0..1.
constexpr Color Clamp(Color c)
{
    return {Detail::Clamp01(c.r), Detail::Clamp01(c.g), Detail::Clamp01(c.b), Detail::Clamp01(c.a)};
}

} // namespace Vesk::Core::ExtensionMethods::ColorExtensionMethods
