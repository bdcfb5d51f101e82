#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render::MeshMerge
{

class SubMeshDetail;

/// One container object of a material group and the sources whose data its mesh holds.
class SubMeshContainer
{
public:
    explicit SubMeshContainer(Engine::Ptr<Engine::MeshFilter> meshFilter);

    /// The sources in the order of their data (empty until the first update adds to the container).
    std::optional<std::vector<Engine::Ptr<SubMeshDetail>>> SubMeshInfos;
    /// Process-wide number of the next container.
    static uint16_t CurrentID;

    uint16_t ID() const { return _id; }
    const Engine::Ptr<Engine::MeshFilter>& MeshFilter() const { return _meshFilter; }
    /// The container's mesh (the filter's shared mesh); none once the filter is destroyed.
    Engine::Ptr<Engine::Mesh> MergedMesh() const;

    int VertexCount = 0;
    int IndexCount = 0;
    int MeshCount = 0;

    void AddValues(int vertCount, int triCount, int meshCount);
    void SetValues(int vertCount, int triCount, int meshCount);

private:
    uint16_t _id;
    Engine::Ptr<Engine::MeshFilter> _meshFilter;
};

} // namespace Vesk::Render::MeshMerge
