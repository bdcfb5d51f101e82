#include "data/saving/datacontainers/DataContainerStorageItemListConverter.h"

#include <string>
#include <unordered_map>

#include "core/logging/Debug.h"
#include "data/saving/datacontainers/DataContainerStorageSO.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/json/Json.h"

namespace Vesk::Saving::DataContainers
{

using ItemList = DataContainerStorageSO::ItemList;

bool DataContainerStorageItemListConverter::CanConvert(std::type_index objectType) const
{
    return objectType == typeid(ItemList);
}

void DataContainerStorageItemListConverter::WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                                                      Serialization::JsonSerializationContext& serializer) const
{
    const ItemList* items = value.GetConst<ItemList>();
    if (items == nullptr)
        serializer.Fail("The data container converter cannot write a '" + Engine::TypeName(value.Type()) + "'.");
    writer = Engine::Json::object();
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : *items)
    {
        if (!item)
            continue;
        std::optional<std::string> data = item->Data();
        Engine::Json& member = writer[item->ItemID()];
        if (data)
            member = std::move(*data);
        else
            member = nullptr;
    }
}

void DataContainerStorageItemListConverter::ReadJson(const Engine::Json& reader,
                                                     const Serialization::JsonValueRef& target,
                                                     Serialization::JsonSerializationContext& serializer) const
{
    ItemList* items = target.Get<ItemList>();
    if (items == nullptr)
        serializer.Fail("The data container converter cannot read into a '" + Engine::TypeName(target.Type()) + "'.");
    if (!reader.is_object())
        serializer.Fail(std::string("The items of a data container must be a JSON object, but are ") +
                        reader.type_name() + ".");
    std::unordered_map<std::string, Engine::Ptr<DataContainerStorageItemSO>> existing;
    existing.reserve(items->size());
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : *items)
        if (item)
            existing.insert_or_assign(item->ItemID(), item);
    items->reserve(items->size() + reader.size());
    for (auto member = reader.begin(); member != reader.end(); ++member)
    {
        std::optional<std::string> data;
        if (member->is_string())
            data = member->get_ref<const std::string&>();
        else if (!member->is_null())
        {
            VDEBUG_LOG_WARNING(std::string(LOG_HEADER) + "The item '" + member.key() +
                               "' holds no string: its JSON text is kept as the item's text");
            data = Engine::ToJsonText(*member);
        }
        if (auto found = existing.find(member.key()); found != existing.end())
            found->second->SetData(std::move(data));
        else
            items->push_back(Engine::MakeObject<DataContainerStorageItemSO>(member.key(), std::move(data)));
    }
}

} // namespace Vesk::Saving::DataContainers
