#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render
{

/// One container object of a one-shot material group and what its mesh holds.
class MaterialGroupContainer
{
public:
    explicit MaterialGroupContainer(Engine::Ptr<Engine::MeshFilter> meshFilter);

    /// Process-wide number of the next container.
    static uint16_t CurrentID;

    uint16_t ID() const { return _id; }
    const Engine::Ptr<Engine::MeshFilter>& MeshFilter() const { return _meshFilter; }
    /// The container's mesh (the filter's shared mesh).
    Engine::Ptr<Engine::Mesh> MergedMesh() const;

    int VertCount = 0;
    int NormCount = 0;
    int TriCount = 0;
    int UvCount = 0;
    int MeshCount = 0;

    void AddValues(int vertCount, int normCount, int triCount, int uvCount, int meshCount);

private:
    uint16_t _id;
    Engine::Ptr<Engine::MeshFilter> _meshFilter;
};

/// The filters waiting for one container and their summed counts.
struct MaterialGroupAddition
{
    std::vector<Engine::Ptr<Engine::MeshFilter>> Filters;
    int VertCount = 0;
    int NormCount = 0;
    int TriCount = 0;
    int UvCount = 0;

    void AddValues(int vertCount, int normCount, int triCount, int uvCount)
    {
        VertCount += vertCount;
        NormCount += normCount;
        TriCount += triCount;
        UvCount += uvCount;
    }
};

} // namespace Vesk::Render
