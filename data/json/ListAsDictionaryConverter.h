#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/IListAsDictionaryJsonItem.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::Utils
{

/// A converter of a list of T (`std::vector<Ptr<T>>`) written as a JSON object with one member per item, named by the
/// item's `ID`. Reading merges: an item whose ID the JSON names is populated in place (keeping its place and
/// identity), new IDs are appended in JSON order, items the JSON leaves out stay.
template <class T> class ListAsDictionaryConverter final : public Serialization::JsonConverter
{
    static_assert(std::is_base_of_v<IListAsDictionaryJsonItem, T>, "the items have an ID");

public:
    /// The list type it converts.
    using List = std::vector<Engine::Ptr<T>>;

    /// True for the list of T.
    bool CanConvert(std::type_index objectType) const override { return objectType == typeid(List); }

    /// One member per item; ArgumentException for a repeated ID. Missing items are left out.
    void WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                   Serialization::JsonSerializationContext& serializer) const override
    {
        const List* list = value.GetConst<List>();
        if (list == nullptr)
            serializer.Fail("ListAsDictionaryConverter cannot write a '" + Engine::TypeName(value.Type()) + "'.");
        writer = Engine::Json::object();
        for (const Engine::Ptr<T>& item : *list)
        {
            if (!item)
                continue;
            const std::string id = item->ID();
            if (writer.contains(id))
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " + id);
            Serialization::Detail::PathScope path(serializer, id);
            serializer.Write(writer[id], item);
        }
    }

    void ReadJson(const Engine::Json& reader, const Serialization::JsonValueRef& target,
                  Serialization::JsonSerializationContext& serializer) const override
    {
        List* list = target.Get<List>();
        if (list == nullptr)
            serializer.Fail("ListAsDictionaryConverter cannot read into a '" + Engine::TypeName(target.Type()) + "'.");
        if (reader.is_null())
            return;
        if (!reader.is_object())
            Serialization::Detail::ThrowShapeError(serializer, reader, Engine::TypeName<List>(), "an object");

        std::vector<std::pair<std::string, Engine::Ptr<T>>> readItems;
        for (auto member = reader.begin(); member != reader.end(); ++member)
        {
            Serialization::Detail::PathScope path(serializer, member.key());
            Engine::Ptr<T> item;
            serializer.Read(member.value(), item);
            readItems.emplace_back(member.key(), std::move(item));
        }

        std::unordered_map<std::string, Engine::Ptr<T>> byID;
        for (const Engine::Ptr<T>& item : *list)
            if (item && !byID.emplace(item->ID(), item).second)
                throw Engine::ArgumentException("An item with the same key has already been added. Key: " + item->ID());

        // An existing item takes the read item's values as a plain serializer writes them.
        const Serialization::JsonSerializer plain;
        for (auto& [id, item] : readItems)
        {
            auto existing = byID.find(id);
            if (existing == byID.end())
            {
                list->push_back(std::move(item));
                continue;
            }
            Serialization::Detail::PathScope path(serializer, id);
            serializer.Read(plain.ToJson(item), existing->second);
        }
    }
};

} // namespace Vesk::Utils
