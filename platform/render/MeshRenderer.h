#pragma once

#include "platform/render/Renderer.h"

namespace Engine
{

/// Draws the mesh of the mesh filter on its object.
class MeshRenderer final : public Renderer
{
public:
    MeshRenderer();
    ~MeshRenderer() override;

    /// The filter mesh's box moved into the world; the base's empty box without filter or mesh.
    Bounds bounds() const override;
};

} // namespace Engine
