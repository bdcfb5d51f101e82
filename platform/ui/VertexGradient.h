#pragma once

#include "platform/math/Color.h"

namespace Engine
{

/// The text renderer's four-corner colour gradient over each character.
struct VertexGradient
{
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    /// All corners transparent black.
    constexpr VertexGradient() = default;
    /// All corners one colour.
    constexpr explicit VertexGradient(Color color)
        : topLeft(color), topRight(color), bottomLeft(color), bottomRight(color)
    {
    }
    /// The four corners.
    constexpr VertexGradient(Color topLeft_, Color topRight_, Color bottomLeft_, Color bottomRight_)
        : topLeft(topLeft_), topRight(topRight_), bottomLeft(bottomLeft_), bottomRight(bottomRight_)
    {
    }
};

} // namespace Engine
