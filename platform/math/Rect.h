#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

#include <string>

namespace Engine
{

/// Axis-aligned float rectangle given by x, y (its minimum corner), width and height; y grows upwards.
class Rect
{
public:
    /// The empty rectangle at the origin.
    constexpr Rect() = default;
    /// A rectangle from its minimum corner and size.
    constexpr Rect(float x, float y, float width, float height) : m_XMin(x), m_YMin(y), m_Width(width), m_Height(height)
    {
    }
    /// A rectangle from its minimum corner and size as vectors.
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    /// (0, 0, 0, 0).
    static constexpr Rect zero() { return {}; }
    /// The rectangle spanning xmin..xmax and ymin..ymax.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    /// Minimum-corner x.
    constexpr float x() const { return m_XMin; }
    /// Moves the rectangle's x without changing its width.
    constexpr void SetX(float value) { m_XMin = value; }
    /// Minimum-corner y.
    constexpr float y() const { return m_YMin; }
    /// Moves the rectangle's y without changing its height.
    constexpr void SetY(float value) { m_YMin = value; }
    /// Width (negative for an inverted rectangle).
    constexpr float width() const { return m_Width; }
    /// Sets the width, keeping x.
    constexpr void SetWidth(float value) { m_Width = value; }
    /// Height (negative for an inverted rectangle).
    constexpr float height() const { return m_Height; }
    /// Sets the height, keeping y.
    constexpr void SetHeight(float value) { m_Height = value; }
    /// (x, y).
    constexpr Vector2 position() const { return {m_XMin, m_YMin}; }
    /// Moves the rectangle so its minimum corner is value.
    constexpr void SetPosition(Vector2 value)
    {
        m_XMin = value.x;
        m_YMin = value.y;
    }
    /// (width, height).
    constexpr Vector2 size() const { return {m_Width, m_Height}; }
    /// Sets width and height, keeping the position.
    constexpr void SetSize(Vector2 value)
    {
        m_Width = value.x;
        m_Height = value.y;
    }
    /// The middle point.
    constexpr Vector2 center() const { return {m_XMin + m_Width / 2.0f, m_YMin + m_Height / 2.0f}; }
    /// Moves the rectangle so its middle is value, keeping the size.
    constexpr void SetCenter(Vector2 value)
    {
        m_XMin = value.x - m_Width / 2.0f;
        m_YMin = value.y - m_Height / 2.0f;
    }

    /// Left edge (x).
    constexpr float xMin() const { return m_XMin; }
    /// Moves the left edge, keeping the right edge (the width changes).
    constexpr void SetXMin(float value)
    {
        float oldXMax = xMax();
        m_XMin = value;
        m_Width = oldXMax - m_XMin;
    }
    /// Bottom edge (y).
    constexpr float yMin() const { return m_YMin; }
    /// Moves the bottom edge, keeping the top edge (the height changes).
    constexpr void SetYMin(float value)
    {
        float oldYMax = yMax();
        m_YMin = value;
        m_Height = oldYMax - m_YMin;
    }
    /// Right edge (x + width).
    constexpr float xMax() const { return m_Width + m_XMin; }
    /// Moves the right edge, keeping the left edge.
    constexpr void SetXMax(float value) { m_Width = value - m_XMin; }
    /// Top edge (y + height).
    constexpr float yMax() const { return m_Height + m_YMin; }
    /// Moves the top edge, keeping the bottom edge.
    constexpr void SetYMax(float value) { m_Height = value - m_YMin; }
    /// (xMin, yMin).
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    /// Moves the minimum corner, keeping the maximum corner.
    constexpr void SetMin(Vector2 value)
    {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    /// (xMax, yMax).
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    /// Moves the maximum corner, keeping the minimum corner.
    constexpr void SetMax(Vector2 value)
    {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    /// Sets all four values.
    constexpr void Set(float x, float y, float width, float height)
    {
        m_XMin = x;
        m_YMin = y;
        m_Width = width;
        m_Height = height;
    }

    /// True when xMin <= p.x < xMax and yMin <= p.y < yMax (minimum edges inside, maximum edges outside).
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    /// Contains; with allowInverse, a negative width or height is treated as the mirrored rectangle.
    constexpr bool Contains(Vector2 point, bool allowInverse) const
    {
        if (!allowInverse)
            return Contains(point);
        return OrderMinMax(*this).Contains(point);
    }
    /// True when the interiors of the two rectangles intersect (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    /// Overlaps; with allowInverse, negative sizes of either rectangle are treated as mirrored rectangles.
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const
    {
        if (!allowInverse)
            return Overlaps(other);
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }
    /// The point at normalized coordinates (0..1 each, clamped) inside the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates)
    {
        return {Mathf::Lerp(rectangle.xMin(), rectangle.xMax(), normalizedRectCoordinates.x),
                Mathf::Lerp(rectangle.yMin(), rectangle.yMax(), normalizedRectCoordinates.y)};
    }
    /// Normalized coordinates (clamped to 0..1) of a point relative to the rectangle.
    static constexpr Vector2 PointToNormalized(const Rect& rectangle, Vector2 point)
    {
        return {Mathf::InverseLerp(rectangle.xMin(), rectangle.xMax(), point.x),
                Mathf::InverseLerp(rectangle.yMin(), rectangle.yMax(), point.y)};
    }
    /// "(x:.., y:.., width:.., height:..)" with two decimals, as logs print it.
    std::string ToString() const;

    /// Exact equality of the four values.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;

private:
    static constexpr Rect OrderMinMax(Rect rect)
    {
        if (rect.xMin() > rect.xMax())
        {
            float oldXMin = rect.xMin();
            rect.SetXMin(rect.xMax());
            rect.SetXMax(oldXMin);
        }
        if (rect.yMin() > rect.yMax())
        {
            float oldYMin = rect.yMin();
            rect.SetYMin(rect.yMax());
            rect.SetYMax(oldYMin);
        }
        return rect;
    }

    float m_XMin = 0.0f;
    float m_YMin = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

} // namespace Engine
