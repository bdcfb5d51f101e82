#pragma once

// Writes sets of authored data assets as one JSON document and reads such documents back into the assets.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "data/serialization/DefinitionsConverterUtility.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonUtils.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Utils
{

/// Finds an asset by key.
template <class TAsset>
using TryGetAssetDelegate = std::function<bool(const std::string& key, Engine::Ptr<TAsset>& asset)>;
/// Gives an asset's key.
template <class TAsset>
using TryGetAssetKeyDelegate = std::function<bool(const Engine::Ptr<TAsset>& asset, std::string& key)>;

namespace JsonAssetUtils
{

/// The asset as a JSON object of its fields, written against `baseType` (a derived asset carries its "$type"). When
/// a converter wrote the asset as something else (a definition converter writing its saved ID), it is written again
/// with the definition converters switched off once, so that its fields are written.
template <class TAsset>
Engine::Json SerializeAsset(const Serialization::JsonSerializer& serializer, const Engine::Ptr<TAsset>& asset,
                            std::type_index baseType)
{
    Serialization::JsonCallOptions options;
    options.DeclaredType = baseType;
    Engine::Json json = serializer.ToJson(asset, options);
    if (json.is_object())
        return json;
    options.DisableDefinitionConvertersOnce = true;
    return serializer.ToJson(asset, options);
}

/// `SerializeAsset` of every live asset, in order.
template <class TAsset>
Engine::Json SerializeAssets(const Serialization::JsonSerializer& serializer,
                             const std::vector<Engine::Ptr<TAsset>>& assets, std::type_index baseType)
{
    Engine::Json array = Engine::Json::array();
    for (const Engine::Ptr<TAsset>& asset : assets)
        if (Engine::IsAlive(asset))
            array.push_back(SerializeAsset(serializer, asset, baseType));
    return array;
}

/// One member per live asset whose key getter succeeds, named by its key (a later asset with the same key replaces
/// the earlier). An asset that fails to write is logged and left out. Without a key getter: logged, null.
template <class TAsset>
Engine::Json SerializeAssets(const Serialization::JsonSerializer& serializer,
                             const std::vector<Engine::Ptr<TAsset>>& assets,
                             const TryGetAssetKeyDelegate<TAsset>& assetKeyGetter, std::type_index baseType)
{
    if (!assetKeyGetter)
    {
        ENGINE_LOG_ERROR("AssetKeyGetter parameter is null!");
        return nullptr;
    }
    Engine::Json object = Engine::Json::object();
    for (const Engine::Ptr<TAsset>& asset : assets)
    {
        if (!Engine::IsAlive(asset))
            continue;
        try
        {
            std::string key;
            if (assetKeyGetter(asset, key))
                object[key] = SerializeAsset(serializer, asset, baseType);
        }
        catch (const std::exception& exception)
        {
            ENGINE_LOG_EXCEPTION(Engine::DescribeException(exception));
        }
    }
    return object;
}

/// Fills the existing asset's fields from a JSON object; fields the JSON does not name keep their values.
template <class TAsset>
void PopulateAsset(const Serialization::JsonSerializer& serializer, const Engine::Json& json, Engine::Ptr<TAsset> asset)
{
    serializer.PopulateFromJson(json, asset);
}

/// PopulateAsset from JSON text.
template <class TAsset>
void PopulateAsset(const Serialization::JsonSerializer& serializer, std::string_view json, Engine::Ptr<TAsset> asset)
{
    serializer.Populate(json, asset);
}

/// For every member holding a JSON object whose name the lookup resolves to an asset: PopulateAsset. Other members
/// are ignored.
template <class TAsset>
void PopulateAssets(const Serialization::JsonSerializer& serializer, const Engine::Json& itemsJson,
                    const TryGetAssetDelegate<TAsset>& getDefinition)
{
    if (!itemsJson.is_object() || !getDefinition)
        return;
    for (auto member = itemsJson.begin(); member != itemsJson.end(); ++member)
    {
        Engine::Ptr<TAsset> asset;
        if (member->is_object() && getDefinition(member.key(), asset) && asset)
            PopulateAsset(serializer, member.value(), asset);
    }
}

/// A new, empty asset of the type the object's "$type" names (when it resolves to a registered TAsset) or of TAsset;
/// null when the name does not resolve (logged) or names no TAsset. Nothing is made before both are checked.
template <class TAsset>
Engine::Ptr<TAsset> CreateEmptyAsset(const Serialization::JsonSerializer& serializer, const Engine::Json& json)
{
    const Engine::TypeRegistry& types = serializer.Types();
    const Engine::TypeInfo* type = nullptr;
    const auto typeName = json.is_object() ? json.find("$type") : json.end();
    if (typeName != json.end())
    {
        if (!typeName->is_string())
            return nullptr;
        type = JsonUtils::ResolveJsonTypeName(typeName->template get<std::string>(), &serializer.Binder());
        if (type == nullptr)
            return nullptr;
    }
    else
    {
        if constexpr (std::is_default_constructible_v<TAsset> && !std::is_abstract_v<TAsset>)
            return std::make_shared<TAsset>();
        type = types.Find<TAsset>();
    }
    if (type == nullptr || !types.IsAssignableFrom(typeid(TAsset), type->Type) || type->IsAbstract ||
        !type->HasDefaultConstructor())
        return nullptr;
    const std::shared_ptr<void> created = types.CreateInstance(*type);
    void* asset = types.Upcast(created.get(), type->Type, typeid(TAsset));
    return asset != nullptr ? Engine::Ptr<TAsset>(created, static_cast<TAsset*>(asset)) : nullptr;
}

/// For every member holding a JSON object for whose name `shouldCreatePredicate` answers false (the asset is not
/// there), `CreateEmptyAsset`, handed to `onCreatedCallback` with the member's name and value (null when none could be
/// made). Nothing without both callbacks.
template <class TAsset>
void CreateMissingAssets(
    const Serialization::JsonSerializer& serializer, const Engine::Json& itemCollectionJObject,
    const std::function<bool(const std::string&)>& shouldCreatePredicate,
    const std::function<void(const std::string&, const Engine::Json&, Engine::Ptr<TAsset>)>& onCreatedCallback)
{
    if (!shouldCreatePredicate || !onCreatedCallback || !itemCollectionJObject.is_object())
        return;
    for (auto member = itemCollectionJObject.begin(); member != itemCollectionJObject.end(); ++member)
        if (member->is_object() && !shouldCreatePredicate(member.key()))
            onCreatedCallback(member.key(), member.value(), CreateEmptyAsset<TAsset>(serializer, member.value()));
}

} // namespace JsonAssetUtils
} // namespace Vesk::Utils
