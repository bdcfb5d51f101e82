#pragma once

#include "platform/render/Renderer.h"

namespace Engine
{

class Mesh;

/// Draws a mesh deformed by bones. Headless there is no skeleton to pose: the current pose is the mesh as authored.
class SkinnedMeshRenderer final : public Renderer
{
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The skinned mesh (null when none).
    const Ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    /// Sets the skinned mesh.
    void SetSharedMesh(Ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }
    /// Writes the mesh in its current pose into `target` (a copy of the shared mesh's channels and sub-meshes;
    /// emptied without a shared mesh). Nothing happens without a target.
    void BakeMesh(const Ptr<Mesh>& target) const;

    /// The mesh's box moved into the world; the base's empty box without mesh.
    Bounds bounds() const override;

private:
    Ptr<Mesh> _sharedMesh;
};

} // namespace Engine
