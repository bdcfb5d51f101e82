#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Addressables.h"
#include "platform/assets/Prefab.h"
#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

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
    /// Reads an authored reference: the GUID text, or an object {"m_AssetGUID": "..."}. Absent or null leaves `out`
    /// unchanged and answers false; any other value is reported through the context (the asset fails to load).
    static bool ReadAssetReference(const Engine::Json& fields, std::string_view key,
                                   std::optional<Engine::AssetReference>& out, Engine::AssetLoadContext& context);
};

} // namespace Vesk::Core::Addressables
