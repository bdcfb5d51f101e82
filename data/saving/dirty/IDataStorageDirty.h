#pragma once

#include <string>

#include "data/saving/dirty/IDirtyFlag.h"
#include "data/saving/dirty/SavingTime.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Saving
{
class ASaveObject;
}

namespace Vesk::Saving::Dirty
{

/// A dirty-tracked storage as the saving manager sees it.
class IDataStorageDirty : public virtual IDirtyFlag
{
public:
    /// A listener of OnSaved.
    using SavedListener = Engine::Delegate<void()>;
    /// A listener of saving-time changes: the storage and its previous saving time.
    using SavingTimeListener = Engine::Delegate<void(IDataStorageDirty*, SavingTime)>;

    /// Adds a listener of the storage's writes (raised on the main thread).
    virtual void AddOnSaved(const SavedListener& listener) = 0;
    /// Removes a listener of the storage's writes.
    virtual void RemoveOnSaved(const SavedListener& listener) = 0;
    /// Adds a listener of saving-time changes.
    virtual void AddOnSavingTimeChangeEvent(const SavingTimeListener& listener) = 0;
    /// Removes a listener of saving-time changes.
    virtual void RemoveOnSavingTimeChangeEvent(const SavingTimeListener& listener) = 0;
    /// Writes the storage now, because savingTime has come.
    virtual void SaveEventHandle(SavingTime savingTime) = 0;
    /// When the storage is to be written next.
    virtual SavingTime CurrentSavingTime() const = 0;
    /// The save identifier.
    virtual const std::string& SaveID() const = 0;
    /// The save object.
    virtual Engine::Ptr<ASaveObject> BaseSaveObject() const = 0;
    /// Whether the cloud save includes this storage.
    virtual bool ServerSync() const = 0;
    /// The application quits: the storage disposes itself.
    virtual void OnApplicationQuit() = 0;
};

} // namespace Vesk::Saving::Dirty
