#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/MonoBehaviour.h"
#include "presentation/render/MaterialGroupMap.h"
#include "presentation/render/OnMergeAction.h"
#include "presentation/render/meshmerge/MeshContainerFactory.h"

namespace Engine
{
class Material;
class MeshFilter;
} // namespace Engine

namespace Vesk::Render
{

class MaterialMergedGroup;

/// The one-pass merger: mesh filters grouped by material go into containers of at most 65,535 vertices, each source
/// one bone of its container; nothing is ever removed.
class MergedMesh : public Engine::MonoBehaviour
{
public:
    using MeshContainerFactory = MeshMerge::MeshContainerFactory;

    /// The authored sources of `MergeMeshFilters`.
    std::vector<Engine::Ptr<Engine::MeshFilter>> Filters;
    bool SpecifyTargetTransform = false;
    Engine::Ptr<Engine::Transform> TargetTransform;

    /// The merge space: `TargetTransform` when specified, else the component's own transform.
    Engine::Ptr<Engine::Transform> GetTargetTransform() const;

    /// Queues one filter (skipped when made at run time or without renderer).
    MergedMesh& EnqueueFilter(const Engine::Ptr<Engine::MeshFilter>& meshFilter);
    /// Queues the filters of the object and its active descendants.
    MergedMesh& EnqueueFilter(const Engine::Ptr<Engine::GameObject>& gameObject);
    /// Merges what is queued (containers come from each group's factory).
    void MergeEnqueued(OnMergeAction onMergeAction = OnMergeAction::None,
                       const MeshContainerFactory& meshContainerFactory = nullptr);
    /// Queues the filters and merges at once; groups made here live under the component itself.
    void MergeCustomOldschool(const std::vector<Engine::Ptr<Engine::MeshFilter>>& meshFilters,
                              OnMergeAction onMergeAction = OnMergeAction::None,
                              const MeshContainerFactory& meshContainerFactory = nullptr);
    void MergeMeshFilters();
    void MergeChildren();
    void MergeChildrenAndDisableRenderer();
    void MergeChildrenAndDeactivate();
    void MergeChildrenAndDestroy();
    /// Destroys every container.
    void Clear();

    /// A plain container: an object under the parent with a new mesh, a filter and a renderer drawing `material`.
    static Engine::Ptr<Engine::MeshFilter>
    DefaultMeshContainerFactory(const Engine::Ptr<Engine::Transform>& parentTransform,
                                const Engine::Ptr<Engine::Material>& material);

    /// The groups in creation order.
    const std::vector<Engine::Ptr<MaterialMergedGroup>>& MaterialGroups() const { return _groups.Groups(); }
    /// The group of a material (by instance id), or null.
    Engine::Ptr<MaterialMergedGroup> FindGroup(const Engine::Ptr<Engine::Material>& material) const
    {
        return _groups.Find(material);
    }

protected:
    void Awake() override;

private:
    void Enqueue(const Engine::Ptr<Engine::MeshFilter>& meshFilter, const Engine::Ptr<Engine::Transform>& parent);
    void MergeChildrenWith(OnMergeAction action);

    Engine::Ptr<Engine::Transform> _cachedTransform;
    MaterialGroupMap<MaterialMergedGroup> _groups;
};

} // namespace Vesk::Render
