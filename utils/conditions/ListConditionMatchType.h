#pragma once

#include <cstdint>

namespace Vesk::Conditions
{

/// How a compound condition combines the results of its items.
enum class ListConditionMatchType : int32_t
{
    /// Every item passes.
    All = 0,
    /// At least one item passes.
    Any = 1,
};

} // namespace Vesk::Conditions
