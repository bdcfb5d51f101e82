#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Vesk::Core::ExtensionMethods::RectExtensions
{

/// position with x limited to xMin..xMin + width and y to yMin..yMin + height.
constexpr Engine::Vector2 Clamp(const Engine::Rect& rect, Engine::Vector2 position)
{
    auto limit = [](float value, float min, float max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    };
    return {limit(position.x, rect.xMin(), rect.xMin() + rect.width()),
            limit(position.y, rect.yMin(), rect.yMin() + rect.height())};
}

} // namespace Vesk::Core::ExtensionMethods::RectExtensions
