#pragma once

#include <cstdint>
#include <string>

#include "data/saving/datacontainers/DataContainerStorageItemSO.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::DataContainers
{

/// A container registered with a data container's storage and the item bound to it. The storage never keeps a
/// variable alive.
struct PersistentDataCouple
{
    /// The registered container.
    Engine::Weak<IPersistentDataContainer> Container;
    /// Its save identifier as it was registered (logs name it once the container is gone).
    std::string ItemID;
    /// The item bound to the container, or none.
    Engine::Ptr<DataContainerStorageItemSO> ItemSO;
    /// The storage's item map as it was when ItemSO was bound from it: while the map is the same, ItemSO is the item
    /// it holds for ItemID.
    uint64_t ItemMapVersion = 0;
};

} // namespace Vesk::Saving::DataContainers
