#pragma once

#include <optional>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Object.h"
#include "presentation/render/meshmerge/EnqueuedMesh.h"

namespace Vesk::Render::MeshMerge
{

class MeshArrays;
class SubMeshContainer;
class SubMeshDetail;

/// The plan of one container during one apply: what stays, what leaves and what joins it.
class SubMeshContainerUpdater
{
public:
    /// Most vertices one container holds.
    static constexpr int kMaxVertexCount = 65534;

    explicit SubMeshContainerUpdater(Engine::Ptr<SubMeshContainer> targetContainer);

    /// Takes the source when it fits beside what the container will hold; a container without a mesh, or one whose
    /// mesh lacks its sources' data, takes none.
    bool TryToAddNewMesh(const EnqueuedMesh& newMesh);
    /// Rewrites the container mesh when it gains or loses sources; an argument error when its mesh is gone or lacks
    /// the data of its sources (a container in that state is always rewritten, so that the caller drops them).
    void ApplyUpdate(const std::optional<Engine::Matrix4x4>& worldToLocalMatrix, MeshArrays* meshArrays);
    /// Empties the container after a failed update: its mesh is cleared and every source it held or was to take
    /// leaves it unmerged. Answers the sources that were not being removed.
    std::vector<Engine::Ptr<SubMeshDetail>> DropSources();
    /// The container this plan is for.
    const Engine::Ptr<SubMeshContainer>& TargetContainer() const { return _targetContainer; }
    /// Reads the container mesh into the arrays, moving the kept sources down over the removed ones.
    void CopyExistingMeshes(MeshArrays& meshArrays);
    /// Appends one source.
    void AddMeshToContainer(const EnqueuedMesh& addition, MeshArrays& meshArrays,
                            const std::optional<Engine::Matrix4x4>& containerWorldToLocal);

    int VertexCount() const { return _currentVertexCount; }
    int IndexCount() const { return _currentIndexCount; }
    int MeshCount() const { return _currentMeshCount; }
    int RemovingVertexCount() const { return _removingVertexCount; }
    int RemovingIndexCount() const { return _removingIndexCount; }
    int RemovingMeshCount() const { return _removingMeshCount; }
    bool NeedsUpdate() const { return _needsUpdate; }

private:
    // True when the container mesh holds the data range of every source listed in it.
    bool HoldsItsSources() const;
    // True when the update only removes sources from a filled mesh, so its lists can be compacted in place.
    bool CompactsInPlace() const;
    // True when the update only adds sources to a mesh holding its sources' data or nothing, so its lists can grow in
    // place.
    bool AppendsInPlace() const;
    // Appends every source the container takes.
    void AddAdditions(MeshArrays& arrays, const std::optional<Engine::Matrix4x4>& containerWorldToLocal);
    // Moves the kept sources after the first removed one down in the arrays, then releases the removed ones.
    void CompactExistingMeshes(MeshArrays& arrays);
    // Drops the removed sources from the container's list and cuts the arrays to the kept data.
    void ReleaseRemovedDetails(MeshArrays& arrays);

    Engine::Ptr<SubMeshContainer> _targetContainer;
    std::optional<std::vector<EnqueuedMesh>> _additions;
    int _currentVertexCount = 0;
    int _currentIndexCount = 0;
    int _currentMeshCount = 0;
    int _removingVertexCount = 0;
    int _removingIndexCount = 0;
    int _removingMeshCount = 0;
    bool _hasMeshesToRemove = false;
    bool _needsUpdate = false;
    bool _takesSources = false;
};

} // namespace Vesk::Render::MeshMerge
