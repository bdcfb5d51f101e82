#include "presentation/render/meshmerge/SubMeshContainerUpdater.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Mesh.h"
#include "presentation/render/meshmerge/MeshArrays.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"
#include "presentation/render/meshmodification/IMeshModification.h"

namespace Vesk::Render::MeshMerge
{

namespace
{
// Moves the lists the merger writes out of the mesh into the arrays without a copy; the mesh is left cleared.
void TakeMeshLists(Engine::Mesh& mesh, MeshArrays& arrays)
{
    Engine::MeshData data;
    mesh.TakeData(data);
    arrays.Vertices.swap(data.vertices);
    arrays.Normals.swap(data.normals);
    arrays.Color32.swap(data.colors32);
    arrays.Uvs.swap(data.uvs[0]);
    arrays.EmptyUvs2().swap(data.uvs[1]);
    arrays.EmptyUvs3().swap(data.uvs[2]);
    arrays.Triangles.swap(data.subMeshes.front());
}

// Moves the lists into the mesh, which hands its former storage back for the next container.
void WriteMeshLists(Engine::Mesh& mesh, MeshArrays& arrays)
{
    if (mesh.vertexCount() > 0)
        mesh.Clear();
    mesh.SetVertices(std::move(arrays.Vertices));
    mesh.SetNormals(std::move(arrays.Normals));
    if (!arrays.Color32.empty())
        mesh.SetColors(std::move(arrays.Color32));
    mesh.SetUVs(0, std::move(arrays.Uvs));
    if (arrays.IsUV2Set())
        mesh.SetUVs(1, std::move(arrays.Uvs2()));
    if (arrays.IsUV3Set())
        mesh.SetUVs(2, std::move(arrays.Uvs3()));
    mesh.SetTriangles(std::move(arrays.Triangles), 0);
}

// The lengths of the lists taken from a mesh, so that a failed append can hand the mesh back what it held.
struct TakenLengths
{
    explicit TakenLengths(MeshArrays& arrays)
        : vertices(arrays.Vertices.size()), normals(arrays.Normals.size()), uvs(arrays.Uvs.size()),
          uvs2(arrays.EmptyUvs2().size()), uvs3(arrays.EmptyUvs3().size()), colors(arrays.Color32.size()),
          indices(arrays.Triangles.size())
    {
    }

    void CutBack(MeshArrays& arrays) const
    {
        arrays.Vertices.resize(vertices);
        arrays.Normals.resize(normals);
        arrays.Uvs.resize(uvs);
        arrays.EmptyUvs2().resize(uvs2);
        arrays.EmptyUvs3().resize(uvs3);
        arrays.Color32.resize(colors);
        arrays.Triangles.resize(indices);
    }

