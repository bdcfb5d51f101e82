#pragma once

#include <cstdint>

namespace Vesk::Render::MeshMerge
{

/// A 32-bit id read also as two 16-bit halves (`SubID1` the low, `SubID2` the high one).
struct DoubleShortID
{
    constexpr DoubleShortID() = default;
    constexpr explicit DoubleShortID(uint32_t id) : ID(id) {}
    constexpr DoubleShortID(uint16_t subId1, uint16_t subId2)
        : ID(static_cast<uint32_t>(subId1) | (static_cast<uint32_t>(subId2) << 16))
    {
    }

    constexpr uint16_t SubID1() const { return static_cast<uint16_t>(ID & 0xFFFFu); }
    constexpr uint16_t SubID2() const { return static_cast<uint16_t>(ID >> 16); }

    uint32_t ID = 0;
};

} // namespace Vesk::Render::MeshMerge
