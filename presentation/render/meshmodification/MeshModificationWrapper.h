#pragma once

#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render::MeshModification
{

/// Remembers the mesh a filter had when the component was created, so a modified mesh can be swapped in and out.
class MeshModificationWrapper : public Engine::MonoBehaviour
{
public:
    /// The mesh the filter had when the component was created.
    const Engine::Ptr<Engine::Mesh>& OriginalMesh() const { return _originalMesh; }
    const Engine::Ptr<Engine::MeshFilter>& MeshFilter() const { return _meshFilter; }

    /// Puts `mesh` on the filter.
    void SetModifiedMesh(const Engine::Ptr<Engine::Mesh>& mesh);
    /// Puts the original mesh back, destroying the current one first when asked and when it is not the original.
    void RestoreOriginalMesh(bool destroyModifiedMesh);
    /// Makes `mesh` the original and puts it on the filter.
    void SetNewOriginalMesh(const Engine::Ptr<Engine::Mesh>& mesh);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::MeshFilter> _meshFilter;
    Engine::Ptr<Engine::Mesh> _originalMesh;
};

} // namespace Vesk::Render::MeshModification
