#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Object.h"
#include "presentation/render/OnMergeAction.h"
#include "presentation/render/meshmerge/EnqueuedMesh.h"
#include "presentation/render/meshmerge/MergedMeshID.h"
#include "presentation/render/meshmerge/MeshContainerFactory.h"

namespace Vesk::Render::MeshMerge
{

class SubMeshContainer;
class SubMeshDetail;

/// Everything merged with one material: its containers, its queued sources and the bookkeeping of each source.
class MaterialMeshGroup
{
public:
    MaterialMeshGroup(Engine::Ptr<Engine::Material> material, Engine::Ptr<Engine::Transform> parentTransform,
                      MeshContainerFactory factoryMethod, bool initializeFirstContainer);

    /// Process-wide number of the last group made (the first group is 1).
    static uint16_t _currentGroupID;

    uint16_t ID() const { return _id; }
    const Engine::Ptr<Engine::Material>& Material() const { return _material; }
    void SetMaterial(Engine::Ptr<Engine::Material> material) { _material = std::move(material); }
    const Engine::Ptr<Engine::Transform>& ParentTransform() const { return _parentTransform; }
    void SetParentTransform(Engine::Ptr<Engine::Transform> parent) { _parentTransform = std::move(parent); }
    MeshContainerFactory ContainerFactory;

    /// Sources queued or merged and not removed, by source id.
    std::optional<std::unordered_map<uint32_t, Engine::Ptr<SubMeshDetail>>> SubMeshInfoDictionary;
    std::vector<Engine::Ptr<SubMeshContainer>> SubMeshContainers;
    std::vector<EnqueuedMesh> SubMeshAdditions;
    bool DirtyFlag() const { return _dirtyFlag; }

    MergedMeshID EnqueueMesh(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                             Engine::Ptr<MeshModification::IMeshModification> meshModification);
    MergedMeshID EnqueueMesh(const Engine::Ptr<Engine::Mesh>& mesh, const Engine::Matrix4x4& localToWorldMatrix,
                             Engine::Ptr<MeshModification::IMeshModification> meshModification);
    void RegisterEnqueuedMesh(EnqueuedMesh enqueuedMesh, uint32_t subMeshID);
    /// Marks the source for removal at the next apply; false when the group does not hold it.
    bool EnqueueMeshRemoval(MergedMeshID mergedMeshID);
    /// Places the queued sources first-fit and rewrites the containers that gain or lose sources. A container whose
    /// mesh is gone or lacks its sources' data is logged and emptied: its sources are dropped as not merged, and the
    /// other containers are rewritten as usual.
    void Apply(const std::optional<Engine::Matrix4x4>& containerWorldToLocal = std::nullopt,
               OnMergeAction onMergeAction = OnMergeAction::None);
    Engine::Ptr<SubMeshContainer> GetNewMaterialGroupContainer();
    uint32_t GetNewMeshID() { return ++_currentSubMeshID; }

private:
    // Takes a source that reached no container out of the lookup, so that its removal answers false.
    void ForgetSource(const Engine::Ptr<SubMeshDetail>& detail);

    uint16_t _id;
    Engine::Ptr<Engine::Material> _material;
    Engine::Ptr<Engine::Transform> _parentTransform;
    bool _dirtyFlag = false;
    uint32_t _currentSubMeshID = 0;
};

/// Applies `action` to a placed source's filter (nothing for a bare mesh).
void ApplyMergeAction(const Engine::Ptr<Engine::MeshFilter>& filter, OnMergeAction action);

} // namespace Vesk::Render::MeshMerge
