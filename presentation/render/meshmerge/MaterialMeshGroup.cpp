/*
 * Queues sources for one material and spreads them over containers when applied. Queuing gives a
 * source its number and puts one shared detail into both the lookup and the queue, so a removal
 * and the next apply see the same state. Applying offers each queued source to the containers,
 * writes the updates, then empties the queue and runs the merge action on what was merged. Sources
 * that end up in no container are taken out of the lookup again.
 */
#include "presentation/render/meshmerge/MaterialMeshGroup.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "presentation/render/meshmerge/MeshArrays.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"
#include "presentation/render/meshmerge/SubMeshContainerUpdater.h"
#include "presentation/render/meshmerge/SubMeshDetail.h"

namespace Vesk::Render::MeshMerge
{

// Incremented before use, so the first group does not get 0, which `MergedMeshID::IsValid`
// rejects.
uint16_t MaterialMeshGroup::_currentGroupID = 0;

MaterialMeshGroup::MaterialMeshGroup(Engine::Ptr<Engine::Material> material,
                                     Engine::Ptr<Engine::Transform> parentTransform, MeshContainerFactory factoryMethod,
                                     bool initializeFirstContainer)
    : ContainerFactory(std::move(factoryMethod)), _id(++_currentGroupID), _material(std::move(material)),
      _parentTransform(std::move(parentTransform))
{
    if (initializeFirstContainer)
        SubMeshContainers.push_back(GetNewMaterialGroupContainer());
}

MergedMeshID MaterialMeshGroup::EnqueueMesh(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                                            Engine::Ptr<MeshModification::IMeshModification> meshModification)
{
    // The number is drawn first because the entry's detail carries the full id, while the lookup
    // is keyed by this number alone.
    const uint32_t subMeshID = GetNewMeshID();
    const MergedMeshID id(_id, subMeshID);
    RegisterEnqueuedMesh(EnqueuedMesh(meshFilter, id, std::move(meshModification)), subMeshID);
    return id;
}

MergedMeshID MaterialMeshGroup::EnqueueMesh(const Engine::Ptr<Engine::Mesh>& mesh,
                                            const Engine::Matrix4x4& localToWorldMatrix,
                                            Engine::Ptr<MeshModification::IMeshModification> meshModification)
{
    const uint32_t subMeshID = GetNewMeshID();
    const MergedMeshID id(_id, subMeshID);
    RegisterEnqueuedMesh(EnqueuedMesh(mesh, localToWorldMatrix, id, std::move(meshModification)), subMeshID);
    return id;
}

void MaterialMeshGroup::RegisterEnqueuedMesh(EnqueuedMesh enqueuedMesh, uint32_t subMeshID)
{
    // The lookup is made with the first source; until then removals find nothing and answer false.
    if (!SubMeshInfoDictionary)
        SubMeshInfoDictionary.emplace().reserve(30);
    (*SubMeshInfoDictionary)[subMeshID] = enqueuedMesh.SubMeshDetail;
    // Moved only after the lookup has taken its pointer to the detail, as the entry is empty of it
    // afterwards.
    SubMeshAdditions.push_back(std::move(enqueuedMesh));
    _dirtyFlag = true;
}

// Only the source number is looked up, so the id must come from this group. The entry leaves the
// lookup at once and a second call answers false, while merged data stays in its container until
// the next apply.
bool MaterialMeshGroup::EnqueueMeshRemoval(MergedMeshID mergedMeshID)
{
    if (!SubMeshInfoDictionary)
        return false;
    const auto found = SubMeshInfoDictionary->find(mergedMeshID.ID());
    if (found == SubMeshInfoDictionary->end())
        return false;
    // Holds its own reference, since erasing the entry below destroys the one in the lookup.
    const auto detail = found->second;
    detail->MarkForDeletion();
    SubMeshInfoDictionary->erase(found);
    // A source still waiting to be placed is simply dropped, so its data never reaches a container.
    if (!detail->IsMerged)
        std::erase_if(SubMeshAdditions, [&](const EnqueuedMesh& entry) { return entry.SubMeshDetail == detail; });
    _dirtyFlag = true;
    return true;
}

// The detail is compared as well as the number, so an entry that belongs to another detail is left
// alone.
void MaterialMeshGroup::ForgetSource(const Engine::Ptr<SubMeshDetail>& detail)
{
    if (!SubMeshInfoDictionary)
        return;
    const auto found = SubMeshInfoDictionary->find(detail->MergedMeshID.ID());
    if (found != SubMeshInfoDictionary->end() && found->second == detail)
        SubMeshInfoDictionary->erase(found);
}

Engine::Ptr<SubMeshContainer> MaterialMeshGroup::GetNewMaterialGroupContainer()
{
    // Parent and material are read at this moment, so a container opened later gets the values set
    // by then.
    return std::make_shared<SubMeshContainer>(ContainerFactory(_parentTransform, _material));
}

void ApplyMergeAction(const Engine::Ptr<Engine::MeshFilter>& filter, OnMergeAction action)
{
    // Every known action returns from its case; only a value outside the enumeration reaches the
    // throw below.
    switch (action)
    {
    case OnMergeAction::None:
        return;
    case OnMergeAction::DisableRenderer:
        if (filter != nullptr)
            if (auto renderer = filter->GetComponent<Engine::MeshRenderer>())
                renderer->SetEnabled(false);
        return;
    case OnMergeAction::DeactivateParentGO:
        if (filter != nullptr)
            filter->gameObject()->SetActive(false);
        return;
    case OnMergeAction::DestroyParentGO:
        if (filter != nullptr)
            Engine::Destroy(filter);
        return;
    }
    throw Engine::ArgumentOutOfRangeException("onMergeAction");
}

void MaterialMeshGroup::Apply(const std::optional<Engine::Matrix4x4>& containerWorldToLocal,
                              OnMergeAction onMergeAction)
{
    // One updater per container, in the same order. The spare place covers the usual case of one
    // new container.
    std::vector<SubMeshContainerUpdater> updaters;
    updaters.reserve(SubMeshContainers.size() + 1);
    for (const auto& container : SubMeshContainers)
        updaters.emplace_back(container);

    for (const auto& entry : SubMeshAdditions)
    {
        // Stops at the first updater that accepts, so a source goes to one container only. With A
        // full and B having room, A refuses, B takes it and C is not asked.
        auto accepted = std::any_of(updaters.begin(), updaters.end(),
                                    [&](SubMeshContainerUpdater& updater) { return updater.TryToAddNewMesh(entry); });
        if (!accepted)
        {
            // The new container's updater joins the list, so the sources after this one are
            // offered it too before another is opened.
            SubMeshContainers.push_back(GetNewMaterialGroupContainer());
            updaters.emplace_back(SubMeshContainers.back());
            accepted = updaters.back().TryToAddNewMesh(entry);
        }
        if (!accepted)
        {
            // Refused when queued, or the factory's container has no mesh; an empty container is the last try, so
            // this never opens containers forever.
            VDEBUG_LOG_ERROR(Core::LogHeader::For<MaterialMeshGroup>() +
                             fmt::format("Source {} fits no container ({} vertices)",
                                         entry.SubMeshDetail->MergedMeshID.ToString(),
                                         entry.SubMeshDetail->VertexCount));
            ForgetSource(entry.SubMeshDetail);
        }
    }

    const bool anyUpdate = std::any_of(updaters.begin(), updaters.end(),
                                       [](const SubMeshContainerUpdater& updater) { return updater.NeedsUpdate(); });
    if (anyUpdate)
    {
        // One set of lists for every container; each update makes the room it needs.
        MeshArrays arrays;
        for (auto& updater : updaters)
        {
            // Caught per container, so an argument error in one does not keep the following ones
            // from being written.
            try
            {
                updater.ApplyUpdate(containerWorldToLocal, &arrays);
            }
            catch (const Engine::ArgumentException& error)
            {
                const auto dropped = updater.DropSources();
                VDEBUG_LOG_ERROR(Core::LogHeader::For<MaterialMeshGroup>() +
                                 fmt::format("Container {} was not rewritten: {}; its {} sources are dropped",
                                             updater.TargetContainer()->ID(), error.what(), dropped.size()));
                for (const auto& detail : dropped)
                    ForgetSource(detail);
            }
            // Runs after a failure as well, so half-filled lists and offsets never carry over into
            // the next container.
            arrays.Reset();
        }
    }
    // Only sources that reached a container take the action, so none is hidden or destroyed for nothing; the queue
    // is emptied first, so a bad action cannot leave merged sources queued again.
    std::vector<EnqueuedMesh> placed;
    // Refused sources leave the queue here too and are not tried again at the next apply.
    placed.swap(SubMeshAdditions);
    // Cleared before the actions run, so a source queued during one sets the flag again and it
    // stays set.
    _dirtyFlag = false;
    for (const auto& entry : placed)
        if (entry.SubMeshDetail->IsMerged)
            ApplyMergeAction(entry.Filter, onMergeAction);
    placed.clear();
    // Skipped when an action has queued something new, which the swap would otherwise move into
    // the list about to be destroyed.
    if (SubMeshAdditions.empty())
        SubMeshAdditions.swap(placed); // the queue keeps its room
}

} // namespace Vesk::Render::MeshMerge
