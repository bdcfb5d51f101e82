#pragma once

#include <cstdint>

namespace Vesk::Loader
{

/// Where a load item is in its start-up.
enum class LoadItemState : int32_t
{
    /// Never initialised.
    Undefined = 0,
    /// Initialised, not started.
    Pending = 1,
    /// Started, not completed.
    Loading = 2,
    /// Completed.
    Completed = 3,
};

} // namespace Vesk::Loader
