/*
 * Holds the fixed palette for inspector drawing and declares the function that computes further
 * colours by index. The constants are inline constexpr, so every source file including them shares
 * one definition. Components are given as red, green, blue and alpha from 0 to 1, and each entry
 * is opaque.
 */
#pragma once

#include "platform/math/Color.h"

namespace Vesk::External::InspectorExtensions::InspectorColors
{

// Also the fallback of GetRainbowColor. Its red component of 0.9 tells it apart from the rainbow's
// own first colour, which has 1.0.
inline constexpr Engine::Color Red{0.9f, 0.05f, 0.05f, 1.0f};
inline constexpr Engine::Color Orange{0.9f, 0.45f, 0.05f, 1.0f};
inline constexpr Engine::Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Engine::Color Lime{0.65f, 0.9f, 0.05f, 1.0f};
inline constexpr Engine::Color Green{0.29f, 0.9f, 0.05f, 1.0f};
inline constexpr Engine::Color Cyan{0.0f, 1.0f, 0.75f, 1.0f};
inline constexpr Engine::Color Aqua{0.05f, 0.75f, 0.9f, 1.0f};
inline constexpr Engine::Color Blue{0.05f, 0.26f, 0.9f, 1.0f};
inline constexpr Engine::Color Purple{0.65f, 0.15f, 1.0f, 1.0f};
inline constexpr Engine::Color Magenta{0.95f, 0.05f, 0.85f, 1.0f};
inline constexpr Engine::Color Pink{1.0f, 0.0f, 0.5f, 1.0f};
// From here to Black the greys fall in even steps of 0.25.
inline constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color LightGrey{0.75f, 0.75f, 0.75f, 1.0f};
inline constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Engine::Color DarkGrey{0.25f, 0.25f, 0.25f, 1.0f};
inline constexpr Engine::Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Engine::Color Error{1.0f, 0.32f, 0.29f, 1.0f};
inline constexpr Engine::Color Warning{1.0f, 0.75f, 0.02f, 1.0f};

/// The colour of hue index / count (saturation 0.95, value 1); `Red` for a count below 1 or an index outside it.
Engine::Color GetRainbowColor(int index, int count);

} // namespace Vesk::External::InspectorExtensions::InspectorColors
