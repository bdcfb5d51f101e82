#pragma once

#include <cstdint>

namespace Vesk::Saving::DataContainers
{

/// When a data container reads its file.
enum class DataContainerDefinitionLoadMode : int32_t
{
    /// When a variable first needs its value.
    OnDemand = 0,
    /// As soon as the definition is enabled.
    OnEnable = 1,
};

} // namespace Vesk::Saving::DataContainers
