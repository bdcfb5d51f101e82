#pragma once

#include <string>
#include <string_view>

#include "data/saving/dirty/IDirtyFlag.h"
#include "data/variables/IPersistentVariable.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Saving::DataContainers
{

class DataContainerStorageItemSO;

/// A variable whose text lives in one item of a data container: the storage binds the item, asks for the text when
/// it saves, and follows the variable's dirty flag.
class IPersistentDataContainer : public virtual Dirty::IDirtyFlag,
                                 public virtual DataStructures::Variables::PersistentVariables::IPersistentVariable<>
{
public:
    /// A listener of dirty-flag changes: the container and its previous flag (the new one is read from it).
    using DirtyChangeEventDelegate = Engine::Delegate<void(IPersistentDataContainer*, Dirty::DirtyFlag)>;

    /// The storage has (re)bound the item of this container's save identifier, or none.
    virtual void OnDataLoaded(const Engine::Ptr<DataContainerStorageItemSO>& item) = 0;
    /// The container's current text; false when it has none to give (`text` is then empty).
    virtual bool TrySerializeData(std::string& text) = 0;
    /// Replaces the value from a text from elsewhere (the cloud save) and marks the container dirty with `flag`;
    /// false, changing nothing, when the text cannot be read.
    virtual bool TryLoadDataFromExternalString(std::string_view text, Dirty::DirtyFlag flag) = 0;
    /// Adds a listener of dirty-flag changes.
    virtual void AddOnDirtyChangeEvent(const DirtyChangeEventDelegate& listener) = 0;
    /// Removes a listener of dirty-flag changes.
    virtual void RemoveOnDirtyChangeEvent(const DirtyChangeEventDelegate& listener) = 0;
    /// The flag SetDirty compares with first, while the container's SetDirty only raises it (a request at or below it
    /// changes nothing and calls nothing); null when SetDirty may do more. Valid while the container lives.
    virtual const Dirty::DirtyFlag* RaiseOnlyDirtyFlag() const = 0;
};

} // namespace Vesk::Saving::DataContainers
