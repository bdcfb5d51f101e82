#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <string>

namespace Engine
{

/// Axis-aligned box given by its center and extents (half its size).
class Bounds
{
public:
    /// The empty box at the origin.
    constexpr Bounds() = default;
    /// A box from its center and full size.
    constexpr Bounds(Vector3 center, Vector3 size) : m_Center(center), m_Extents(size * 0.5f) {}

    /// Middle point.
    constexpr Vector3 center() const { return m_Center; }
    /// Moves the box, keeping its size.
    constexpr void SetCenter(Vector3 value) { m_Center = value; }
    /// Full size (extents * 2).
    constexpr Vector3 size() const { return m_Extents * 2.0f; }
    /// Resizes the box about its center.
    constexpr void SetSize(Vector3 value) { m_Extents = value * 0.5f; }
    /// Half the size.
    constexpr Vector3 extents() const { return m_Extents; }
    /// Sets half the size.
    constexpr void SetExtents(Vector3 value) { m_Extents = value; }
    /// Minimum corner (center - extents).
    constexpr Vector3 min() const { return m_Center - m_Extents; }
    /// Moves the minimum corner, keeping the maximum corner.
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    /// Maximum corner (center + extents).
    constexpr Vector3 max() const { return m_Center + m_Extents; }
    /// Moves the maximum corner, keeping the minimum corner.
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
    /// Sets the box to span min..max.
    constexpr void SetMinMax(Vector3 minCorner, Vector3 maxCorner)
    {
        m_Extents = (maxCorner - minCorner) * 0.5f;
        m_Center = minCorner + m_Extents;
    }
    /// True when the point is inside or on the box.
    constexpr bool Contains(Vector3 point) const
    {
        Vector3 low = min();
        Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
    /// Grows the box to include point.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    /// Grows the box to include another box.
    constexpr void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.m_Center - other.m_Extents);
        Encapsulate(other.m_Center + other.m_Extents);
    }
    /// Grows the size by amount on every axis.
    constexpr void Expand(float amount)
    {
        float half = amount * 0.5f;
        m_Extents += Vector3(half, half, half);
    }
    /// Grows the size by amount per axis.
    constexpr void Expand(Vector3 amount) { m_Extents += amount * 0.5f; }
    /// True when the two boxes touch or overlap.
    constexpr bool Intersects(const Bounds& other) const
    {
        Vector3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
               low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    /// The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const
    {
        Vector3 low = min(), high = max();
        return {Mathf::Clamp(point.x, low.x, high.x), Mathf::Clamp(point.y, low.y, high.y),
                Mathf::Clamp(point.z, low.z, high.z)};
    }
    /// "Center: (..), Extents: (..)", as logs print it.
    std::string ToString() const;
    /// Approximate equality of center and extents (as Vector3 `==`).
    friend constexpr bool operator==(const Bounds& a, const Bounds& b)
    {
        return a.m_Center == b.m_Center && a.m_Extents == b.m_Extents;
    }
    /// Negation of `==`.
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

private:
    Vector3 m_Center;
    Vector3 m_Extents;
};

} // namespace Engine
