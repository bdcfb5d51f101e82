#pragma once

#include <cstdint>

namespace Vesk::DataStructures::Gradients
{

/// How a four-corner gradient was authored; it does not change how the colours are used.
enum class ColorGradientKind : int32_t
{
    Single = 0,
    Horizontal = 1,
    Vertical = 2,
    Corner = 3,
};

} // namespace Vesk::DataStructures::Gradients
