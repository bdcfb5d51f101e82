/*
 * Bakes by copying the shared mesh unchanged and takes its world box from the same mesh.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Mesh.h"

namespace Engine
{

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::BakeMesh(const Ptr<Mesh>& target) const
{
    if (target == nullptr)
        return;
    // Clearing keeps geometry from an earlier bake from lingering in the target.
    if (_sharedMesh == nullptr)
        target->Clear();
    else
        target->CopyFrom(*_sharedMesh);
}

Bounds SkinnedMeshRenderer::bounds() const
{
    return _sharedMesh == nullptr ? Renderer::bounds() : WorldBounds(_sharedMesh->bounds());
}

} // namespace Engine
