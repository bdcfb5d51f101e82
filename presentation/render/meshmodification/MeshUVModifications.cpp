/*
 * Rewrites texture channels through one shared algorithm whose variable parts come from the
 * virtual hooks. The single-mesh forms narrow down to the source and destination overload, which
 * edits a copy of channel 0 and then fills channels 1 and 2. The merge forms narrow down to the
 * one taking a single transform, which appends the mesh and fills the same channels in the merged
 * arrays. CheckSingleMesh guards just the single-mesh path, so a merge-only modification can still
 * be merged.
 */
#include "presentation/render/meshmodification/MeshUVModifications.h"

#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Transform.h"
#include "presentation/render/meshmerge/MeshArrays.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"

namespace Vesk::Render::MeshModification
{

namespace
{
Engine::Vector2 GroundPosition(const Engine::Matrix4x4& matrix)
{
    // Transforming the zero point leaves the matrix's translation, so Translate(4, 5, 6) gives (4,
    // 6).
    const auto origin = matrix.MultiplyPoint3x4(Engine::Vector3::zero());
    return {origin.x, origin.z};
}
} // namespace

int MeshUVModificationBase::GetFinalVertexCount(const Engine::Mesh& mesh) const { return mesh.vertexCount(); }

int MeshUVModificationBase::GetFinalIndexCount(const Engine::Mesh& mesh) const { return mesh.GetIndexCount(0); }

void MeshUVModificationBase::Apply(const Engine::Ptr<Engine::Mesh>& srcMesh, const Engine::Ptr<Engine::Mesh>& destMesh,
                                   std::optional<Engine::Matrix4x4> meshLocalToWorld)
{
    CheckSingleMesh();
    if (srcMesh == nullptr || destMesh == nullptr)
        throw Engine::ArgumentNullException(srcMesh == nullptr ? "srcMesh" : "destMesh");
    // Working on a local copy lets the source and destination be the same mesh.
    std::vector<Engine::Vector2> uvs;
    srcMesh->GetUVs(0, uvs);
    const auto offset = Channel0Offset(false);
    // With scale (2, 3) and offset (0.5, 0.25), uv (0.5, 1) becomes (1.5, 3.25).
    for (auto& uv : uvs)
        uv = uv * UVScale + offset;
    destMesh->SetUVs(0, uvs);
    if (WritesOrigin())
    {
        const auto position = meshLocalToWorld ? GroundPosition(*meshLocalToWorld) : Engine::Vector2{};
        // Sized by channel 0, not by the vertex count, so a mesh without coordinates gets empty
        // channels.
        destMesh->SetUVs(1, std::vector<Engine::Vector2>(uvs.size(), position));
    }
    if (const auto value = Channel2Value())
        destMesh->SetUVs(2, std::vector<Engine::Vector2>(uvs.size(), *value));
}

void MeshUVModificationBase::Apply(const Engine::Ptr<Engine::Mesh>& mesh, std::optional<Engine::Matrix4x4> matrix)
{
    // Repeated calls add up, since each reads the previous result: with scale 2 and offset 0.5, 1
    // becomes 2.5 and then 5.5.
    Apply(mesh, mesh, matrix);
}

void MeshUVModificationBase::Apply(const Engine::Ptr<Engine::MeshFilter>& meshFilter)
{
    CheckSingleMesh();
    if (meshFilter == nullptr)
        throw Engine::ArgumentNullException("meshFilter");
    // Read before mesh() is asked for the filter's own copy, so the source is the mesh the filter
    // had on entry.
    const auto source = meshFilter->sharedMesh();
    Apply(source, meshFilter->mesh(), meshFilter->transform()->localToWorldMatrix());
}

void MeshUVModificationBase::Reset(const Engine::Ptr<Engine::MeshFilter>& meshFilter)
{
    CheckSingleMesh();
    if (meshFilter == nullptr)
        throw Engine::ArgumentNullException("meshFilter");
    const auto source = meshFilter->sharedMesh();
    Reset(source, meshFilter->mesh());
}

void MeshUVModificationBase::Reset(const Engine::Ptr<Engine::Mesh>& srcMesh, const Engine::Ptr<Engine::Mesh>& destMesh)
{
    CheckSingleMesh();
    if (srcMesh == nullptr || destMesh == nullptr)
        throw Engine::ArgumentNullException(srcMesh == nullptr ? "srcMesh" : "destMesh");
    std::vector<Engine::Vector2> uvs;
    srcMesh->GetUVs(0, uvs);
    destMesh->SetUVs(0, uvs);
}

void MeshUVModificationBase::Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail,
                                   MeshMerge::MeshArrays& meshArrays, const Engine::Matrix4x4& meshLocalToWorld,
                                   const Engine::Matrix4x4& containerWorldToLocal)
{
    // The right-hand matrix acts first, taking points to world space and then into the container,
    // so channel 1 holds a container-space position here.
    Apply(mesh, subMeshDetail, meshArrays, containerWorldToLocal * meshLocalToWorld);
}

void MeshUVModificationBase::Apply(const Engine::Mesh& mesh, MeshMerge::SubMeshDetail& subMeshDetail,
                                   MeshMerge::MeshArrays& meshArrays, const Engine::Matrix4x4& meshTransform)
{
    // The append comes before the fills, which address the new vertices through the same
    // subMeshDetail.
    meshArrays.AppendMesh(mesh, meshTransform, subMeshDetail, UVScale, Channel0Offset(true));
    if (WritesOrigin())
        meshArrays.FillChannel(1, subMeshDetail, GroundPosition(meshTransform));
    if (const auto value = Channel2Value())
        meshArrays.FillChannel(2, subMeshDetail, *value);
}

// Throws on each call. The base calls it ahead of its null checks, so single-mesh Apply and Reset
// fail before they touch a mesh.
void MeshUV2Modification::CheckSingleMesh() const
{
    throw Engine::NotImplementedException("MeshUV2Modification only applies while merging");
}

} // namespace Vesk::Render::MeshModification
