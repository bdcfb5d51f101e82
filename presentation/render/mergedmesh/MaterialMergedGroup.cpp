/*
 * Packs mesh filters that share one material into container meshes of limited size, in two phases.
 * EnqueueMesh picks the first container with enough free space and records the filter and its
 * counts in the addition at the same index; AddMeshes then rebuilds each container mesh that has
 * filters waiting and empties the queue. Containers and additions are parallel lists, matched by
 * index. The arrays are sized from counts taken when a source was queued, so its geometry must not
 * change before the merge.
 */
#include "presentation/render/mergedmesh/MaterialMergedGroup.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/render/MeshContainerObject.h"
#include "presentation/render/meshmerge/MaterialMeshGroup.h"
#include "presentation/render/mergedmesh/MeshArrays.h"

namespace Vesk::Render
{

uint16_t MaterialMergedGroup::CurrentID = 0;

namespace
{
// Every index of every sub-mesh, counted without gathering them.
int TotalIndexCount(const Engine::Mesh& mesh)
{
    int count = 0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
        count += mesh.GetIndexCount(subMesh);
    return count;
}

// `list` as `source` grown to `size`, allocated once at its final size.
template <class T> void CopyWithRoom(const std::vector<T>& source, std::vector<T>& list, size_t size)
{
    list.reserve(std::max(size, source.size()));
    list.assign(source.begin(), source.end());
    list.resize(size);
}

bool IsUsableSource(const Engine::Ptr<Engine::MeshFilter>& filter)
{
    // The alive test comes first because the later ones dereference the filter. A negative
    // instance id marks a mesh made at run time, which also keeps the containers' own meshes from
    // being merged again.
    return Engine::IsAlive(filter) && filter->sharedMesh() != nullptr && filter->sharedMesh()->GetInstanceID() >= 0 &&
           filter->GetComponent<Engine::MeshRenderer>() != nullptr;
}
} // namespace

MaterialMergedGroup::MaterialMergedGroup(Engine::Ptr<Engine::Material> material,
                                         Engine::Ptr<Engine::Transform> parentTransform)
    : _id(CurrentID++), _material(std::move(material)), _parentTransform(std::move(parentTransform))
{
}

void MaterialMergedGroup::EnqueueMesh(const Engine::Ptr<Engine::MeshFilter>& meshFilter)
{
    if (!IsUsableSource(meshFilter))
        return;
    const auto& mesh = *meshFilter->sharedMesh();
    // Exactly 65,535 vertices pass and fill an empty container; one more throws before anything is
    // queued.
    if (mesh.vertexCount() > kMaxVertexCount)
        throw Engine::Exception("Model is too large (>65,535)");
    const int index = GetFreeContainerIndex(mesh.vertexCount());
    auto& addition = SubMeshAdditions[static_cast<size_t>(index)];
    addition.Filters.push_back(meshFilter);
    // The third count is in indices, not triangles: a source with one triangle adds 3.
    addition.AddValues(mesh.vertexCount(), static_cast<int>(mesh.normals().size()), TotalIndexCount(mesh),
                       static_cast<int>(mesh.uv().size()));
}

int MaterialMergedGroup::GetFreeContainerIndex(int vertexCount)
{
    // An empty container has room for any source that passed the size test, so this ends.
    for (int index = 0;; ++index)
    {
        EnsureEntriesExistAt(index);
        // First fit: with 65,535 vertices in container 0 and 40,000 in container 1, a source of
        // 20,000 goes to 1, while one of 30,000 opens container 2.
        if (GetContainerSpace(index) >= vertexCount)
            return index;
    }
}

void MaterialMergedGroup::EnsureEntriesExistAt(int index)
{
    // The lists grow separately because AddMeshes clears the additions but keeps the containers.
    while (static_cast<int>(SubMeshAdditions.size()) <= index)
        SubMeshAdditions.emplace_back();
    while (static_cast<int>(SubMeshContainers.size()) <= index)
    {
        auto filter = ContainerFactory ? ContainerFactory(_parentTransform, _material)
                                       : CreateMeshContainerObject(_parentTransform, _material);
        SubMeshContainers.push_back(std::make_shared<MaterialGroupContainer>(std::move(filter)));
    }
}

int MaterialMergedGroup::GetContainerSpace(int index) const
{
    // Waiting vertices count as used before they are written: 40,000 merged and 20,000 queued
    // leave 5,535.
    return kMaxVertexCount - SubMeshContainers[static_cast<size_t>(index)]->VertCount -
           SubMeshAdditions[static_cast<size_t>(index)].VertCount;
}

void MaterialMergedGroup::AddMeshes(OnMergeAction onMergeAction)
{
    for (size_t index = 0; index < SubMeshAdditions.size() && index < SubMeshContainers.size(); ++index)
        if (!SubMeshAdditions[index].Filters.empty())
            MergeInto(index, onMergeAction);
    SubMeshAdditions.clear();
}

void MaterialMergedGroup::MergeInto(size_t index, OnMergeAction onMergeAction)
{
    auto& container = *SubMeshContainers[index];
    const auto& addition = SubMeshAdditions[index];
    const auto mesh = container.MergedMesh();

    MeshArrays arrays;
    // Normals and coordinates start at the vertex count too, since each channel is padded to one
    // entry per vertex. After one source of 3 vertices and 3 indices, the next starts at vertex 3,
    // index 3 and bone 1.
    arrays.VertOffset = arrays.NormOffset = arrays.UvOffset = container.VertCount;
    arrays.TriOffset = container.TriCount;
    arrays.MeshOffset = container.MeshCount;
    const auto vertexTotal = static_cast<size_t>(container.VertCount + addition.VertCount);
    CopyWithRoom(mesh->vertices(), arrays.Vertices, vertexTotal);
    CopyWithRoom(mesh->normals(), arrays.Normals, vertexTotal);
    CopyWithRoom(mesh->boneWeights(), arrays.BoneWeights, vertexTotal);
    CopyWithRoom(mesh->uv(), arrays.Uvs, vertexTotal);
    CopyWithRoom(mesh->triangles(), arrays.Triangles, static_cast<size_t>(container.TriCount + addition.TriCount));
    CopyWithRoom(mesh->bindposes(), arrays.BindPoses,
                 static_cast<size_t>(container.MeshCount) + addition.Filters.size());

    // Without a parent the merged vertices stay in world space.
    const auto worldToLocal =
        _parentTransform != nullptr ? _parentTransform->worldToLocalMatrix() : Engine::Matrix4x4::identity();
    for (const auto& filter : addition.Filters)
    {
        AddMeshFilterToContainer(filter, arrays, worldToLocal);
        // The action may disable or destroy the source, so it runs after the copy. If it throws,
        // the container mesh is still as it was, because the arrays have not been handed over.
        MeshMerge::ApplyMergeAction(filter, onMergeAction);
    }

    // The arrays end here: the mesh takes their storage instead of a copy.
    mesh->SetVertices(std::move(arrays.Vertices));
    mesh->SetNormals(std::move(arrays.Normals));
    mesh->SetBoneWeights(std::move(arrays.BoneWeights));
    mesh->SetUVs(0, std::move(arrays.Uvs));
    mesh->SetTriangles(std::move(arrays.Triangles), 0);
    mesh->SetBindposes(std::move(arrays.BindPoses));
    // The counts follow the mesh only once it holds the data, so a failed merge leaves them true.
    container.AddValues(addition.VertCount, addition.VertCount, addition.TriCount, addition.VertCount,
                        static_cast<int>(addition.Filters.size()));
}

void MaterialMergedGroup::AddMeshFilterToContainer(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                                                   MeshArrays& arrays, const Engine::Matrix4x4& worldToLocal)
{
    const auto& mesh = *meshFilter->sharedMesh();
    // All sub-meshes collapse into one index list, as the group draws with a single material. This
    // must run before the vertex loop advances VertOffset: with 3 vertices already present, source
    // index 2 becomes 5.
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
        for (int sourceIndex : mesh.GetIndexSpan(subMesh))
            arrays.Triangles[static_cast<size_t>(arrays.TriOffset++)] = sourceIndex + arrays.VertOffset;
    // The vertices are stored already moved into the parent's space, so the bone starts from an
    // identity bind pose.
    arrays.BindPoses[static_cast<size_t>(arrays.MeshOffset)] = Engine::Matrix4x4::identity();

    // Source space to world, then world to the parent's space.
    const auto matrix = worldToLocal * meshFilter->transform()->localToWorldMatrix();
    Engine::BoneWeight weight;
    weight.weight0 = 1.0f;
    weight.boneIndex0 = arrays.MeshOffset;
    for (const auto& vertex : mesh.vertices())
    {
        arrays.BoneWeights[static_cast<size_t>(arrays.VertOffset)] = weight;
        arrays.Vertices[static_cast<size_t>(arrays.VertOffset++)] = matrix.MultiplyPoint3x4(vertex);
    }
    // MultiplyVector leaves out the translation, and the result is not brought to unit length: an
    // unrotated, unscaled (0, 2, 0) stays (0, 2, 0).
    for (const auto& normal : mesh.normals())
        arrays.Normals[static_cast<size_t>(arrays.NormOffset++)] = matrix.MultiplyVector(normal);
    for (const auto& uv : mesh.uv())
        arrays.Uvs[static_cast<size_t>(arrays.UvOffset++)] = uv;
    // A source without normals or coordinates keeps zeros there, so the next source starts in step.
    arrays.NormOffset = arrays.UvOffset = arrays.VertOffset;
    arrays.MeshOffset += 1;
}

} // namespace Vesk::Render
