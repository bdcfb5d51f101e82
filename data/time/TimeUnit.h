#pragma once

#include <cstdint>

namespace Vesk::DataStructures
{

/// A unit of a time span, as the per-unit span operations and the editor's span fields use it.
enum class TimeUnit : int32_t
{
    None = 0,
    Milliseconds = 1,
    Seconds = 2,
    Minutes = 3,
    Hours = 4,
    Days = 5,
};

} // namespace Vesk::DataStructures
