/*
 * Recognises serialisable dictionaries through the type registry and writes them through their
 * untyped base, so neither step needs the key or value type; an unregistered type is refused
 * before its details are read.
 */
#include "utils/collections/SerializableDictionaryConverter.h"

namespace Vesk::Utils
{

bool SerializableDictionaryConverter::CanConvert(std::type_index objectType, const Engine::TypeRegistry& registry) const
{
    const Engine::TypeInfo* type = registry.Find(objectType);
    return type != nullptr && type->IsGeneric() &&
           registry.IsAssignableFrom(typeid(SerializableDictionary<>), objectType);
}

Engine::Json SerializableDictionaryConverter::WriteJson(const SerializableDictionary<>* value) const
{
    if (value == nullptr)
        return Engine::Json(nullptr);
    return value->BackingDictionaryToJson();
}

} // namespace Vesk::Utils
