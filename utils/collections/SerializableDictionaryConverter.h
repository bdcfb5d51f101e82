#pragma once

#include <typeindex>

#include "platform/json/Json.h"
#include "platform/object/Object.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/collections/SerializableDictionary.h"

namespace Vesk::Utils
{

/// The JSON library's converter of serialisable dictionaries: one JSON object of the lookup dictionary's pairs.
class SerializableDictionaryConverter
{
public:
    /// True when `objectType` is a registered generic type assignable to the untyped dictionary base.
    bool CanConvert(std::type_index objectType,
                    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global()) const;

    /// JSON null for a missing dictionary, else the object of its lookup dictionary's pairs.
    Engine::Json WriteJson(const SerializableDictionary<>* value) const;
    /// WriteJson through a Ptr.
    Engine::Json WriteJson(const Engine::Ptr<SerializableDictionary<>>& value) const { return WriteJson(value.get()); }

    /// A new TDictionary filled by its CopyValuesFrom with the pairs read (nothing for a JSON null, leaving it
    /// empty); an existing value is ignored.
    template <class TDictionary> Engine::Ptr<TDictionary> ReadJson(const Engine::Json& json) const
    {
        auto result = Engine::MakeObject<TDictionary>();
        from_json(json, *result);
        return result;
    }
};

} // namespace Vesk::Utils
