/*
 * Sorts meshes into groups by material and merges them later, when Apply runs. EnqueueFilter and
 * EnqueueMesh check a source, find or create its group and queue the source there;
 * EnqueueMeshRemoval finds the group again through the id handed out earlier. Success in any of
 * the three sets _dirtyFlag, which Apply tests and clears, so a frame without changes costs one
 * check. Groups get their containers through DefaultMeshContainerFactory, which sets up the
 * renderer from RendererSettings or a matching entry of CustomSettings.
 */
#include "presentation/render/meshmerge/MeshMerger.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/render/MeshContainerObject.h"
#include "presentation/render/meshmerge/MaterialMeshGroup.h"
#include "presentation/render/meshmerge/SubMeshContainer.h"
#include "presentation/render/meshmerge/SubMeshContainerUpdater.h"
#include "presentation/render/meshmodification/IMeshModification.h"

namespace Vesk::Render::MeshMerge
{

void MeshMerger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "SpecifyTargetTransform", SpecifyTargetTransform);
    context.Read(fields, "MarkMeshDynamic", MarkMeshDynamic);
    context.Read(fields, "AutoApply", AutoApply);
    context.Read(fields, "ApplyWorldToLocalMatrix", ApplyWorldToLocalMatrix);
    context.ReadObject(fields, "RendererSettings", [this, &context](const Engine::Json& settings) {
        // Inside MeshMerger this name means the member, which hides the struct; the header
        // therefore writes the type as MeshMerge::RendererSettings.
        RendererSettings.ReadFields(settings, context);
    });
}

void RendererSettings::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "ProbesEnabled", ProbesEnabled);
    context.Read(fields, "ReceiveShadows", ReceiveShadows);
    // A number can lie outside the enum, which the boolean switches cannot, so this read alone
    // passes an out-of-range policy.
    context.Read(fields, "CastShadows", CastShadows, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.Read(fields, "DynamicOccluded", DynamicOccluded);
}

namespace
{
const char* const kTooLarge = "Model is too large (>65,535)";

// A source of exactly 65,535 vertices passes the engine's size test but no container holds it.
bool FitsAContainer(const Engine::Mesh& mesh, const MeshModification::IMeshModification* modification)
{
    // A modification can change the vertex count, so its final count decides, not the mesh's own:
    // a mesh of 40,000 vertices that would end up with 80,000 is refused here.
    const int count = modification != nullptr ? modification->GetFinalVertexCount(mesh) : mesh.vertexCount();
    if (count <= SubMeshContainerUpdater::kMaxVertexCount)
        return true;
    VDEBUG_LOG_ERROR(Core::LogHeader::For<MeshMerger>() +
                     fmt::format("Mesh '{}' has {} vertices; a container holds at most {}", mesh.Name(), count,
                                 SubMeshContainerUpdater::kMaxVertexCount));
    return false;
}
} // namespace

void MeshMerger::Awake() { _cachedTransform = transform(); }

Engine::Ptr<Engine::Transform> MeshMerger::GetTargetTransform() const
{
    if (SpecifyTargetTransform)
        return TargetTransform;
    // Calls that arrive before Awake find no cached transform and ask the object directly.
    return _cachedTransform != nullptr ? _cachedTransform : transform();
}

Engine::Ptr<MaterialMeshGroup> MeshMerger::GetOrCreateGroup(const Engine::Ptr<Engine::Material>& material,
                                                            bool initializeFirstContainer)
{
    // An existing group is returned as it is; initializeFirstContainer matters only for a new one.
    if (auto group = FindGroup(material))
        return group;
    auto self = std::static_pointer_cast<MeshMerger>(shared_from_this());
    // The merger owns its groups and each group is given this factory, so a strong pointer here
    // would form a cycle that keeps both alive. Once the merger is gone the factory answers null.
    Engine::Weak<MeshMerger> weakSelf = self;
    MeshContainerFactory factory = [weakSelf](const Engine::Ptr<Engine::Transform>& parent,
                                              const Engine::Ptr<Engine::Material>& groupMaterial) {
        auto merger = weakSelf.lock();
        return merger == nullptr ? nullptr : merger->DefaultMeshContainerFactory(parent, groupMaterial);
    };
    auto group =
        std::make_shared<MaterialMeshGroup>(material, _cachedTransform != nullptr ? _cachedTransform : transform(),
                                            std::move(factory), initializeFirstContainer);
    // Both maps must receive the group: _groups serves lookup by material and the ordered walks,
    // _groupsByID serves removal, which has only the id.
    _groups.Add(material, group);
    _groupsByID[group->ID()] = group;
    return group;
}

