#pragma once

#include <cstdint>

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// When a stored variable reads its value.
enum class PersistentVariableLoadMode : int32_t
{
    /// At its first read.
    OnDemand = 0,
    /// As soon as the asset starts.
    OnEnable = 1,
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
