#pragma once

#include <optional>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Object.h"

namespace Engine
{
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render::MeshMerge
{
class MeshArrays;
class SubMeshDetail;
} // namespace Vesk::Render::MeshMerge

namespace Vesk::Render::MeshModification
{

/// A rewrite of a mesh's texture channels, applied to one mesh or while the mesh is appended to a merge.
class IMeshModification
{
public:
    virtual ~IMeshModification() = default;

    /// Vertices the modified mesh has.
    virtual int GetFinalVertexCount(const Engine::Mesh& mesh) const = 0;
    /// Indices of sub-mesh 0 the modified mesh has.
    virtual int GetFinalIndexCount(const Engine::Mesh& mesh) const = 0;
    /// Writes the modified channels of `srcMesh` into `destMesh`.
    virtual void Apply(const Engine::Ptr<Engine::Mesh>& srcMesh, const Engine::Ptr<Engine::Mesh>& destMesh,
                       std::optional<Engine::Matrix4x4> meshLocalToWorld = std::nullopt) = 0;
    /// Modifies `mesh` in place.
    virtual void Apply(const Engine::Ptr<Engine::Mesh>& mesh,
                       std::optional<Engine::Matrix4x4> meshLocalToWorld = std::nullopt) = 0;
    /// Modifies the filter's own copy of its shared mesh.
    virtual void Apply(const Engine::Ptr<Engine::MeshFilter>& meshFilter) = 0;
    /// Gives the filter's own mesh the shared mesh's channel 0 again.
    virtual void Reset(const Engine::Ptr<Engine::MeshFilter>& meshFilter) = 0;
    /// Appends `mesh` to a merge, moved by containerWorldToLocal × meshLocalToWorld.
    virtual void Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail,
                       MeshMerge::MeshArrays& meshArrays, const Engine::Matrix4x4& meshLocalToWorld,
                       const Engine::Matrix4x4& containerWorldToLocal) = 0;
    /// Appends `mesh` to a merge, moved by `meshTransform`.
    virtual void Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail,
                       MeshMerge::MeshArrays& meshArrays, const Engine::Matrix4x4& meshTransform) = 0;
};

} // namespace Vesk::Render::MeshModification
