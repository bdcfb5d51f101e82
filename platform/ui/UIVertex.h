#pragma once

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Engine
{

/// One vertex of a UI mesh: position in the rectangle's local space, normal, tangent, colour and four texture
/// coordinate channels.
struct UIVertex
{
    /// Position relative to the rectangle's pivot.
    Vector3 position = Vector3::zero();
    /// Normal; UI quads face the viewer (0, 0, -1).
    Vector3 normal = Vector3(0.0f, 0.0f, -1.0f);
    /// Tangent with handedness in w.
    Vector4 tangent = Vector4(1.0f, 0.0f, 0.0f, -1.0f);
    /// Vertex colour.
    Color32 color = Color32(255, 255, 255, 255);
    /// Texture coordinates, channel 0.
    Vector4 uv0 = Vector4::zero();
    /// Texture coordinates, channel 1.
    Vector4 uv1 = Vector4::zero();
    /// Texture coordinates, channel 2.
    Vector4 uv2 = Vector4::zero();
    /// Texture coordinates, channel 3.
    Vector4 uv3 = Vector4::zero();
};

} // namespace Engine
