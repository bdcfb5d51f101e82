/*
 * Captures what a merge needs to know about one source at the moment it is queued. The
 * constructors that take an id first build a detail with its counts, then delegate to the ones
 * that take a finished detail. Mesh and matrix are stored, so later changes to the filter's
 * transform do not reach the entry.
 */
#include "presentation/render/meshmerge/EnqueuedMesh.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Transform.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"
#include "presentation/render/meshmodification/IMeshModification.h"

namespace Vesk::Render::MeshMerge
{

EnqueuedMesh::EnqueuedMesh(Engine::Ptr<Engine::MeshFilter> filter, Engine::Ptr<MeshMerge::SubMeshDetail> detail,
                           Engine::Ptr<MeshModification::IMeshModification> modification)
    : Filter(std::move(filter)), SubMeshDetail(std::move(detail)), MeshModification(std::move(modification))
{
    // Reads through the member, because the parameter was moved from in the initialiser list.
    Mesh = Filter->sharedMesh();
    LocalToWorldMatrix = Filter->transform()->localToWorldMatrix();
}

// `filter` and `modification` are copied, not moved: the arguments are evaluated in no fixed
// order, so a move could empty them before the detail is counted.
EnqueuedMesh::EnqueuedMesh(Engine::Ptr<Engine::MeshFilter> filter, MergedMeshID id,
                           Engine::Ptr<MeshModification::IMeshModification> modification)
    : EnqueuedMesh(filter, GetSubMeshDetail(*filter->sharedMesh(), id, modification.get()), modification)
{
}

EnqueuedMesh::EnqueuedMesh(Engine::Ptr<Engine::Mesh> mesh, const Engine::Matrix4x4& localToWorldMatrix,
                           Engine::Ptr<MeshMerge::SubMeshDetail> detail,
                           Engine::Ptr<MeshModification::IMeshModification> modification)
    : Mesh(std::move(mesh)), LocalToWorldMatrix(localToWorldMatrix), SubMeshDetail(std::move(detail)),
      MeshModification(std::move(modification))
{
}

EnqueuedMesh::EnqueuedMesh(Engine::Ptr<Engine::Mesh> mesh, const Engine::Matrix4x4& localToWorldMatrix, MergedMeshID id,
                           Engine::Ptr<MeshModification::IMeshModification> modification)
    : EnqueuedMesh(mesh, localToWorldMatrix, GetSubMeshDetail(*mesh, id, modification.get()), modification)
{
}

Engine::Ptr<MeshMerge::SubMeshDetail>
EnqueuedMesh::GetSubMeshDetail(const Engine::Mesh& mesh, MergedMeshID id,
                               const MeshModification::IMeshModification* modification)
{
    auto detail = std::make_shared<MeshMerge::SubMeshDetail>(id);
    // A modification may change the size of the data, so its final counts take the place of the
    // mesh's own; without one, only sub-mesh 0 is counted.
    detail->VertexCount = modification != nullptr ? modification->GetFinalVertexCount(mesh) : mesh.vertexCount();
    detail->IndexCount = modification != nullptr ? modification->GetFinalIndexCount(mesh) : mesh.GetIndexCount(0);
    return detail;
}

} // namespace Vesk::Render::MeshMerge
