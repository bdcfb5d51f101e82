#pragma once

#include <cstdint>

namespace Vesk::Utils
{

/// Where something sits across: left, centre or right.
enum class HorizontalAlignment : int32_t
{
    Left = 0,
    Center = 1,
    Right = 2,
};

} // namespace Vesk::Utils
