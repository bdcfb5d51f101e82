#pragma once

#include <cstdint>

namespace Vesk::Utils
{

/// Where something sits up and down: top, middle or bottom.
enum class VerticalAlignment : int32_t
{
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

} // namespace Vesk::Utils
