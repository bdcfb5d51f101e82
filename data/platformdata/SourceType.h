#pragma once

#include <cstdint>

namespace Vesk::DataStructures
{

/// Where a preset source takes its preset from.
enum class SourceType : int32_t
{
    /// From a shared preset asset.
    SOPreset = 0,
    /// From an object written in place.
    RefPreset = 1,
};

} // namespace Vesk::DataStructures
