#pragma once

#include <typeindex>

#include "data/serialization/JsonConverter.h"

namespace Vesk::Saving::DataContainers
{

/// Writes a data container's item list as one JSON object, the item identifiers as member names and each item's text
/// as a JSON string (null for an item without text), and reads it back. Reading merges by identifier: the item of an
/// identifier already in the list takes the new text (so the variables bound to it stay bound), other members are
/// appended in file order. A member value that is not a string or null is kept as its JSON text, with a warning,
/// rather than failing the read and losing the items after it.
class DataContainerStorageItemListConverter final : public Serialization::JsonConverter
{
public:
    /// The log header of this class.
    static constexpr const char* LOG_HEADER = "[DataContainerStorageItemListConverter] ";

    bool CanConvert(std::type_index objectType) const override;
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override;
    /// The text of WriteJson's object, written item by item; left to WriteJson when two items share an identifier
    /// (the object keeps one member for them).
    bool WriteJsonText(Serialization::JsonTextSink& sink, const Serialization::JsonValueRef& value,
                       Serialization::JsonSerializationContext& serializer) const override;
    /// Fails (JsonSerializationException) when the value is not a JSON object.
    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override;
};

} // namespace Vesk::Saving::DataContainers
