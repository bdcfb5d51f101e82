#pragma once

// Writes sets of authored data assets as one JSON document and reads such documents back into the assets.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/DefinitionsConverterUtility.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonUtils.h"
#include "platform/assets/ScriptableObject.h"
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
        VDEBUG_LOG_ERROR("AssetKeyGetter parameter is null!");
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
            VDEBUG_LOG_EXCEPTION(exception);
        }
    }
    return object;
}

namespace Detail
{
// Reads the JSON into the asset's fields, asking no converter for the asset itself.
template <class TAsset>
void ReadInPlace(const Serialization::JsonSerializer& serializer, const Engine::Json& json, Engine::Ptr<TAsset> asset)
{
    const Serialization::JsonCallOptions options;
    Serialization::JsonSerializationContext context(serializer, options);
    context.ReadWithoutConverter(json, asset);
}
} // namespace Detail

/// Fills the existing asset's fields from a JSON object; fields the JSON does not name keep their values. The asset
/// itself is read by its fields, never through a converter (a definition converter would read it as a saved ID);
/// its members are read as usual. A "$type" other than the asset's own class is refused (logged): an asset is filled
/// in place, never replaced.
template <class TAsset>
void PopulateAsset(const Serialization::JsonSerializer& serializer, const Engine::Json& json, Engine::Ptr<TAsset> asset)
{
    if (!asset)
        return;
    if (const auto typeName = json.is_object() ? json.find("$type") : json.end(); typeName != json.end())
    {
        const Serialization::JsonCallOptions options;
        Serialization::JsonSerializationContext context(serializer, options);
        const Engine::TypeInfo& named =
            context.ResolveTypeName(typeName->is_string() ? typeName->template get<std::string>() : std::string());
        if (named.Type != std::type_index(typeid(*asset)))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Make("JsonAssetUtils") + "Asset '" + asset->Name() + "' is a '" +
                             Engine::TypeName(typeid(*asset)) + "', not the '" + named.FullName +
                             "' the JSON names; it is left unchanged.");
            return;
        }
    }
    Detail::ReadInPlace(serializer, json, std::move(asset));
}

/// PopulateAsset from JSON text.
template <class TAsset>
void PopulateAsset(const Serialization::JsonSerializer& serializer, std::string_view json, Engine::Ptr<TAsset> asset)
{
    serializer.Populate(json, asset);
}

namespace Detail
{
// Reads the JSON into a fresh object of the asset's class first, so that JSON the serializer refuses fails before
// anything is written into the asset. Nothing is tried for a class the registry cannot make.
template <class TAsset>
void PopulateFreshCopy(const Serialization::JsonSerializer& serializer, const Engine::Json& json, const TAsset& asset)
{
    const Engine::TypeRegistry& types = serializer.Types();
    const Engine::TypeInfo* type = types.Find(typeid(asset));
    if (type == nullptr || type->IsAbstract || !type->HasDefaultConstructor())
        return;
    const std::shared_ptr<void> made = types.CreateInstance(*type);
    if (void* view = types.Upcast(made.get(), type->Type, typeid(TAsset)))
        ReadInPlace(serializer, json, Engine::Ptr<TAsset>(made, static_cast<TAsset*>(view)));
}
} // namespace Detail

/// For every member holding a JSON object whose name the lookup resolves to an asset: PopulateAsset. Other members
/// are ignored. A member the serializer refuses is logged and leaves its asset unchanged (it is read into a fresh
/// object of the asset's class first, when the registry can make one); the other members are still read.
template <class TAsset>
void PopulateAssets(const Serialization::JsonSerializer& serializer, const Engine::Json& itemsJson,
                    const TryGetAssetDelegate<TAsset>& getDefinition)
{
    if (!itemsJson.is_object() || !getDefinition)
        return;
    for (auto member = itemsJson.begin(); member != itemsJson.end(); ++member)
    {
        Engine::Ptr<TAsset> asset;
        if (!member->is_object() || !getDefinition(member.key(), asset) || !asset)
            continue;
        try
        {
            Detail::PopulateFreshCopy(serializer, member.value(), *asset);
            PopulateAsset(serializer, member.value(), asset);
        }
        catch (const std::exception& exception)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Make("JsonAssetUtils") + "'" + member.key() +
                             "' was not read into asset '" + asset->Name() +
                             "': " + Engine::DescribeException(exception));
        }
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
