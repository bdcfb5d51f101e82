#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// A set of the layers 0 … 31 as a bit mask (bit n = layer n), as cameras and queries select objects by layer.
/// The layer names are the project's settings: layer 0 is "Default", the others are unnamed until set.
struct LayerMask
{
    /// The mask's bits.
    int32_t value = 0;

    /// No layer.
    constexpr LayerMask() = default;
    /// The mask with these bits.
    constexpr LayerMask(int32_t bits) : value(bits) {}
    /// The mask's bits.
    constexpr operator int32_t() const { return value; }

    /// The name of `layer`; empty for an unnamed layer or one outside 0 … 31.
    static std::string LayerToName(int32_t layer);
    /// Names `layer` (ignored outside 0 … 31), as the project's layer settings do.
    static void SetLayerName(int32_t layer, std::string name);
    /// Back to the start-up names (tests).
    static void ResetLayerNames();
};

} // namespace Engine
