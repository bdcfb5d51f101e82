/*
 * Turns asset references into identifier strings and back by looking them up in a dictionary that
 * is chosen afresh at each step. CanRead and CanWrite decline when DictionaryFor finds none;
 * WriteJson and ReadJson ask it again and pass the result to ToGUID and FromGUID. A failed lookup
 * is logged and gives null instead of throwing. The converter's own dictionary sits in an atomic
 * shared pointer, so it can be replaced while other threads convert; that covers the pointer, not
 * changes to the maps behind it.
 */
#include "data/saving/ScriptableObjectConverter.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Saving
{

// The registry is kept by reference, so one passed in must outlive the converter.
ScriptableObjectConverter::ScriptableObjectConverter(const Engine::TypeRegistry* types)
    : _types(types != nullptr ? *types : Engine::TypeRegistry::Global())
{
}

bool ScriptableObjectConverter::CanConvert(std::type_index objectType) const
{
    return _types.IsAssignableFrom(typeid(Engine::ScriptableObject), objectType);
}

// A call's dictionary is wrapped with an empty owner: the result compares unequal to null but
// keeps nothing alive, so it must not be stored beyond the call.
std::shared_ptr<const ScriptableObjectDictionary>
ScriptableObjectConverter::DictionaryFor(Serialization::JsonSerializationContext& context) const
{
    // The call's dictionary lives as long as the call; the shared one is held while in use.
    if (const auto* callDictionary = context.State<ScriptableObjectDictionary>())
        return std::shared_ptr<const ScriptableObjectDictionary>(std::shared_ptr<void>(), callDictionary);
    // Null until a dictionary is set, which is what makes CanRead and CanWrite return false.
    return _dictionary.load();
}

bool ScriptableObjectConverter::CanRead(Serialization::JsonSerializationContext& context) const
{
    return DictionaryFor(context) != nullptr;
}

bool ScriptableObjectConverter::CanWrite(Serialization::JsonSerializationContext& context) const
{
    return DictionaryFor(context) != nullptr;
}

void ScriptableObjectConverter::WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                                          Serialization::JsonSerializationContext& serializer) const
{
    const auto asset = std::dynamic_pointer_cast<Engine::ScriptableObject>(value.GetObject());
    // The temporary pointer from DictionaryFor lives until the end of this statement, so the raw
    // pointer stays valid throughout ToGUID. Splitting the get() into a statement of its own would
    // lose that hold.
    const std::optional<std::string> guid = ToGUID(asset, DictionaryFor(serializer).get());
    if (guid)
        writer = *guid;
    else
        writer = nullptr;
}

void ScriptableObjectConverter::ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                                         Serialization::JsonSerializationContext& serializer) const
{
    std::optional<std::string> guid;
    // Any other JSON kind, null included, leaves the identifier unset, and FromGUID then logs and
    // returns null.
    if (reader.is_string())
        guid = reader.get<std::string>();
    const Engine::Ptr<Engine::ScriptableObject> asset = FromGUID(guid, DictionaryFor(serializer).get());
    if (!target.SetObject(asset))
        serializer.Fail("The asset '" + asset->Name() + "' is not a '" + Engine::TypeName(target.ObjectType()) + "'.");
}

std::optional<std::string> ScriptableObjectConverter::ToGUID(const Engine::Ptr<Engine::ScriptableObject>& asset,
                                                             const ScriptableObjectDictionary* dictionary)
{
    if (dictionary != nullptr && asset)
        if (auto found = dictionary->ScriptableObjectToGuid.find(asset);
            found != dictionary->ScriptableObjectToGuid.end())
            return found->second;
    VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectConverter>() +
                     "ToGUID() - unable to translate ScriptableObject '" +
                     (asset ? asset->Name() : std::string("null")) + "'");
    return std::nullopt;
}

Engine::Ptr<Engine::ScriptableObject> ScriptableObjectConverter::FromGUID(const std::optional<std::string>& guid,
                                                                          const ScriptableObjectDictionary* dictionary)
{
    if (guid && dictionary != nullptr)
        if (auto found = dictionary->GuidToScriptableObject.find(*guid);
            found != dictionary->GuidToScriptableObject.end())
            return found->second;
    VDEBUG_LOG_ERROR(Core::LogHeader::For<ScriptableObjectConverter>() + "FromGUID() - unable to translate GUID '" +
                     guid.value_or("") + "'");
    return nullptr;
}

} // namespace Vesk::Saving
