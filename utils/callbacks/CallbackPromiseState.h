#pragma once

#include <cstdint>

namespace Vesk::Utils::Callbacks
{

/// Whether a callback promise has dispatched its callbacks.
enum class CallbackPromiseState : int32_t
{
    Pending = 0,
    Fulfilled = 1,
};

} // namespace Vesk::Utils::Callbacks