    size_t vertices, normals, uvs, uvs2, uvs3, colors, indices;
};
} // namespace

SubMeshContainerUpdater::SubMeshContainerUpdater(Engine::Ptr<SubMeshContainer> targetContainer)
    : _targetContainer(std::move(targetContainer))
{
    if (_targetContainer->SubMeshInfos)
        for (const auto& detail : *_targetContainer->SubMeshInfos)
        {
            if (detail->IsMarkedForDeletion())
            {
                _removingVertexCount += detail->VertexCount;
                _removingIndexCount += detail->IndexCount;
                _removingMeshCount += 1;
                _hasMeshesToRemove = true;
                _needsUpdate = true;
            }
            else
            {
                _currentVertexCount += detail->VertexCount;
                _currentIndexCount += detail->IndexCount;
                _currentMeshCount += 1;
            }
        }
    // A container that lost its data takes nothing new and is rewritten, so that its sources are dropped.
    const bool holdsItsSources = HoldsItsSources();
    _takesSources = holdsItsSources && _targetContainer->MergedMesh() != nullptr;
    if (!holdsItsSources)
        _needsUpdate = true;
}

bool SubMeshContainerUpdater::HoldsItsSources() const
{
    const auto& infos = _targetContainer->SubMeshInfos;
    if (!infos || infos->empty())
        return true;
    const auto mesh = _targetContainer->MergedMesh();
    if (mesh == nullptr)
        return false;
    int vertexEnd = 0;
    int indexEnd = 0;
    for (const auto& detail : *infos)
    {
        vertexEnd = std::max(vertexEnd, detail->VertexStart + detail->VertexCount);
        indexEnd = std::max(indexEnd, detail->IndexStart + detail->IndexCount);
    }
    return vertexEnd <= mesh->vertexCount() && indexEnd <= mesh->GetIndexCount(0);
}

bool SubMeshContainerUpdater::TryToAddNewMesh(const EnqueuedMesh& newMesh)
{
    const auto& detail = *newMesh.SubMeshDetail;
    if (detail.VertexCount + _currentVertexCount > kMaxVertexCount || !_takesSources)
        return false;
    if (!_additions)
        _additions.emplace();
    _additions->push_back(newMesh);
    _currentVertexCount += detail.VertexCount;
    _currentIndexCount += detail.IndexCount;
    _currentMeshCount += 1;
    _needsUpdate = true;
    return true;
}

void SubMeshContainerUpdater::ApplyUpdate(const std::optional<Engine::Matrix4x4>& worldToLocalMatrix,
                                          MeshArrays* meshArrays)
{
    if (!_needsUpdate)
        return;
    // Read before anything changes, so a container that lost its data never has it read or compacted.
    if (!HoldsItsSources())
        throw Engine::ArgumentException(_targetContainer->MergedMesh() == nullptr
                                            ? "The container has no mesh"
                                            : "The container mesh lacks the data of its sources");
    std::optional<MeshArrays> ownArrays;
    if (meshArrays == nullptr)
        meshArrays = &ownArrays.emplace(_currentVertexCount, _currentIndexCount, _currentMeshCount);
    auto& arrays = *meshArrays;
    const auto mesh = _targetContainer->MergedMesh();
    if (AppendsInPlace())
    {
        // The mesh's own lists grow where they are: no copy of what it holds and no new storage once it has room. A
        // failed append hands the mesh back what it held.
        TakeMeshLists(*mesh, arrays);
        const TakenLengths taken(arrays);
        try
        {
            arrays.Reserve(_currentVertexCount, _currentIndexCount);
            arrays.VertexOffset = static_cast<int>(arrays.Vertices.size());
            arrays.TriangleOffset = static_cast<int>(arrays.Triangles.size());
            arrays.MeshOffset =
                _targetContainer->SubMeshInfos ? static_cast<int>(_targetContainer->SubMeshInfos->size()) : 0;
            AddAdditions(arrays, worldToLocalMatrix);
        }
        catch (...)
        {
            taken.CutBack(arrays);
            WriteMeshLists(*mesh, arrays);
            throw;
        }
    }
    else
    {
        // Room for what the container will hold (the removed sources are never read), sized for this container
        // rather than the group's largest; a container compacted in place reuses the mesh's own storage instead.
        if (!CompactsInPlace())
            arrays.Reserve(_currentVertexCount, _currentIndexCount);
        CopyExistingMeshes(arrays);
        AddAdditions(arrays, worldToLocalMatrix);
    }

    const auto vertexCount = static_cast<int>(arrays.Vertices.size());
    const auto indexCount = static_cast<int>(arrays.Triangles.size());
    if (mesh != nullptr)
        WriteMeshLists(*mesh, arrays);
    _targetContainer->SetValues(vertexCount, indexCount, arrays.MeshOffset);
    _additions.reset();
    _needsUpdate = false;
}

std::vector<Engine::Ptr<SubMeshDetail>> SubMeshContainerUpdater::DropSources()
{
    std::vector<Engine::Ptr<SubMeshDetail>> dropped;
    const auto drop = [&dropped](const Engine::Ptr<SubMeshDetail>& detail) {
        detail->IsMerged = false;
        if (detail->IsMarkedForDeletion())
            detail->IsReleased = true; // its removal is done
        else
            dropped.push_back(detail);
    };
    if (auto& infos = _targetContainer->SubMeshInfos)
    {
        for (const auto& detail : *infos)
            drop(detail);
        infos->clear();
    }
    if (_additions)
        for (const auto& addition : *_additions)
            if (std::find(dropped.begin(), dropped.end(), addition.SubMeshDetail) == dropped.end())
                drop(addition.SubMeshDetail);
    if (const auto mesh = _targetContainer->MergedMesh(); mesh != nullptr && mesh->vertexCount() > 0)
        mesh->Clear();
    _targetContainer->SetValues(0, 0, 0);
    _additions.reset();
    _currentVertexCount = _currentIndexCount = _currentMeshCount = 0;
    _removingVertexCount = _removingIndexCount = _removingMeshCount = 0;
    _hasMeshesToRemove = false;
    _needsUpdate = false;
    return dropped;
}

void SubMeshContainerUpdater::CopyExistingMeshes(MeshArrays& arrays)
{
    auto& infos = _targetContainer->SubMeshInfos;
    if (!infos || infos->empty())
        return;
    const auto mesh = _targetContainer->MergedMesh();
    if (CompactsInPlace())
    {
        // Nothing between here and the rewrite can fail once the moves are checked, so the mesh's own lists are
        // compacted where they are: no copy and no new storage.
        MeshArrays::CheckKeptMovesDownwards(*infos);
        TakeMeshLists(*mesh, arrays);
        CompactExistingMeshes(arrays);
        return;
    }
    if (mesh != nullptr && _hasMeshesToRemove)
    {
        // Only the kept sources are read, already moved down over the removed ones.
        arrays.CopyKeptMeshes(*mesh, *infos);
        ReleaseRemovedDetails(arrays);
        return;
    }
    if (mesh != nullptr)
        arrays.CopyWholeMesh(*mesh);
    if (!_hasMeshesToRemove)
    {
        arrays.VertexOffset = static_cast<int>(arrays.Vertices.size());
        arrays.TriangleOffset = static_cast<int>(arrays.Triangles.size());
        arrays.MeshOffset = static_cast<int>(infos->size());
        return;
    }
    CompactExistingMeshes(arrays);
}

bool SubMeshContainerUpdater::CompactsInPlace() const
{
    // Only removals: a source added in the same update could fail half-way and must find the mesh as it was.
    const auto& infos = _targetContainer->SubMeshInfos;
    const auto mesh = _targetContainer->MergedMesh();
    return _hasMeshesToRemove && infos && !infos->empty() && mesh != nullptr && mesh->vertexCount() > 0 &&
           mesh->subMeshCount() > 0 && (!_additions || _additions->empty());
}

bool SubMeshContainerUpdater::AppendsInPlace() const
{
    // Only additions, onto a mesh that holds exactly what would be copied: its sources' data, or nothing at all.
    const auto& infos = _targetContainer->SubMeshInfos;
    const auto mesh = _targetContainer->MergedMesh();
    return !_hasMeshesToRemove && _additions && !_additions->empty() && mesh != nullptr && mesh->subMeshCount() > 0 &&
           ((infos && !infos->empty()) || mesh->vertexCount() == 0);
}

void SubMeshContainerUpdater::AddAdditions(MeshArrays& arrays,
                                           const std::optional<Engine::Matrix4x4>& containerWorldToLocal)
{
    if (!_additions || _additions->empty())
        return;
    if (!_targetContainer->SubMeshInfos)
        _targetContainer->SubMeshInfos.emplace().reserve(_additions->size());
    for (const auto& addition : *_additions)
        AddMeshToContainer(addition, arrays, containerWorldToLocal);
}

void SubMeshContainerUpdater::CompactExistingMeshes(MeshArrays& arrays)
{
    arrays.CompactOverRemovals(*_targetContainer->SubMeshInfos);
    ReleaseRemovedDetails(arrays);
}

void SubMeshContainerUpdater::ReleaseRemovedDetails(MeshArrays& arrays)
{
    auto& details = *_targetContainer->SubMeshInfos;
    std::erase_if(details, [](const Engine::Ptr<SubMeshDetail>& detail) {
        if (!detail->IsMarkedForDeletion())
            return false;
        detail->IsReleased = true;
        return true;
    });
    arrays.CutOffUnusedListRange();
    details.resize(std::min(details.size(), static_cast<size_t>(arrays.MeshOffset)));
    _hasMeshesToRemove = false;
}

void SubMeshContainerUpdater::AddMeshToContainer(const EnqueuedMesh& addition, MeshArrays& arrays,
                                                 const std::optional<Engine::Matrix4x4>& containerWorldToLocal)
{
    auto& detail = *addition.SubMeshDetail;
    if (addition.MeshModification != nullptr)
    {
        if (containerWorldToLocal)
            addition.MeshModification->Apply(*addition.Mesh, detail, arrays, addition.LocalToWorldMatrix,
                                             *containerWorldToLocal);
        else
            addition.MeshModification->Apply(*addition.Mesh, detail, arrays, addition.LocalToWorldMatrix);
    }
    else
    {
        const auto matrix =
            containerWorldToLocal ? *containerWorldToLocal * addition.LocalToWorldMatrix : addition.LocalToWorldMatrix;
        arrays.AppendMesh(*addition.Mesh, matrix, detail);
    }
    _targetContainer->SubMeshInfos->push_back(addition.SubMeshDetail);
    detail.IsMerged = true;
}

} // namespace Vesk::Render::MeshMerge
