#pragma once

#include <cstdint>

namespace Vesk::Utils::Callbacks
{

/// Named priorities of prioritised callbacks; any int is a valid priority, and lower numbers run first.
enum class CallbackPriority : int32_t
{
    MaxPriority = -1000,
    HighPriority = -500,
    StandardPriority = 0,
    LowPriority = 500,
    VeryLowPriority = 1000,
};

} // namespace Vesk::Utils::Callbacks