MergedMeshID MeshMerger::EnqueueFilter(const Engine::Ptr<Engine::MeshFilter>& meshFilter,
                                       Engine::Ptr<MeshModification::IMeshModification> meshModification)
{
    if (!Engine::IsAlive(meshFilter) || meshFilter->sharedMesh() == nullptr)
        return MergedMeshID::GetInvalid();
    const auto& mesh = meshFilter->sharedMesh();
    // Negative instance ids mark meshes made at run time, which this entry refuses; EnqueueMesh
    // has no such test.
    if (mesh->GetInstanceID() < 0)
        return MergedMeshID::GetInvalid();
    const auto renderer = meshFilter->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
        return MergedMeshID::GetInvalid();
    // Two limits apply in turn: 65,536 vertices throw here, while an unmodified mesh of exactly
    // 65,535 goes on to FitsAContainer, which logs it and yields the invalid id.
    if (mesh->vertexCount() > kMaxSourceVertexCount)
        throw Engine::Exception(kTooLarge);
    if (!FitsAContainer(*mesh, meshModification.get()))
        return MergedMeshID::GetInvalid();
    // The group is looked up only after all checks, so a refused source never leaves an empty
    // group behind.
    const auto id = GetOrCreateGroup(renderer->sharedMaterial(), false)->EnqueueMesh(meshFilter, meshModification);
    _dirtyFlag = true;
    return id;
}

MergedMeshID MeshMerger::EnqueueMesh(const Engine::Ptr<Engine::Material>& material,
                                     const Engine::Ptr<Engine::Mesh>& mesh, const Engine::Matrix4x4& localToWorldMatrix,
                                     Engine::Ptr<MeshModification::IMeshModification> meshModification)
{
    if (mesh == nullptr)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<MeshMerger>() + "EnqueueMesh called without a mesh");
        return MergedMeshID::GetInvalid();
    }
    if (mesh->vertexCount() > kMaxSourceVertexCount)
        throw Engine::Exception(kTooLarge);
    if (!FitsAContainer(*mesh, meshModification.get()))
        return MergedMeshID::GetInvalid();
    // No container is requested for a new group here; the mesh is only queued until Apply. The
    // matrix is the placement at the time of this call.
    const auto id = GetOrCreateGroup(material, false)->EnqueueMesh(mesh, localToWorldMatrix, meshModification);
    _dirtyFlag = true;
    return id;
}

bool MeshMerger::EnqueueMeshRemoval(MergedMeshID mergedMeshID)
{
    // The id carries its group's number, so no search over all groups is needed. An unknown group
    // or a refusal by the group leaves the flag alone and causes no needless Apply.
    const auto found = _groupsByID.find(mergedMeshID.GroupID());
    if (found == _groupsByID.end() || !found->second->EnqueueMeshRemoval(mergedMeshID))
        return false;
    _dirtyFlag = true;
    return true;
}

void MeshMerger::Apply(OnMergeAction onMergeAction, const MeshContainerFactory& /*meshContainerFactory*/)
{
    if (!_dirtyFlag)
        return;
    // One matrix is taken for all groups, so they share one merge space. With an unrotated,
    // unscaled target at x = 2, a vertex at world x = 5 is stored at 3. Without a matrix, because
    // the switch is off or the specified target is null, vertices are stored in world space.
    std::optional<Engine::Matrix4x4> containerMatrix;
    if (ApplyWorldToLocalMatrix)
        if (const auto target = GetTargetTransform())
            containerMatrix = target->worldToLocalMatrix();
    for (const auto& group : _groups.Groups())
        group->Apply(containerMatrix, onMergeAction);
    // Cleared last: if a group throws, the flag stays set and the next call walks the groups
    // again.
    _dirtyFlag = false;
}

