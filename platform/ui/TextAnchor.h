#pragma once

#include "platform/object/EnumRange.h"

namespace Engine
{

/// Where a text sits in its rectangle: upper, middle or lower row, left, centre or right column.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::TextAnchor>
{
    static constexpr Engine::TextAnchor First = Engine::TextAnchor::UpperLeft;
    static constexpr Engine::TextAnchor Last = Engine::TextAnchor::LowerRight;
};
