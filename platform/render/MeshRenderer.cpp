#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace Engine
{

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() = default;

Bounds MeshRenderer::bounds() const
{
    const auto filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr)
        return Renderer::bounds();
    return WorldBounds(filter->sharedMesh()->bounds());
}

} // namespace Engine