void MeshMerger::LateUpdate()
{
    // With AutoApply off, queued work waits for an explicit Apply; IsDirty tells whether there is
    // some.
    if (AutoApply)
        Apply(OnMergeAction::None);
}

void MeshMerger::InitializeMaterialMergedMesh(const Engine::Ptr<Engine::Material>& material)
{
    GetOrCreateGroup(material, true);
}

std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>>
MeshMerger::GetMergedMeshForMaterial(const Engine::Ptr<Engine::Material>& material,
                                     std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>> destList)
{
    VDEBUG_LOG_ERROR("searched " + (material != nullptr ? material->Name() : std::string()));
    if (const auto group = FindGroup(material))
    {
        VDEBUG_LOG_ERROR("Found " + (group->Material() != nullptr ? group->Material()->Name() : std::string()));
        VDEBUG_LOG_ERROR("containers " + std::to_string(group->SubMeshContainers.size()));
        // Only a missing list is created; a given one keeps its entries and is appended to. A
        // group without containers thus yields an empty list, an unknown material no list. The
        // list is passed by value, so callers must use the returned one.
        if (!destList)
            destList.emplace().reserve(group->SubMeshContainers.size());
        for (const auto& container : group->SubMeshContainers)
            destList->push_back(container->MeshFilter());
    }
    VDEBUG_LOG_ERROR("destList " + (destList ? std::to_string(destList->size()) : std::string()));
    return destList;
}

std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>>
MeshMerger::GetMergedMeshes(std::optional<std::vector<Engine::Ptr<Engine::MeshFilter>>> destList)
{
    // Without groups the argument comes back untouched, so a caller who gave no list gets none.
    if (_groups.Groups().empty())
        return destList;
    if (!destList)
    {
        // Counted first so that the new list allocates once: groups with 2 and 3 containers
        // reserve 5.
        size_t count = 0;
        for (const auto& group : _groups.Groups())
            count += group->SubMeshContainers.size();
        destList.emplace().reserve(count);
    }
    for (const auto& group : _groups.Groups())
        for (const auto& container : group->SubMeshContainers)
            destList->push_back(container->MeshFilter());
    return destList;
}

const RendererSettings& MeshMerger::SettingsFor(const Engine::Ptr<Engine::Material>& material) const
{
    // The first match wins, so a later entry for the same material has no effect. The result
    // refers into CustomSettings or to the member and must not be kept across changes to them.
    for (const auto& custom : CustomSettings)
        if (Engine::SameObject(custom.TargetMaterial, material))
            return custom.Settings;
    return RendererSettings;
}

Engine::Ptr<Engine::MeshFilter>
MeshMerger::DefaultMeshContainerFactory(const Engine::Ptr<Engine::Transform>& parentTransform,
                                        const Engine::Ptr<Engine::Material>& material)
{
    auto filter = CreateMeshContainerObject(parentTransform, material);
    if (MarkMeshDynamic)
        filter->sharedMesh()->MarkDynamic();
    auto renderer = filter->GetComponent<Engine::MeshRenderer>();
    // Looked up by the group's material, even when NewMaterial is then drawn. Settings are applied
    // once, at creation, so this method does not carry later changes to existing containers.
    const auto& settings = SettingsFor(material);
    renderer->SetSharedMaterial(settings.ChangeMaterial ? settings.NewMaterial : material);
    renderer->SetShadowCastingMode(settings.CastShadows);
    renderer->SetReceiveShadows(settings.ReceiveShadows);
    renderer->SetLightProbeUsage(settings.ProbesEnabled ? Engine::LightProbeUsage::BlendProbes
                                                        : Engine::LightProbeUsage::Off);
    renderer->SetReflectionProbeUsage(settings.ProbesEnabled ? Engine::ReflectionProbeUsage::BlendProbes
                                                             : Engine::ReflectionProbeUsage::Off);
    renderer->SetAllowOcclusionWhenDynamic(settings.DynamicOccluded);
    return filter;
}

} // namespace Vesk::Render::MeshMerge
