#include "core/addressables/AssetReferenceExtensions.h"

namespace Vesk::Core::Addressables
{

std::string AssetReferenceExtensions::GetAssetNameIfAvailable(const Engine::AssetReference& reference)
{
    if (Engine::Ptr<Engine::Object> asset = reference.Asset(); Engine::IsAlive(asset))
        return asset->Name();
    if (reference.AssetGUID().empty())
        return "NULL";
    return "guid: " + reference.AssetGUID() + " (not loaded)";
}

Engine::Ptr<Engine::Prefab> AssetReferenceExtensions::LoadedGameObject(const Engine::AssetReference& reference)
{
    Engine::Ptr<Engine::Prefab> asset = std::dynamic_pointer_cast<Engine::Prefab>(reference.Asset());
    return Engine::IsAlive(asset) ? asset : nullptr;
}

} // namespace Vesk::Core::Addressables
