#pragma once

namespace Engine
{

/// Distances inward from the four edges of a rectangle (a layout group's padding), in UI units.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// No offset.
    constexpr RectOffset() = default;
    /// The four offsets.
    constexpr RectOffset(int left_, int right_, int top_, int bottom_)
        : left(left_), right(right_), top(top_), bottom(bottom_)
    {
    }
    /// left + right.
    constexpr int horizontal() const { return left + right; }
    /// top + bottom.
    constexpr int vertical() const { return top + bottom; }

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace Engine
