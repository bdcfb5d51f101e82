/*
 * Describes an asset reference or its loaded template from the reference's present state, and
 * reads a reference from authored JSON. Both lookups pass the asset through IsAlive, so a
 * destroyed asset counts as not loaded.
 */
#include "core/addressables/AssetReferenceExtensions.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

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
    // The cast gives null for an asset of another type as well as for no asset; the check below
    // then also turns away a destroyed template.
    Engine::Ptr<Engine::Prefab> asset = std::dynamic_pointer_cast<Engine::Prefab>(reference.Asset());
    return Engine::IsAlive(asset) ? asset : nullptr;
}

bool AssetReferenceExtensions::ReadAssetReference(const Engine::Json& fields, std::string_view key,
                                                  std::optional<Engine::AssetReference>& out,
                                                  Engine::AssetLoadContext& context)
{
    if (!fields.is_object())
        return false;
    // Marked before the lookup, so the key is noted as read even when it turns out absent, null or
    // malformed.
    context.MarkRead(fields, key);
    auto found = fields.find(key);
    if (found == fields.end() || found->is_null())
        return false;
    std::string guid;
    if (found->is_string())
        guid = found->get<std::string>();
    else if (found->is_object() && found->contains("m_AssetGUID") && (*found)["m_AssetGUID"].is_string())
        guid = (*found)["m_AssetGUID"].get<std::string>();
    else
    {
        context.Error(key, "must be a GUID text or an object with a text \"m_AssetGUID\"");
        return false;
    }
    out.emplace(std::move(guid));
    return true;
}

} // namespace Vesk::Core::Addressables
