/*
 * Pairs a container's mesh filter with running totals of what its mesh holds; MaterialMergedGroup
 * reads them as write offsets and raises them after a merge.
 */
#include "presentation/render/mergedmesh/MaterialGroupContainer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Vesk::Render
{

uint16_t MaterialGroupContainer::CurrentID = 0;

// The 16-bit counter wraps to 0 after 65,535, so numbers repeat past 65,536 containers.
MaterialGroupContainer::MaterialGroupContainer(Engine::Ptr<Engine::MeshFilter> meshFilter)
    : _id(CurrentID++), _meshFilter(std::move(meshFilter))
{
}

Engine::Ptr<Engine::Mesh> MaterialGroupContainer::MergedMesh() const
{
    return _meshFilter == nullptr ? nullptr : _meshFilter->sharedMesh();
}

void MaterialGroupContainer::AddValues(int vertCount, int normCount, int triCount, int uvCount, int meshCount)
{
    VertCount += vertCount;
    NormCount += normCount;
    TriCount += triCount;
    UvCount += uvCount;
    MeshCount += meshCount;
}

} // namespace Vesk::Render
