#pragma once

#include <cstdint>

#include "platform/object/Object.h"

namespace Engine
{
class Mesh;
}

namespace Vesk::Render::MeshModification
{
class MeshModificationWrapper;
}

/// A process-wide cache of modified meshes per original mesh (and per hash), so shared sources are modified once.
namespace Vesk::Render::MeshModification::CachedMeshModifications
{

/// Stores or replaces the modified mesh of `original`.
void CacheModifiedMesh(const Engine::Ptr<Engine::Mesh>& original, const Engine::Ptr<Engine::Mesh>& modified);
/// Puts the cached modified mesh of the wrapper's original on its filter; false when there is none.
bool TrySetCachedModifiedMesh(MeshModificationWrapper& wrapper);
/// Stores or replaces the modified mesh of `original` under `hash`.
void CacheModifiedMeshAdvanced(const Engine::Ptr<Engine::Mesh>& original, const Engine::Ptr<Engine::Mesh>& modified,
                               int32_t hash);
/// The same per hash.
bool TrySetCachedModifiedMeshAdvanced(MeshModificationWrapper& wrapper, int32_t hash);
/// Empties the simple cache, destroying its modified meshes when asked (the hashed cache is kept).
void ClearCache(bool destroyMeshes);
/// Start-up: empties the simple cache with destruction.
void ClearOnDomainReload();

} // namespace Vesk::Render::MeshModification::CachedMeshModifications
