#pragma once

#include "platform/math/Color.h"

namespace Engine
{

/// The tints of a selectable's colour transition, one per state, with a multiplier and a fade time.
struct ColorBlock
{
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    /// Every tint is multiplied by this (1 to 5).
    float colorMultiplier = 1.0f;
    /// Seconds a tint takes to fade in.
    float fadeDuration = 0.1f;

    /// The toolkit's default tints.
    static constexpr ColorBlock defaultColorBlock() { return ColorBlock{}; }
};

} // namespace Engine
