#pragma once

// The part of a rectangle that a fill amount leaves, shared by the filled images.

#include "platform/math/Rect.h"

namespace Engine::FillGeometry
{

/// The first `amount` (0..1) of `area` along `axis` (0 horizontal, 1 vertical), counted from the low edge, or from
/// the high edge when `fromHighEdge`.
inline Rect Cut(Rect area, int axis, bool fromHighEdge, float amount)
{
    float xMin = area.xMin();
    float yMin = area.yMin();
    float width = area.width();
    float height = area.height();
    if (axis == 0)
    {
        const float kept = width * amount;
        if (fromHighEdge)
            xMin += width - kept;
        width = kept;
    }
    else
    {
        const float kept = height * amount;
        if (fromHighEdge)
            yMin += height - kept;
        height = kept;
    }
    return Rect(xMin, yMin, width, height);
}

} // namespace Engine::FillGeometry
