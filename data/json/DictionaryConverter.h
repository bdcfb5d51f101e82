#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Utils
{

namespace DictionaryConverterDetail
{
/// The kind name of a JSON value as the reader errors print it ("StartArray", "Integer", ...).
const char* TokenName(const Engine::Json& value);
/// Fails with the reader error "Unexpected token <kind> at the start of JSON." at the current path.
[[noreturn]] void ThrowUnexpectedStart(const Engine::Json& value, Serialization::JsonSerializationContext& serializer);
} // namespace DictionaryConverterDetail

/// A member converter for dictionaries (`std::map` or `std::unordered_map` of TValue) that merges on read: entries the
/// JSON names are populated in place (their objects keep their identity), new keys are added, entries the JSON leaves
/// out stay. Writing is the serializer's usual form. Keys are texts, or references whose type has a text converter in
/// the type-conversion registry (definitions, by their saved IDs).
template <class TKey, class TValue> class DictionaryConverter final : public Serialization::JsonConverter
{
    static_assert(std::is_same_v<TKey, std::string> || Serialization::Detail::IsPtr<TKey>,
                  "the keys of a merged dictionary are texts or references");

public:
    /// Always true: the converter is named by the members it serves.
    bool CanConvert(std::type_index) const override { return true; }

    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override
    {
        if (const auto* ordered = value.GetConst<std::map<TKey, TValue>>())
            serializer.WriteWithoutConverter(writer, *ordered);
        else if (const auto* hashed = value.GetConst<std::unordered_map<TKey, TValue>>())
            serializer.WriteWithoutConverter(writer, *hashed);
        else
            serializer.Fail("DictionaryConverter cannot write a '" + Engine::TypeName(value.Type()) + "'.");
    }

    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override
    {
        if (auto* ordered = target.Get<std::map<TKey, TValue>>())
            Merge(reader, *ordered, serializer);
        else if (auto* hashed = target.Get<std::unordered_map<TKey, TValue>>())
            Merge(reader, *hashed, serializer);
        else
            serializer.Fail("DictionaryConverter cannot read into a '" + Engine::TypeName(target.Type()) + "'.");
    }

private:
    template <class D>
    static void Merge(const Engine::Json& reader, D& dictionary, Serialization::JsonSerializationContext& serializer)
    {
        // Null reads as no dictionary.
        if (reader.is_null())
        {
            dictionary.clear();
            return;
        }
        if (!reader.is_object())
            DictionaryConverterDetail::ThrowUnexpectedStart(reader, serializer);
        for (auto member = reader.begin(); member != reader.end(); ++member)
        {
            Serialization::Detail::PathScope path(serializer, member.key());
            TKey key = Serialization::Detail::KeyFromText<TKey>(serializer, member.key());
            if (auto existing = dictionary.find(key); existing != dictionary.end())
                serializer.Read(member.value(), existing->second);
            else
            {
                TValue value{};
                serializer.Read(member.value(), value);
                dictionary.emplace(std::move(key), std::move(value));
            }
        }
    }
};

} // namespace Vesk::Utils
