/*
 * Sorts mesh filters by their renderer's shared material into groups and lets each group merge its
 * own queue. Sources pass through Enqueue, which drops unusable ones and makes a group when a
 * material first appears; MergeEnqueued then walks the groups in creation order. Groups outlive a
 * merge, so later calls go on filling the same containers until Clear drops them.
 */
#include "presentation/render/mergedmesh/MergedMesh.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "presentation/render/MeshContainerObject.h"
#include "presentation/render/mergedmesh/MaterialMergedGroup.h"

namespace Vesk::Render
{

void MergedMesh::Awake() { _cachedTransform = transform(); }

Engine::Ptr<Engine::Transform> MergedMesh::GetTargetTransform() const
{
    // A specified target is returned even when it is null; a group made with it then merges in
    // world space.
    if (SpecifyTargetTransform)
        return TargetTransform;
    // The cache is null until Awake has run, hence the fallback.
    return _cachedTransform != nullptr ? _cachedTransform : transform();
}

void MergedMesh::Enqueue(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                         const Engine::Ptr<Engine::Transform>& parent)
{
    // EnqueueMesh repeats these tests, but they are needed here so that an unusable source does
    // not leave an empty group behind.
    if (!Engine::IsAlive(meshFilter) || meshFilter->sharedMesh() == nullptr ||
        meshFilter->sharedMesh()->GetInstanceID() < 0)
        return;
    const auto renderer = meshFilter->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
        return;
    const auto material = renderer->sharedMaterial();
    auto group = FindGroup(material);
    if (group == nullptr)
    {
        // The parent counts only when the group is made. Later sources with the same material join
        // it whatever parent they come with.
        group = std::make_shared<MaterialMergedGroup>(material, parent);
        _groups.Add(material, group);
    }
    group->EnqueueMesh(meshFilter);
}

MergedMesh& MergedMesh::EnqueueFilter(const Engine::Ptr<Engine::MeshFilter>& meshFilter)
{
    Enqueue(meshFilter, GetTargetTransform());
    return *this;
}

MergedMesh& MergedMesh::EnqueueFilter(const Engine::Ptr<Engine::GameObject>& gameObject)
{
    if (!Engine::IsAlive(gameObject))
        return *this;
    for (const auto& filter : gameObject->GetComponentsInChildren<Engine::MeshFilter>())
        EnqueueFilter(filter);
    return *this;
}

void MergedMesh::MergeEnqueued(OnMergeAction onMergeAction, const MeshContainerFactory& /*meshContainerFactory*/)
{
    for (const auto& group : _groups.Groups())
        group->AddMeshes(onMergeAction);
}

void MergedMesh::MergeCustomOldschool(const std::vector<Engine::Ptr<Engine::MeshFilter>>& meshFilters,
                                      OnMergeAction onMergeAction, const MeshContainerFactory& meshContainerFactory)
{
    // Bypasses GetTargetTransform, so SpecifyTargetTransform has no effect on groups made here.
    const auto own = _cachedTransform != nullptr ? _cachedTransform : transform();
    for (const auto& filter : meshFilters)
        Enqueue(filter, own);
    // Also merges whatever was queued earlier through EnqueueFilter.
    MergeEnqueued(onMergeAction, meshContainerFactory);
}

void MergedMesh::MergeMeshFilters() { MergeCustomOldschool(Filters, OnMergeAction::None); }

void MergedMesh::MergeChildrenWith(OnMergeAction action)
{
    EnqueueFilter(gameObject());
    MergeEnqueued(action);
}

void MergedMesh::MergeChildren() { MergeChildrenWith(OnMergeAction::None); }

void MergedMesh::MergeChildrenAndDisableRenderer() { MergeChildrenWith(OnMergeAction::DisableRenderer); }

void MergedMesh::MergeChildrenAndDeactivate() { MergeChildrenWith(OnMergeAction::DeactivateParentGO); }

void MergedMesh::MergeChildrenAndDestroy() { MergeChildrenWith(OnMergeAction::DestroyParentGO); }

void MergedMesh::Clear()
{
    // The containers go first, because the groups hold the list of them. Sources are not restored:
    // a renderer disabled by a merge stays disabled.
    for (const auto& group : _groups.Groups())
        for (const auto& container : group->SubMeshContainers)
            if (container->MeshFilter() != nullptr)
                Engine::Destroy(container->MeshFilter()->gameObject());
    _groups.Clear();
    // The authored list is emptied too, so MergeMeshFilters queues nothing until it is filled
    // again.
    Filters.clear();
}

Engine::Ptr<Engine::MeshFilter>
MergedMesh::DefaultMeshContainerFactory(const Engine::Ptr<Engine::Transform>& parentTransform,
                                        const Engine::Ptr<Engine::Material>& material)
{
    return CreateMeshContainerObject(parentTransform, material);
}

} // namespace Vesk::Render
