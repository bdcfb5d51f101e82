#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/object/Object.h"

namespace Vesk::Saving::DataContainers
{

/// One entry of a data container: a variable's save identifier and that variable's own text, kept exactly as the
/// variable produced it. The text is read and replaced under the item's own lock, since a background load or save of
/// the container may touch it while the variable reads it on the main thread.
class DataContainerStorageItemSO final : public Engine::Object
{
public:
    /// An item of `itemID` holding `data` (none for an item stored as JSON null).
    DataContainerStorageItemSO(std::string itemID, std::optional<std::string> data);

    /// The save identifier of the item's variable.
    const std::string& ItemID() const { return m_ItemID; }
    /// A copy of the text (none when the item has none).
    std::optional<std::string> Data() const;
    /// Replaces the text.
    void SetData(std::optional<std::string> data);
    /// Calls `read` with the text (none when the item has none) under the item's lock, without copying it.
    template <class F> void ReadData(F&& read) const
    {
        std::lock_guard lock(_mutex);
        read(std::as_const(m_Data));
    }

private:
    const std::string m_ItemID;
    mutable std::mutex _mutex;
    std::optional<std::string> m_Data;
};

} // namespace Vesk::Saving::DataContainers
