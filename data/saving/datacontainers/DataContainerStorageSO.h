#pragma once

#include <vector>

#include "data/saving/datacontainers/DataContainerStorageItemSO.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::DataContainers
{

/// The save object of a data container: its items, written as the JSON member "D" (one member per item, the value a
/// JSON string holding the variable's text). The dirty flag is not written.
class DataContainerStorageSO final : public Dirty::AJsonSaveObjectDirty
{
public:
    /// The items in file order, then in the order they were added.
    using ItemList = std::vector<Engine::Ptr<DataContainerStorageItemSO>>;

    /// The items. Change them under `SyncRoot`: a background save may be writing them.
    ItemList& ItemSOs() { return m_ItemSOs; }
    const ItemList& ItemSOs() const { return m_ItemSOs; }

    /// Starts a new, empty list.
    void WriteDefaults() override;

    static void DescribeJson(Serialization::JsonDescription<DataContainerStorageSO>& json);

private:
    ItemList m_ItemSOs;
};

} // namespace Vesk::Saving::DataContainers
