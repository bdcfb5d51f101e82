#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/render/MaterialGroupMap.h"
#include "presentation/render/OnMergeAction.h"
#include "presentation/render/meshmerge/MergedMeshID.h"
#include "presentation/render/meshmerge/MeshContainerFactory.h"
#include "presentation/render/meshmerge/RendererSettings.h"

namespace Engine
{
class Material;
class Mesh;
class MeshFilter;
class Transform;
} // namespace Engine

namespace Vesk::Render::MeshModification
{
class IMeshModification;
}

namespace Vesk::Render::MeshMerge
{

class MaterialMeshGroup;

/// Merges many meshes that share a material into a few containers of at most 65,534 vertices each, and keeps them
/// up to date while sources are added and removed; queued work is applied once per frame or on request.
class MeshMerger : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads the switches "SpecifyTargetTransform", "MarkMeshDynamic", "AutoApply" and "ApplyWorldToLocalMatrix" (the
    /// target transform and the renderer settings are set in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Largest source that passes the size test.
    static constexpr int kMaxSourceVertexCount = 65535;

    bool SpecifyTargetTransform = false;
    Engine::Ptr<Engine::Transform> TargetTransform;
    bool MarkMeshDynamic = true;
    bool AutoApply = true;
    bool ApplyWorldToLocalMatrix = true;
    MeshMerge::RendererSettings RendererSettings;
    std::vector<MaterialRendererSettings> CustomSettings;

    /// The merge space: `TargetTransform` when specified, else the merger's own transform.
    Engine::Ptr<Engine::Transform> GetTargetTransform() const;

    /// Queues the filter's shared mesh; the invalid id for a mesh made at run time or an object without renderer.
    MergedMeshID EnqueueFilter(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                               Engine::Ptr<MeshModification::IMeshModification> meshModification = nullptr);
    /// Queues a bare mesh at its placement with the material.
    MergedMeshID EnqueueMesh(const Engine::Ptr<Engine::Material>& material, const Engine::Ptr<Engine::Mesh>& mesh,
                             const Engine::Matrix4x4& localToWorldMatrix,
                             Engine::Ptr<MeshModification::IMeshModification> meshModification = nullptr);
    /// Queues the removal of a source; false when no group of this merger holds it.
    bool EnqueueMeshRemoval(MergedMeshID mergedMeshID);
    /// Applies everything queued (containers always come from each group's own factory).
    void Apply(OnMergeAction onMergeAction = OnMergeAction::None,
               const MeshContainerFactory& meshContainerFactory = nullptr);
    /// Makes sure the material has a group; a new group gets its first container at once.
    void InitializeMaterialMergedMesh(const Engine::Ptr<Engine::Material>& material);
    /// The container filters of the material's group; none when there is no group and no list was given.
    std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>>
    GetMergedMeshForMaterial(const Engine::Ptr<Engine::Material>& material,
                             std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>> destList = std::nullopt);
    /// Every container filter, group by group.
    std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>>
    GetMergedMeshes(std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>> destList = std::nullopt);
    /// The container factory of every group of this merger.
    Engine::Ptr<Engine::MeshFilter> DefaultMeshContainerFactory(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                                const Engine::Ptr<Engine::Material>& material);

    /// The groups in creation order.
    const std::vector<Engine::Ptr<MaterialMeshGroup>>& MaterialGroups() const { return _groups.Groups(); }
    /// The group of a material (by instance id), or null.
    Engine::Ptr<MaterialMeshGroup> FindGroup(const Engine::Ptr<Engine::Material>& material) const
    {
        return _groups.Find(material);
    }
    bool IsDirty() const { return _dirtyFlag; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ptr<MaterialMeshGroup> GetOrCreateGroup(const Engine::Ptr<Engine::Material>& material,
                                                    bool initializeFirstContainer);
    const MeshMerge::RendererSettings& SettingsFor(const Engine::Ptr<Engine::Material>& material) const;

    Engine::Ptr<Engine::Transform> _cachedTransform;
    bool _dirtyFlag = false;
    // Map order is creation order, as the groups are walked in it.
    MaterialGroupMap<MaterialMeshGroup> _groups;
    std::unordered_map<uint16_t, Engine::Ptr<MaterialMeshGroup>> _groupsByID;
};

} // namespace Vesk::Render::MeshMerge
