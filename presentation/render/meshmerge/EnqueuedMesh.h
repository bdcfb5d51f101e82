#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/object/Object.h"
#include "presentation/render/meshmerge/MergedMeshID.h"

namespace Engine
{
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render::MeshModification
{
class IMeshModification;
}

namespace Vesk::Render::MeshMerge
{

class SubMeshDetail;

/// A source waiting for the next apply: its mesh, its placement when it was queued and its bookkeeping.
struct EnqueuedMesh
{
    /// From a filter: its shared mesh and its local-to-world matrix now.
    EnqueuedMesh(Engine::Ptr<Engine::MeshFilter> filter, Engine::Ptr<MeshMerge::SubMeshDetail> detail,
                 Engine::Ptr<Vesk::Render::MeshModification::IMeshModification> modification);
    EnqueuedMesh(Engine::Ptr<Engine::MeshFilter> filter, MeshMerge::MergedMeshID id,
                 Engine::Ptr<Vesk::Render::MeshModification::IMeshModification> modification);
    /// From a bare mesh and its placement.
    EnqueuedMesh(Engine::Ptr<Engine::Mesh> mesh, const Engine::Matrix4x4& localToWorldMatrix,
                 Engine::Ptr<MeshMerge::SubMeshDetail> detail,
                 Engine::Ptr<Vesk::Render::MeshModification::IMeshModification> modification);
    EnqueuedMesh(Engine::Ptr<Engine::Mesh> mesh, const Engine::Matrix4x4& localToWorldMatrix,
                 MeshMerge::MergedMeshID id,
                 Engine::Ptr<Vesk::Render::MeshModification::IMeshModification> modification);

    /// A new unmerged detail for `id`, counted by the modification's final counts or the mesh's own.
    static Engine::Ptr<MeshMerge::SubMeshDetail>
    GetSubMeshDetail(const Engine::Mesh& mesh, MeshMerge::MergedMeshID id,
                     const Vesk::Render::MeshModification::IMeshModification* modification);

    Engine::Ptr<Engine::MeshFilter> Filter;
    Engine::Ptr<Engine::Mesh> Mesh;
    Engine::Matrix4x4 LocalToWorldMatrix = Engine::Matrix4x4::identity();
    Engine::Ptr<MeshMerge::SubMeshDetail> SubMeshDetail;
    Engine::Ptr<Vesk::Render::MeshModification::IMeshModification> MeshModification;
};

} // namespace Vesk::Render::MeshMerge
