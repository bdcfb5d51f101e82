#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Axis-aligned int rectangle (pixel or cell areas) given by x, y, width and height.
class RectInt
{
public:
    /// The empty rectangle at the origin.
    constexpr RectInt() = default;
    /// A rectangle from its corner and size.
    constexpr RectInt(int32_t x, int32_t y, int32_t width, int32_t height)
        : m_XMin(x), m_YMin(y), m_Width(width), m_Height(height)
    {
    }
    /// A rectangle from its corner and size as vectors.
    constexpr RectInt(Vector2Int position, Vector2Int size) : RectInt(position.x, position.y, size.x, size.y) {}

    /// Corner x.
    constexpr int32_t x() const { return m_XMin; }
    /// Sets the corner x, keeping the width.
    constexpr void SetX(int32_t value) { m_XMin = value; }
    /// Corner y.
    constexpr int32_t y() const { return m_YMin; }
    /// Sets the corner y, keeping the height.
    constexpr void SetY(int32_t value) { m_YMin = value; }
    /// Width (may be negative).
    constexpr int32_t width() const { return m_Width; }
    /// Sets the width.
    constexpr void SetWidth(int32_t value) { m_Width = value; }
    /// Height (may be negative).
    constexpr int32_t height() const { return m_Height; }
    /// Sets the height.
    constexpr void SetHeight(int32_t value) { m_Height = value; }
    /// Smaller x edge (a negative width puts it at x + width).
    constexpr int32_t xMin() const { return Mathf::Min(m_XMin, m_XMin + m_Width); }
    /// Larger x edge.
    constexpr int32_t xMax() const { return Mathf::Max(m_XMin, m_XMin + m_Width); }
    /// Smaller y edge.
    constexpr int32_t yMin() const { return Mathf::Min(m_YMin, m_YMin + m_Height); }
    /// Larger y edge.
    constexpr int32_t yMax() const { return Mathf::Max(m_YMin, m_YMin + m_Height); }
    /// (x, y).
    constexpr Vector2Int position() const { return {m_XMin, m_YMin}; }
    /// (width, height).
    constexpr Vector2Int size() const { return {m_Width, m_Height}; }
    /// (xMin, yMin).
    constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    /// (xMax, yMax).
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    /// The middle point as floats.
    constexpr Vector2 center() const { return {m_XMin + m_Width / 2.0f, m_YMin + m_Height / 2.0f}; }
    /// Sets the rectangle to span min..max.
    constexpr void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition)
    {
        m_XMin = minPosition.x;
        m_YMin = minPosition.y;
        m_Width = maxPosition.x - minPosition.x;
        m_Height = maxPosition.y - minPosition.y;
    }
    /// True when xMin <= p.x < xMax and yMin <= p.y < yMax.
    constexpr bool Contains(Vector2Int point) const
    {
        return point.x >= xMin() && point.y >= yMin() && point.x < xMax() && point.y < yMax();
    }
    /// True when the interiors of the two rectangles intersect.
    constexpr bool Overlaps(const RectInt& other) const
    {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
    }
    /// "(x:.., y:.., width:.., height:..)", as logs print it.
    std::string ToString() const;
    /// Exact equality of the four values.
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;

private:
    int32_t m_XMin = 0;
    int32_t m_YMin = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
};

} // namespace Engine
