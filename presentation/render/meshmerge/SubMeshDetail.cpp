/*
 * Recycles the details of merged sources: released ones wait in one static list, and a request
 * takes the last of them before it allocates.
 */
#include "presentation/render/meshmerge/SubMeshDetail.h"

#include <vector>

namespace Vesk::Render::MeshMerge
{

namespace
{
std::vector<Engine::Ptr<SubMeshDetail>>& Pool()
{
    static std::vector<Engine::Ptr<SubMeshDetail>> pool;
    return pool;
}
} // namespace

Engine::Ptr<SubMeshDetail> SubMeshDetail::GetMergedSubMeshInfo()
{
    auto& pool = Pool();
    if (pool.empty())
        return std::make_shared<SubMeshDetail>();
    // The reset after the move also clears the released and deletion marks, so the detail can be
    // disposed of again later.
    auto detail = std::move(pool.back());
    pool.pop_back();
    *detail = SubMeshDetail();
    return detail;
}

void SubMeshDetail::Dispose(const Engine::Ptr<SubMeshDetail>& detail)
{
    // Without this check a second call would pool one detail twice, and two sources would share
    // it.
    if (detail == nullptr || detail->IsReleased)
        return;
    detail->IsReleased = true;
    Pool().push_back(detail);
}

void SubMeshDetail::SetValues(DoubleShortID pathID, int vertexStart, int vertexCount, int indexStart, int indexCount,
                              int meshIndex)
{
    PathID = pathID;
    VertexStart = vertexStart;
    VertexCount = vertexCount;
    IndexStart = indexStart;
    IndexCount = indexCount;
    MeshIndex = meshIndex;
}

} // namespace Vesk::Render::MeshMerge
