#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "data/saving/JsonDataStorage.h"
#include "data/saving/dirty/ASaveObjectDirty.h"
#include "data/saving/dirty/IDataStorageDirty.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving::Dirty
{

/// The error of a save object that marks itself dirty while its storage is still being created.
inline constexpr const char* DIRTY_BEFORE_INITIALIZED =
    "[JsonDataStorageDirty] Setting dirty flag before data storage is fully initialized. Perhaps SetDirty was called "
    "in WriteDefaults() of the SaveObject?";

/// The dirty-tracked storage of one save object of type T (an ASaveObjectDirty): the object's urgency becomes the
/// storage's saving time, which the SavingManager follows from the end of the storage's creation until its disposal.
/// Every write clears the urgency, unless the object was marked again after the written snapshot was taken (a
/// change during a background save stays pending). A storage kept across a soft reboot, which makes a new manager,
/// joins the new one (RejoinSavingManager) when a new root object boots and when its saving time next changes.
template <class T> class JsonDataStorageDirty : public JsonDataStorage<T>, public IDataStorageDirty
{
    static_assert(std::is_base_of_v<ASaveObjectDirty, T>, "a dirty-tracked storage keeps an ASaveObjectDirty");
    using Base = JsonDataStorage<T>;

public:
    /// The forms of JsonDataStorage, each with serverSync (included in the cloud save) after autoLoad.
    JsonDataStorageDirty(std::string uniqueSaveID, std::string_view kluc, bool autoLoad = true, bool serverSync = false,
                         std::string extension = "dat")
        : Base(std::move(uniqueSaveID), nullptr, kluc, nullptr, nullptr, autoLoad, std::move(extension))
    {
        FinishCreation(serverSync);
    }
    JsonDataStorageDirty(std::string uniqueSaveID, std::string_view kluc,
                         std::shared_ptr<ScriptableObjectDictionary> customDictionary, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat")
        : Base(std::move(uniqueSaveID), nullptr, kluc, std::move(customDictionary), nullptr, autoLoad,
               std::move(extension))
    {
        FinishCreation(serverSync);
    }
    JsonDataStorageDirty(std::string uniqueSaveID, std::string_view kluc,
                         Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat")
        : Base(std::move(uniqueSaveID), nullptr, kluc, nullptr, std::move(jsonSerializer), autoLoad,
               std::move(extension))
    {
        FinishCreation(serverSync);
    }
    JsonDataStorageDirty(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, bool autoLoad = true, bool serverSync = false,
                         std::string extension = "dat")
        : Base(std::move(uniqueSaveID), std::move(provider), kluc, nullptr, nullptr, autoLoad, std::move(extension))
    {
        FinishCreation(serverSync);
    }
    JsonDataStorageDirty(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, std::shared_ptr<ScriptableObjectDictionary> customDictionary,
                         bool autoLoad = true, bool serverSync = false, std::string extension = "dat")
        : Base(std::move(uniqueSaveID), std::move(provider), kluc, std::move(customDictionary), nullptr, autoLoad,
               std::move(extension))
    {
        FinishCreation(serverSync);
    }
    JsonDataStorageDirty(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, Engine::Ptr<Serialization::JsonSerializer> jsonSerializer,
                         bool autoLoad = true, bool serverSync = false, std::string extension = "dat")
        : Base(std::move(uniqueSaveID), std::move(provider), kluc, nullptr, std::move(jsonSerializer), autoLoad,
               std::move(extension))
    {
        FinishCreation(serverSync);
    }

    ~JsonDataStorageDirty() override
    {
        StopFollowingNewRoots();
        // The manager keeps storages without owning them: a storage dropped undisposed leaves it here.
        if (_isInitialized && !this->IsDisposed())
            SavingManager::ForgetDataStorage(this);
        if (this->SaveObject)
            this->SaveObject->RemoveDirtyFlagChangeListener(DirtyChangeHandler());
    }

    using ADataStorage::Dispose;

    void AddOnSaved(const IDataStorageDirty::SavedListener& listener) override { ADataStorage::AddOnSaved(listener); }
    void RemoveOnSaved(const IDataStorageDirty::SavedListener& listener) override
    {
        ADataStorage::RemoveOnSaved(listener);
    }
    void AddOnSavingTimeChangeEvent(const IDataStorageDirty::SavingTimeListener& listener) override
    {
        _onSavingTimeChangeEvent.AddListener(listener);
    }
    void RemoveOnSavingTimeChangeEvent(const IDataStorageDirty::SavingTimeListener& listener) override
    {
        _onSavingTimeChangeEvent.RemoveListener(listener);
    }
    /// Writes the storage (Save); the saving time does not change what is done.
    void SaveEventHandle(SavingTime /*savingTime*/) override { this->Save(); }
    SavingTime CurrentSavingTime() const override { return _currentSavingTime; }
    const std::string& SaveID() const override { return ADataStorage::SaveID(); }
    Engine::Ptr<ASaveObject> BaseSaveObject() const override { return Base::BaseSaveObject(); }
    bool ServerSync() const override { return _serverSync; }
    /// Disposes the storage.
    void OnApplicationQuit() override { this->Dispose(); }

    /// Raises the save object's urgency.
    void SetDirty(DirtyFlag flag = DirtyFlag::OnApplicationPause) override
    {
        if (this->SaveObject)
            this->SaveObject->SetDirty(flag);
    }
    void ClearDirty() override
    {
        if (this->SaveObject)
            this->SaveObject->ClearDirty();
    }
    bool IsDirty() const override { return this->SaveObject && this->SaveObject->IsDirty(); }
    DirtyFlag DirtyFlagValue() const override
    {
        return this->SaveObject ? this->SaveObject->DirtyFlagValue() : DirtyFlag::NoChange;
    }
    /// SetDirty(OnApplicationPause).
    void SetAsDirty() override { SetDirty(DirtyFlag::OnApplicationPause); }

    /// Makes the saving manager of this session follow the storage, when the one it joined is gone (a soft reboot
    /// makes a new manager, which does not know the storages kept across it). True when it had to join; what was
    /// pending is then written at once, as the manager that is gone would have done. Main thread only; write errors
    /// reach the caller, the saving time staying with the new manager.
    bool RejoinSavingManager()
    {
        if (!_isInitialized || this->IsDisposed() || !JoinSavingManagerIfLeft())
            return false;
        if (_currentSavingTime != SavingTime::None)
        {
            // The new manager learns the saving time first, so that a failing write is tried again at its time.
            _onSavingTimeChangeEvent.Dispatch(this, SavingTime::None);
            this->Save();
        }
        return true;
    }

protected:
    /// Leaves the manager (when disposing), then the disposal of JsonDataStorage.
    void Dispose(bool disposing) override
    {
        if (disposing)
        {
            SavingManager::RemoveDataStorage(this);
            StopFollowingNewRoots();
        }
        Base::Dispose(disposing);
    }

    void OnSaveObjectCreated(const Engine::Ptr<T>& saveObject) override
    {
        Base::OnSaveObjectCreated(saveObject);
        saveObject->AddDirtyFlagChangeListener(DirtyChangeHandler());
    }

    void OnSaveObjectDisposed(const Engine::Ptr<T>& saveObject) override
    {
        saveObject->RemoveDirtyFlagChangeListener(DirtyChangeHandler());
        Base::OnSaveObjectDisposed(saveObject);
    }

    /// How often the object had been marked when the snapshot was taken.
    uint64_t WriteTag() const override { return this->SaveObject ? this->SaveObject->DirtyMarks() : 0; }

    /// Clears the urgency when nothing was marked since the written snapshot; a background write does it on the main
    /// thread, where the manager lives.
    void OnDataWritten(uint64_t tag) override
    {
        if (!this->IsOnOwnWorkerThread())
        {
            ClearDirtyIfUnchanged(tag);
            return;
        }
        Engine::Weak<Engine::Object> weak = this->weak_from_this();
        JsonDataStorageDetail::CallOnMainThread([weak, tag] {
            if (auto self = std::dynamic_pointer_cast<JsonDataStorageDirty>(weak.lock()))
                self->ClearDirtyIfUnchanged(tag);
        });
    }

private:
    void FinishCreation(bool serverSync)
    {
        // The load, the defaults and OnInitialized ran in the base, before the dirty handler listened.
        if (this->SaveObject->IsDirty())
            throw Engine::InvalidOperationException(DIRTY_BEFORE_INITIALIZED);
        _serverSync = serverSync;
        this->SaveObject->AddDirtyFlagChangeListener(DirtyChangeHandler());
        JoinSavingManagerIfLeft();
        FollowNewRoots();
        _isInitialized = true;
    }

    // Joins the manager of this session unless it is the one the storage joined; true when it joined.
    bool JoinSavingManagerIfLeft()
    {
        const Engine::Ptr<SavingManager> current = SavingManager::Instance();
        if (_joinedManager.lock() == current)
            return false;
        SavingManager::AddDataStorage(this);
        _joinedManager = current;
        return true;
    }

    // Every new root object (the one a soft reboot starts too) has the storage rejoin the manager. The listener
    // holds the storage weakly: one dropped while the root boots is skipped.
    void FollowNewRoots()
    {
        _rootListenerTarget = std::make_shared<JsonDataStorageDirty*>(this);
        _rootListener = JsonDataStorageDetail::RootBootingListener(
            [target = std::weak_ptr<JsonDataStorageDirty*>(_rootListenerTarget)] {
                const std::shared_ptr<JsonDataStorageDirty*> storage = target.lock();
                if (!storage)
                    return;
                // The root is booting: a failing write must not stop it (the saving time stays pending).
                try
                {
                    (*storage)->RejoinSavingManager();
                }
                catch (const std::exception& error)
                {
                    JsonDataStorageDetail::LogPendingWriteFailure(**storage, error);
                }
            });
        JsonDataStorageDetail::AddRootBootingListener(_rootListener);
    }

    void StopFollowingNewRoots()
    {
        if (!_rootListenerTarget)
            return;
        JsonDataStorageDetail::RemoveRootBootingListener(_rootListener);
        _rootListenerTarget.reset();
    }

    typename ISaveObjectDirty::DirtyChangeListener DirtyChangeHandler()
    {
        return ISaveObjectDirty::DirtyChangeListener::Bind(this, &JsonDataStorageDirty::OnDirtyChange);
    }

    void OnDirtyChange(ISaveObjectDirty* /*saveObject*/, DirtyFlag /*previous*/)
    {
        if (!_isInitialized)
            throw Engine::InvalidOperationException(DIRTY_BEFORE_INITIALIZED);
        // A mark made by the storage's own background thread reaches the manager's lists on the main thread.
        if (this->IsOnOwnWorkerThread() && this->SaveObject->DirtyFlagValue() != DirtyFlag::Immediate)
        {
            Engine::Weak<Engine::Object> weak = this->weak_from_this();
            JsonDataStorageDetail::CallOnMainThread([weak] {
                if (auto self = std::dynamic_pointer_cast<JsonDataStorageDirty>(weak.lock()))
                    self->ApplySavingTime();
            });
            return;
        }
        ApplySavingTime();
    }

    void ApplySavingTime()
    {
        if (!this->SaveObject)
            return;
        const DirtyFlag flag = this->SaveObject->DirtyFlagValue();
        if (flag == DirtyFlag::Immediate)
        {
            // The write clears the urgency, which comes back here as NoChange.
            this->Save();
            return;
        }
        // A manager made since (a soft reboot) knows nothing of this storage's saving time yet.
        const SavingTime previous = JoinSavingManagerIfLeft() ? SavingTime::None : _currentSavingTime;
        switch (flag)
        {
        case DirtyFlag::NoChange:
            _currentSavingTime = SavingTime::None;
            break;
        case DirtyFlag::Manual:
            break;
        case DirtyFlag::OnApplicationPause:
            _currentSavingTime = SavingTime::ApplicationPaused;
            break;
        case DirtyFlag::WithinOneSecond:
            _currentSavingTime = SavingTime::OneSecond;
            break;
        case DirtyFlag::OnEndOfFrame:
            _currentSavingTime = SavingTime::EndOfFrame;
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("The dirty flag is not one of DirtyFlag's values",
                                                      "DirtyFlagValue");
        }
        if (_currentSavingTime != previous)
            _onSavingTimeChangeEvent.Dispatch(this, previous);
    }

    void ClearDirtyIfUnchanged(uint64_t tag)
    {
        if (this->SaveObject && this->SaveObject->DirtyMarks() == tag)
            this->SaveObject->ClearDirty();
    }

    bool _isInitialized = false;
    bool _serverSync = false;
    Engine::Signal<IDataStorageDirty*, SavingTime> _onSavingTimeChangeEvent;
    SavingTime _currentSavingTime = SavingTime::None;
    Engine::Weak<SavingManager> _joinedManager;
    std::shared_ptr<JsonDataStorageDirty*> _rootListenerTarget;
    JsonDataStorageDetail::RootBootingListener _rootListener;
};

} // namespace Vesk::Saving::Dirty
