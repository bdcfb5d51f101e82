#pragma once

#include <cstdint>

namespace Vesk::Core::Events
{

/// Order of delivery: every High handler runs before every Normal one.
enum class HandlerPriority : int32_t
{
    High = 0,   ///< delivered first
    Normal = 1, ///< the default
};

} // namespace Vesk::Core::Events
