#pragma once

#include <vector>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/globalmanager/IApplicationQuitHandler.h"
#include "core/globalmanager/IUpdateHandler.h"
#include "core/services/IService.h"
#include "data/saving/dirty/IDataStorageDirty.h"
#include "data/saving/dirty/OneSecondTimerStamp.h"
#include "data/saving/dirty/SavingTime.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving::Dirty
{

/// Writes every registered dirty-tracked storage when its saving time comes: at the end of the frame, at the first
/// update a second after its marking, and, for every pending storage, when the application pauses or quits (then
/// it disposes them, last registered first). One process-wide instance, registered as a service of the game root
/// as soon as one exists. Main thread only.
///
/// The manager keeps the storages it is given without owning them: a storage leaves it when disposed or destroyed.
class SavingManager : public Core::GlobalManager::AEndOfFrameHandler,
                      public Core::GlobalManager::IApplicationPauseHandler,
                      public Core::GlobalManager::IApplicationQuitHandler,
                      public Core::GlobalManager::IUpdateHandler,
                      public Core::IService
{
public:
    /// A listener of registrations and removals.
    using StorageListener = Engine::Delegate<void(IDataStorageDirty*)>;

    SavingManager();
    ~SavingManager() override;

    /// The instance, made on first use. Each call registers it with the game root when one exists and it is not
    /// registered there yet.
    static Engine::Ptr<SavingManager> Instance();
    /// Appends storage to the instance's storages (no duplicate check) and follows its saving time.
    static void AddDataStorage(IDataStorageDirty* storage);
    /// Removes storage's first occurrence when an instance exists; OnDataStorageRemoved is raised also when it was
    /// not listed.
    static void RemoveDataStorage(IDataStorageDirty* storage);
    /// Drops the instance (the soft reboot's reset): it leaves the game root and stops following its storages.
    static void ClearInstance();

    /// Every registered storage, in registration order.
    const std::vector<IDataStorageDirty*>& DataStorages() const { return _dataStorages; }
    /// Adds a listener of registrations.
    void AddOnDataStorageAdded(const StorageListener& listener) { _onDataStorageAdded.AddListener(listener); }
    /// Removes a listener of registrations.
    void RemoveOnDataStorageAdded(const StorageListener& listener) { _onDataStorageAdded.RemoveListener(listener); }
    /// Adds a listener of removals.
    void AddOnDataStorageRemoved(const StorageListener& listener) { _onDataStorageRemoved.AddListener(listener); }
    /// Removes a listener of removals.
    void RemoveOnDataStorageRemoved(const StorageListener& listener) { _onDataStorageRemoved.RemoveListener(listener); }

    /// On pause writes every storage with a pending saving time, in registration order; resuming does nothing.
    void OnApplicationPause(bool paused) override;
    /// Writes as a pause does, then removes and disposes every storage, last registered first.
    void OnApplicationQuit() override;
    /// Writes the storages marked for the end of this frame, last marked first.
    void OnEndOfFrame() override;
    /// Writes the storages whose second has passed (real time), last marked first.
    void OnUpdate() override;

    /// Removes a storage that is destroyed while still listed, as RemoveDataStorage does; nothing when it is not
    /// listed.
    static void ForgetDataStorage(IDataStorageDirty* storage);

protected:
    /// Appends storage, follows its saving time, raises OnDataStorageAdded.
    virtual void AddDataStorageInternal(IDataStorageDirty* storage);
    /// Removes storage's first occurrence, stops following it, raises OnDataStorageRemoved.
    virtual void RemoveDataStorageInternal(IDataStorageDirty* storage);

private:
    void OnSavingTimeChange(IDataStorageDirty* storage, SavingTime previous);
    void TryRegister();
    bool IsRegistered(const IDataStorageDirty* storage) const;
    void RemoveStamp(const IDataStorageDirty* storage);
    void RemoveFromEndOfFrame(const IDataStorageDirty* storage);
    IDataStorageDirty::SavingTimeListener SavingTimeListener();
    // Writes each pending storage in registration order; one failure does not stop the others.
    void WritePendingStorages();

    std::vector<IDataStorageDirty*> _dataStorages;
    Engine::Signal<IDataStorageDirty*> _onDataStorageAdded;
    Engine::Signal<IDataStorageDirty*> _onDataStorageRemoved;
    std::vector<IDataStorageDirty*> _endOfFrameDataStorages;
    std::vector<OneSecondTimerStamp> _oneSecondTimers;
};

} // namespace Vesk::Saving::Dirty
