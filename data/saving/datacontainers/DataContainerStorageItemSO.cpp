/*
 * Keeps an item's text behind a mutex that both the copying read and the replacement hold, so
 * neither sees a half-changed string; the identifier is const and needs no lock.
 */
#include "data/saving/datacontainers/DataContainerStorageItemSO.h"

#include <utility>

namespace Vesk::Saving::DataContainers
{

DataContainerStorageItemSO::DataContainerStorageItemSO(std::string itemID, std::optional<std::string> data)
    : m_ItemID(std::move(itemID)), m_Data(std::move(data))
{
}

std::optional<std::string> DataContainerStorageItemSO::Data() const
{
    std::lock_guard lock(_mutex);
    return m_Data;
}

void DataContainerStorageItemSO::SetData(std::optional<std::string> data)
{
    std::lock_guard lock(_mutex);
    m_Data = std::move(data);
}

} // namespace Vesk::Saving::DataContainers
