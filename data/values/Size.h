#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/math/Vector2Int.h"

namespace Vesk::DataStructures
{

/// An integer grid size.
struct Size
{
    /// Columns (JSON "W").
    int32_t Width = 0;
    /// Rows (JSON "H").
    int32_t Height = 0;

    /// 0 × 0.
    constexpr Size() = default;
    /// width × height.
    constexpr Size(int32_t width, int32_t height) : Width(width), Height(height) {}

    /// Width × Height, as a 64-bit count so large sizes do not wrap.
    constexpr int64_t Length() const { return static_cast<int64_t>(Width) * Height; }
    /// 0 <= x < Width and 0 <= y < Height.
    constexpr bool Contains(int32_t x, int32_t y) const { return 0 <= x && x < Width && 0 <= y && y < Height; }
    /// Contains for a cell.
    constexpr bool Contains(Engine::Vector2Int cell) const { return Contains(cell.x, cell.y); }
    /// Both fields equal.
    constexpr bool Equals(const Size& other) const { return *this == other; }
    /// Width XOR Height.
    constexpr int32_t GetHashCode() const { return Width ^ Height; }
    /// "(width, height)".
    std::string ToString() const;

    friend constexpr bool operator==(const Size& a, const Size& b) = default;
};

/// The JSON form {"W": width, "H": height}.
void to_json(Engine::Json& json, const Size& value);
/// Reads "W" and "H" (a missing member keeps its field); a non-object or a member that is no 32-bit integer throws
/// JsonException and leaves the size unchanged.
void from_json(const Engine::Json& json, Size& value);

} // namespace Vesk::DataStructures
