#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Object.h"
#include "presentation/render/OnMergeAction.h"
#include "presentation/render/meshmerge/MeshContainerFactory.h"
#include "presentation/render/mergedmesh/MaterialGroupContainer.h"

namespace Vesk::Render
{

struct MeshArrays;

/// Everything one-shot merged with one material: its containers and the filters waiting for each of them.
class MaterialMergedGroup
{
public:
    /// Most vertices one container holds.
    static constexpr int kMaxVertexCount = 65535;

    MaterialMergedGroup(Engine::Ptr<Engine::Material> material, Engine::Ptr<Engine::Transform> parentTransform);
    virtual ~MaterialMergedGroup() = default;

    /// Process-wide number of the next group.
    static uint16_t CurrentID;

    uint16_t ID() const { return _id; }
    const Engine::Ptr<Engine::Material>& Material() const { return _material; }
    const Engine::Ptr<Engine::Transform>& ParentTransform() const { return _parentTransform; }
    /// Unset: the merger's default factory is used.
    MeshMerge::MeshContainerFactory ContainerFactory;
    std::vector<Engine::Ptr<MaterialGroupContainer>> SubMeshContainers;
    std::vector<MaterialGroupAddition> SubMeshAdditions;

    /// Queues the filter for the first container with room (a source made at run time or without renderer is
    /// skipped); a mesh of more than 65,535 vertices throws.
    void EnqueueMesh(const Engine::Ptr<Engine::MeshFilter>& meshFilter);
    /// Writes every waiting filter into its container.
    void AddMeshes(OnMergeAction onMergeAction);
    /// Writes one source at the arrays' positions, each vertex bound with full weight to the source's own bone.
    virtual void AddMeshFilterToContainer(const Engine::Ptr<Engine::MeshFilter>& meshFilter, MeshArrays& meshArrays,
                                          const Engine::Matrix4x4& worldToLocal);

private:
    int GetFreeContainerIndex(int vertexCount);
    void EnsureEntriesExistAt(int index);
    int GetContainerSpace(int index) const;
    void MergeInto(size_t index, OnMergeAction onMergeAction);

    uint16_t _id;
    Engine::Ptr<Engine::Material> _material;
    Engine::Ptr<Engine::Transform> _parentTransform;
};

} // namespace Vesk::Render
