#pragma once

#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/Prefab.h"

namespace Vesk::Core::Addressables
{

/// Helpers on asset references for log and error messages.
class AssetReferenceExtensions
{
public:
    /// The loaded asset's name; else "NULL" when the reference holds no GUID; else "guid: <GUID> (not loaded)".
    static std::string GetAssetNameIfAvailable(const Engine::AssetReference& reference);
    /// The loaded asset when it is a scene-object template; otherwise null.
    static Engine::Ptr<Engine::Prefab> LoadedGameObject(const Engine::AssetReference& reference);
};

} // namespace Vesk::Core::Addressables
