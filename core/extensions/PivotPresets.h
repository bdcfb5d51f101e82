#pragma once

namespace Vesk::Core::ExtensionMethods
{

/// Pivot positions of a rectangle, as fractions of its own size.
enum class PivotPresets
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

} // namespace Vesk::Core::ExtensionMethods
