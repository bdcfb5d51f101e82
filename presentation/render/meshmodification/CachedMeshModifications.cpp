/*
 * Keeps two maps that live as long as the process, from an original mesh to its modified one, the
 * second with a further int key, and puts hits on a wrapper's filter. Each map stays unset until
 * its first store, so earlier lookups return false at once. Lookups use the original the wrapper
 * remembers, not the mesh its filter shows now, so they still hit after a swap. The maps are
 * shared without a lock, so calls must not overlap across threads.
 */
#include "presentation/render/meshmodification/CachedMeshModifications.h"

#include <optional>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/scene/Lifetime.h"
#include "presentation/render/meshmodification/MeshModificationWrapper.h"

namespace Vesk::Render::MeshModification::CachedMeshModifications
{

namespace
{
using MeshMap = std::unordered_map<Engine::Ptr<Engine::Mesh>, Engine::Ptr<Engine::Mesh>>;

std::optional<MeshMap>& ModifiedMeshes()
{
    static std::optional<MeshMap> meshes;
    return meshes;
}

std::optional<std::unordered_map<Engine::Ptr<Engine::Mesh>, std::unordered_map<int32_t, Engine::Ptr<Engine::Mesh>>>>&
ModifiedMeshesAdvanced()
{
    static std::optional<
        std::unordered_map<Engine::Ptr<Engine::Mesh>, std::unordered_map<int32_t, Engine::Ptr<Engine::Mesh>>>>
        meshes;
    return meshes;
}
} // namespace

void CacheModifiedMesh(const Engine::Ptr<Engine::Mesh>& original, const Engine::Ptr<Engine::Mesh>& modified)
{
    auto& meshes = ModifiedMeshes();
    if (!meshes)
        meshes.emplace();
    (*meshes)[original] = modified;
}

bool TrySetCachedModifiedMesh(MeshModificationWrapper& wrapper)
{
    const auto& meshes = ModifiedMeshes();
    if (!meshes)
        return false;
    const auto found = meshes->find(wrapper.OriginalMesh());
    // An entry can outlive its mesh, for example after RestoreOriginalMesh(true), so a dead mesh
    // counts as a miss. The entry stays until it is replaced or cleared.
    if (found == meshes->end() || !Engine::IsAlive(found->second))
        return false;
    wrapper.SetModifiedMesh(found->second);
    return true;
}

void CacheModifiedMeshAdvanced(const Engine::Ptr<Engine::Mesh>& original, const Engine::Ptr<Engine::Mesh>& modified,
                               int32_t hash)
{
    auto& meshes = ModifiedMeshesAdvanced();
    if (!meshes)
        meshes.emplace();
    (*meshes)[original][hash] = modified;
}

bool TrySetCachedModifiedMeshAdvanced(MeshModificationWrapper& wrapper, int32_t hash)
{
    const auto& meshes = ModifiedMeshesAdvanced();
    if (!meshes)
        return false;
    const auto found = meshes->find(wrapper.OriginalMesh());
    if (found == meshes->end())
        return false;
    const auto byHash = found->second.find(hash);
    if (byHash == found->second.end() || !Engine::IsAlive(byHash->second))
        return false;
    wrapper.SetModifiedMesh(byHash->second);
    return true;
}

void ClearCache(bool destroyMeshes)
{
    auto& meshes = ModifiedMeshes();
    if (!meshes)
        return;
    // Destruction has to come before clear(), which drops the pointers needed to reach the meshes.
    if (destroyMeshes)
        for (const auto& [original, modified] : *meshes)
            if (Engine::IsAlive(modified))
                Engine::Destroy(modified);
    meshes->clear();
}

void ClearOnDomainReload() { ClearCache(true); }

} // namespace Vesk::Render::MeshModification::CachedMeshModifications
