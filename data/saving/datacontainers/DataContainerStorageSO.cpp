/*
 * Ties the item list to its JSON member through the list converter, and resets it by assigning an
 * empty list, which drops the references held by the old one.
 */
#include "data/saving/datacontainers/DataContainerStorageSO.h"

#include "data/saving/datacontainers/DataContainerStorageItemListConverter.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::DataContainers
{

void DataContainerStorageSO::WriteDefaults() { m_ItemSOs = ItemList{}; }

void DataContainerStorageSO::DescribeJson(Serialization::JsonDescription<DataContainerStorageSO>& json)
{
    json.Member("D", &DataContainerStorageSO::m_ItemSOs).Converter<DataContainerStorageItemListConverter>();
}

} // namespace Vesk::Saving::DataContainers
