#pragma once

#include "platform/scene/Component.h"

namespace Engine
{

class Mesh;

/// Holds the mesh that a mesh renderer on the same object draws: a shared mesh, or the filter's own copy of it.
class MeshFilter final : public Component
{
public:
    MeshFilter();
    ~MeshFilter() override;

    /// The mesh drawn, shared with whoever else holds it (null when none).
    const Ptr<Mesh>& sharedMesh() const { return _sharedMesh; }
    /// Draws `mesh`, shared.
    void SetSharedMesh(Ptr<Mesh> mesh);
    /// The filter's own mesh: on first use a copy of the shared mesh (a new empty mesh without one), made at run
    /// time and put in its place, so that changing it changes no other object.
    Ptr<Mesh> mesh();
    /// Draws `mesh` as the filter's own.
    void SetMesh(Ptr<Mesh> mesh);

private:
    Ptr<Mesh> _sharedMesh;
    bool _ownMesh = false;
};

} // namespace Engine
