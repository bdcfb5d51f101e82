#pragma once

#include "platform/object/EnumRange.h"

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

template <> struct Engine::EnumRange<Vesk::Utils::HorizontalAlignment>
{
    static constexpr Vesk::Utils::HorizontalAlignment First = Vesk::Utils::HorizontalAlignment::Left;
    static constexpr Vesk::Utils::HorizontalAlignment Last = Vesk::Utils::HorizontalAlignment::Right;
};
