/*
 * Keeps a container's number, mesh filter and running totals; SetValues overwrites the totals,
 * AddValues raises them.
 */
#include "presentation/render/meshmerge/SubMeshContainer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Vesk::Render::MeshMerge
{

uint16_t SubMeshContainer::CurrentID = 0;

// Numbers start at 0 and wrap after 65,535.
SubMeshContainer::SubMeshContainer(Engine::Ptr<Engine::MeshFilter> meshFilter)
    : _id(CurrentID++), _meshFilter(std::move(meshFilter))
{
}

Engine::Ptr<Engine::Mesh> SubMeshContainer::MergedMesh() const
{
    return Engine::IsAlive(_meshFilter) ? _meshFilter->sharedMesh() : nullptr;
}

// triCount counts indices, not triangles: a quad of two triangles adds 6.
void SubMeshContainer::AddValues(int vertCount, int triCount, int meshCount)
{
    VertexCount += vertCount;
    IndexCount += triCount;
    MeshCount += meshCount;
}

void SubMeshContainer::SetValues(int vertCount, int triCount, int meshCount)
{
    VertexCount = vertCount;
    IndexCount = triCount;
    MeshCount = meshCount;
}

} // namespace Vesk::Render::MeshMerge
