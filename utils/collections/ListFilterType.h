#pragma once

#include "platform/object/EnumRange.h"

#include <cstdint>

namespace Vesk::Utils
{

/// How a filter's list is read: the listed items are refused, or only they are taken.
enum class ListFilterType : int32_t
{
    Blacklist = 0,
    Whitelist = 1,
};

} // namespace Vesk::Utils

template <> struct Engine::EnumRange<Vesk::Utils::ListFilterType>
{
    static constexpr Vesk::Utils::ListFilterType First = Vesk::Utils::ListFilterType::Blacklist;
    static constexpr Vesk::Utils::ListFilterType Last = Vesk::Utils::ListFilterType::Whitelist;
};
