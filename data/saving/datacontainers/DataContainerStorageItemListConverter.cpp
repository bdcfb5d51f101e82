/*
 * Converts the item list of a data container to and from a JSON object that names each item by its
 * identifier and holds its text or null. WriteJsonText streams the list straight to a sink but
 * declines when identifiers repeat, while WriteJson builds a tree in which a repeat replaces the
 * earlier text. ReadJson merges into the target list: items already there keep their object and
 * receive the new text, and unknown ones are appended.
 */
#include "data/saving/datacontainers/DataContainerStorageItemListConverter.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/logging/Debug.h"
#include "data/saving/datacontainers/DataContainerStorageSO.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/json/Json.h"

namespace Vesk::Saving::DataContainers
{

using ItemList = DataContainerStorageSO::ItemList;

namespace
{

// Whether two items of the list share an identifier. The table is kept between calls: the check allocates only for
// a list longer than any before on this thread.
bool HasRepeatedItemIDs(const ItemList& items)
{
    struct Slot
    {
        // Kept so that the identifiers are compared as strings only when their full hashes agree.
        size_t Hash = 0;
        // Null marks a free slot; otherwise it points at an item that the list owns.
        const DataContainerStorageItemSO* Item = nullptr;
    };
    thread_local std::vector<Slot> table;
    // A power of two at least twice the item count, so the mask can replace a division and a free
    // slot always remains to end the probing. For 20 items the capacity goes 16, 32, 64 and the
    // mask is 63.
    size_t capacity = 16;
    while (capacity < items.size() * 2)
        capacity <<= 1;
    // Resets every slot, since those of an earlier call point at items that may no longer exist.
    table.assign(capacity, Slot{});
    const size_t mask = capacity - 1;
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : items)
    {
        if (!item)
            continue;
        const std::string& itemID = item->ItemID();
        const size_t hash = std::hash<std::string>{}(itemID);
        // On a collision the next slot is tried, wrapping at the end: with mask 63, index 63 is
        // followed by 0.
        for (size_t index = hash & mask;; index = (index + 1) & mask)
        {
            Slot& slot = table[index];
            if (slot.Item == nullptr)
            {
                slot = Slot{hash, item.get()};
                break;
            }
            if (slot.Hash == hash && slot.Item->ItemID() == itemID)
                return true;
        }
    }
    return false;
}

} // namespace

bool DataContainerStorageItemListConverter::CanConvert(std::type_index objectType) const
{
    return objectType == typeid(ItemList);
}

void DataContainerStorageItemListConverter::WriteJson(Engine::Json& writer, const Serialization::JsonValueRef& value,
                                                      Serialization::JsonSerializationContext& serializer) const
{
    const ItemList* items = value.GetConst<ItemList>();
    // The loop below dereferences the list, so it relies on Fail not returning.
    if (items == nullptr)
        serializer.Fail("The data container converter cannot write a '" + Engine::TypeName(value.Type()) + "'.");
    writer = Engine::Json::object();
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : *items)
    {
        if (!item)
            continue;
        std::optional<std::string> data = item->Data();
        // A repeated identifier gets the same member again, so the text of the later item stands.
        Engine::Json& member = writer[item->ItemID()];
        if (data)
            member = std::move(*data);
        else
            member = nullptr;
    }
}

bool DataContainerStorageItemListConverter::WriteJsonText(Serialization::JsonTextSink& sink,
                                                          const Serialization::JsonValueRef& value,
                                                          Serialization::JsonSerializationContext& serializer) const
{
    const ItemList* items = value.GetConst<ItemList>();
    if (items == nullptr)
        serializer.Fail("The data container converter cannot write a '" + Engine::TypeName(value.Type()) + "'.");
    // A streamed member cannot be replaced afterwards, so repeats are looked for before the first
    // write and the sink is untouched when false is returned.
    if (HasRepeatedItemIDs(*items))
        return false;
    sink.BeginObject();
    for (const Engine::Ptr<DataContainerStorageItemSO>& item : *items)
    {
        if (!item)
            continue;
        sink.Member(item->ItemID());
        // The text is passed by reference and goes to the sink without the copy that Data()
        // returns in WriteJson.
        item->ReadData([&](const std::optional<std::string>& data) {
            if (data)
                sink.String(*data);
            else
                sink.Null();
        });
    }
    sink.EndObject();
    return true;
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
    // Items of the list that the object does not name keep their text.
    for (auto member = reader.begin(); member != reader.end(); ++member)
    {
        // Stays empty for a JSON null. With {"a":"x","b":null,"c":5}, "a" gets the text x, "b"
        // gets none, and "c" gets the text 5 and a warning.
        std::optional<std::string> data;
        if (member->is_string())
            data = member->get_ref<const std::string&>();
        else if (!member->is_null())
        {
            VDEBUG_LOG_WARNING(std::string(LOG_HEADER) + "The item '" + member.key() +
                               "' holds no string: its JSON text is kept as the item's text");
            data = Engine::ToJsonText(*member);
        }
        // The existing object is updated rather than replaced, so pointers to it held elsewhere,
        // such as in a couple, still refer to the listed item.
        if (auto found = existing.find(member.key()); found != existing.end())
            found->second->SetData(std::move(data));
        else
            items->push_back(Engine::MakeObject<DataContainerStorageItemSO>(member.key(), std::move(data)));
    }
}

} // namespace Vesk::Saving::DataContainers
