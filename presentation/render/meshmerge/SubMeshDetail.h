#pragma once

#include "platform/object/Object.h"
#include "presentation/render/meshmerge/DoubleShortID.h"
#include "presentation/render/meshmerge/MergedMeshID.h"

namespace Vesk::Render::MeshMerge
{

/// Where one source's data sits inside its container, and whether it is merged, marked or released.
class SubMeshDetail
{
public:
    SubMeshDetail() = default;
    explicit SubMeshDetail(MeshMerge::MergedMeshID id) : MergedMeshID(id) {}

    /// A fresh, unmerged detail from the shared pool.
    static Engine::Ptr<SubMeshDetail> GetMergedSubMeshInfo();
    /// Marks the detail released and hands it back to the shared pool.
    static void Dispose(const Engine::Ptr<SubMeshDetail>& detail);

    bool IsMarkedForDeletion() const { return _markedForDeletion; }
    void MarkForDeletion() { _markedForDeletion = true; }
    void SetValues(DoubleShortID pathID, int vertexStart, int vertexCount, int indexStart, int indexCount,
                   int meshIndex);

    MeshMerge::MergedMeshID MergedMeshID;
    DoubleShortID PathID;
    int VertexStart = 0;
    int VertexCount = 0;
    int IndexStart = 0;
    int IndexCount = 0;
    int MeshIndex = 0;
    bool IsMerged = false;
    bool IsReleased = false;

private:
    bool _markedForDeletion = false;
};

} // namespace Vesk::Render::MeshMerge
