/*
 * Keeps local save data and its cloud copy in step. Loading downloads every item into
 * `_unconsumedServerData`, then wraps the configured variables and server-synced storages in sync
 * objects, each of which takes its item out of that map and either loads it or becomes dirty.
 * Later, triggers and account links lead to SyncDataWithServer, which sends a batch and records
 * the upload's time window in the metadata, where a later merge reads it to settle conflicts. The
 * download has to finish before the merge, because an object without a cloud item is marked for
 * upload.
 */
#include "meta/cloudsave/SimpleSyncCloudSaveManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "backend/authentication/AuthenticationManager.h"
#include "backend/cloudsave/ADataContainerSyncObject.h"
#include "backend/cloudsave/ASyncTrigger.h"
#include "backend/cloudsave/CloudSaveConfig.h"
#include "backend/cloudsave/CloudSaveSO.h"
#include "backend/cloudsave/DataStorageSyncObject.h"
#include "backend/cloudsave/PersistentVariableContainerSyncObject.h"
#include "backend/common/GameServicesManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/saving/dirty/IDataStorageDirty.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/signals/Promise.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/time/DateTime.h"

namespace Cogfront::Entities::CloudSave
{

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::GameServices::Authentication::AuthenticationManager;
using Vesk::GameServices::CloudSave::ASyncTrigger;
using Vesk::GameServices::CloudSave::CloudSaveGlobalData;
using Vesk::GameServices::CloudSave::CloudSaveSO;
using Vesk::GameServices::CloudSave::DataStorageSyncObject;
using Vesk::GameServices::CloudSave::PersistentVariableContainerSyncObject;
using Vesk::Saving::Dirty::IDataStorageDirty;
using Vesk::Saving::Dirty::SavingManager;
using AuthRegistered = AGame::ServiceCallback<AuthenticationManager>;

// Brings a time to UTC, so that server and local times are compared on one scale; a time already
// marked UTC is returned unchanged.
Engine::DateTime AsUtc(Engine::DateTime time)
{
    return time.Kind() == Engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
}

// Runs an upload nobody awaits: what goes wrong is logged, never lost in a forgotten task.
Engine::Task<> RunDetachedSync(Engine::Ptr<SimpleSyncCloudSaveManager> manager, bool forceAll)
{
    std::exception_ptr failure;
    try
    {
        // The response can be ignored, since SyncDataWithServer has already logged a refused
        // upload. Only exceptions are left to report here.
        co_await manager->SyncDataWithServer(forceAll);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        VDEBUG_LOG_ERROR("[CloudSave] Sync failed: " + Vesk::GameServices::Common::GSExceptionMessage(failure));
}

} // namespace

Engine::Ptr<Vesk::GameServices::CloudSave::CloudSaveConfig> SimpleSyncCloudSaveManager::Config() const
{
    const auto data = CloudSaveGlobalData::Instance();
    return data ? data->Config() : nullptr;
}

// Null has three sources: no config, no metadata variable, or a variable that holds null. Without
// a record the merge knows no local time and loads the cloud item whenever there is one.
Engine::Ptr<CloudSaveSO> SimpleSyncCloudSaveManager::Metadata() const
{
    const auto config = Config();
    return config && config->MetadataVariable() ? config->MetadataVariable()->GetValue() : nullptr;
}

// An object counts as clean from the moment its payload is built, so this can be true while an
// upload is still in flight. If that upload fails, the result turns false again.
bool SimpleSyncCloudSaveManager::IsAllSaved() const
{
    if (!_syncObjects)
        return true;
    for (const Engine::Ptr<SyncObject>& syncObject : *_syncObjects)
        if (syncObject->IsDirty())
            return false;
    return true;
}

void SimpleSyncCloudSaveManager::InvalidateData()
{
    if (const auto metadata = Metadata())
        metadata->ClearData();
}

Engine::Task<> SimpleSyncCloudSaveManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // The coroutine frame holds this strong reference, so the manager outlives the awaits even if
    // its owner lets go of it meanwhile.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    co_await LoadDataFromServer();
    InitializeDataContainers();
    AGame::AddOnServiceCallback<AuthenticationManager>(AuthRegistered::BindWeak(
        SharedAs<SimpleSyncCloudSaveManager>(), &SimpleSyncCloudSaveManager::OnAuthenticationRegistered));
    // The game may finish loading after this manager is gone. The weak pointer keeps the promise
    // from holding it alive, and IsAlive also covers an object that is destroyed but still
    // referenced.
    const Engine::Weak<SimpleSyncCloudSaveManager> weak = SharedAs<SimpleSyncCloudSaveManager>();
    AGame::WhenLoadedPromise()->Then(Engine::Promise<>::Callback([weak] {
        if (const auto manager = weak.lock(); Engine::IsAlive(manager))
            manager->InitializeSyncTriggers();
    }));
}

// Loops until a download succeeds, without a retry limit. The wait between two tries is the
// awaited error display, so without the game services manager there is nothing to show or wait on,
// and the failure is thrown to the caller, which ends the load.
Engine::Task<> SimpleSyncCloudSaveManager::LoadDataFromServer()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    while (!_sucesfullyDownloadedServerData)
    {
        const Vesk::GameServices::Common::GSResponseOf<ItemMap> response = co_await LoadAllDataFromCloud();
        if (response.Sucessfull())
        {
            _unconsumedServerData = response.Value();
            _sucesfullyDownloadedServerData = true;
            break;
        }
        const auto services = AGame::Service<Vesk::GameServices::GameServicesManager>();
        if (!services)
        {
            // An exception carried by the response goes to the caller as it is; the general error
            // below serves responses that have none.
            if (response.Exception())
                std::rethrow_exception(response.Exception());
            throw Engine::InvalidOperationException("Couldn't load data from cloud");
        }
        co_await services->DisplayError(
            std::make_shared<Vesk::GameServices::Common::GSError>(response.FailureReason().value_or("")),
            DOWNLOAD_ERROR_SECONDS);
    }
}

void SimpleSyncCloudSaveManager::InitializeDataContainers()
{
    // Created even when there is no config, because OnDataStorageAdded ignores storages as long as
    // this optional is unset.
    _syncObjects.emplace();
    const auto config = Config();
    const auto metadata = Metadata();
    if (config)
        for (const auto& variable : config->VariablesToSyncWithServer())
            if (auto container =
                    std::dynamic_pointer_cast<Vesk::Saving::DataContainers::IPersistentDataContainer>(variable))
                _syncObjects->push_back(
                    Engine::MakeObject<PersistentVariableContainerSyncObject>(std::move(container), metadata));
    // Merged before their handlers listen, so loading the cloud copy marks nothing dirty.
    const std::vector<Engine::Ptr<SyncObject>> variables = *_syncObjects;
    // The loop runs over the copy, so an entry added to or removed from `_syncObjects` while a
    // merge loads data cannot invalidate it.
    for (const Engine::Ptr<SyncObject>& syncObject : variables)
    {
        TryToUpdateDataFromServer(syncObject);
        syncObject->RegisterOnChangedHandler();
    }
    const Engine::Ptr<SavingManager> saving = SavingManager::Instance();
    // Copied, so that a change to the saving manager's list during the loop does no harm. Storages
    // registered so far are taken up here, and subscribing only afterwards keeps one storage from
    // being handled by both the loop and the listener.
    const std::vector<IDataStorageDirty*> storages = saving->DataStorages();
    for (IDataStorageDirty* storage : storages)
        OnDataStorageAdded(storage);
    const auto self = SharedAs<SimpleSyncCloudSaveManager>();
    saving->AddOnDataStorageAdded(
        SavingManager::StorageListener::BindWeak(self, &SimpleSyncCloudSaveManager::OnDataStorageAdded));
    saving->AddOnDataStorageRemoved(
        SavingManager::StorageListener::BindWeak(self, &SimpleSyncCloudSaveManager::OnDataStorageRemoved));
}

// Wraps a server-synced storage in a sync object and merges it at once. The calls come from the
// initial loop, from the saving manager's listener, and from AddPendingStorages for storages that
// had no shared owner the first time.
void SimpleSyncCloudSaveManager::OnDataStorageAdded(IDataStorageDirty* storage)
{
    if (storage == nullptr || !storage->ServerSync() || !_syncObjects)
        return;
    // The sync object needs shared ownership, but only a raw pointer arrives. Engine::Object gives
    // access to the owner through weak_from_this; lock returns null while nobody shares the
    // storage yet, which leads to the deferral below.
    auto* object = dynamic_cast<Engine::Object*>(storage);
    const auto shared =
        object != nullptr ? std::dynamic_pointer_cast<IDataStorageDirty>(object->weak_from_this().lock()) : nullptr;
    if (!shared)
    {
        // A storage joins the saving manager from its constructor, before anything shares it: it is taken up at
        // the next frame, when it is still registered then.
        if (object == nullptr)
            VDEBUG_LOG_ERROR("[CloudSave] The storage " + storage->SaveID() + " is no object: it is not synchronised");
        else if (std::find(_pendingStorages.begin(), _pendingStorages.end(), storage) == _pendingStorages.end())
        {
            _pendingStorages.push_back(storage);
            // Only the first entry starts a waiting task. Storages added before it resumes join
            // the list and are handled by that same run.
            if (_pendingStorages.size() == 1)
                AddPendingStorages(SharedAs<SimpleSyncCloudSaveManager>()).Forget();
        }
        return;
    }
    auto syncObject = Engine::MakeObject<DataStorageSyncObject>(shared, Metadata());
    _syncObjects->push_back(syncObject);
    TryToUpdateDataFromServer(syncObject);
    syncObject->RegisterOnChangedHandler();
}

// Static, with the manager as a parameter: the coroutine frame then owns a strong reference across
// the wait, which the bare `this` of a member coroutine would not give.
Engine::Task<> SimpleSyncCloudSaveManager::AddPendingStorages(Engine::Ptr<SimpleSyncCloudSaveManager> self)
{
    co_await Engine::Tasks::DelayFrame(1);
    // The list is emptied before any storage is handled, so OnDataStorageAdded can queue one that
    // still has no owner and start a new wait for it. The explicit clear is there because a
    // moved-from vector has no guaranteed content.
    const std::vector<IDataStorageDirty*> pending = std::move(self->_pendingStorages);
    self->_pendingStorages.clear();
    if (!Engine::IsAlive(self))
        co_return;
    // Only pointers the saving manager still lists are used: a storage gone meanwhile is never touched.
    const std::vector<IDataStorageDirty*>& registered = SavingManager::Instance()->DataStorages();
    for (IDataStorageDirty* storage : pending)
        if (std::find(registered.begin(), registered.end(), storage) != registered.end())
            self->OnDataStorageAdded(storage);
}

void SimpleSyncCloudSaveManager::OnDataStorageRemoved(IDataStorageDirty* storage)
{
    // Comes before the early returns, so a storage leaves the pending list even when there is
    // nothing else to undo. The pointer is only compared here.
    std::erase(_pendingStorages, storage);
    if (storage == nullptr || !storage->ServerSync() || !_syncObjects)
        return;
    const std::string saveId = storage->SaveID();
    // Sync objects are matched by save ID. The type test comes first, so a configured variable
    // stays in the list even if it has the same ID.
    std::erase_if(*_syncObjects, [&saveId](const Engine::Ptr<SyncObject>& syncObject) {
        if (!std::dynamic_pointer_cast<DataStorageSyncObject>(syncObject) || syncObject->SaveId() != saveId)
            return false;
        syncObject->Dispose();
        return true;
    });
}

// Decides for one sync object whether the cloud item or the local data wins. The item leaves the
// map here and is therefore offered once: an object created later under the same key finds
// nothing, becomes dirty and has its local data uploaded.
void SimpleSyncCloudSaveManager::TryToUpdateDataFromServer(const Engine::Ptr<SyncObject>& syncObject)
{
    const std::string key = syncObject->SaveId();
    const auto found = _unconsumedServerData.find(key);
    if (found == _unconsumedServerData.end())
    {
        syncObject->SetIsDirty(true);
        return;
    }
    // Copied before the erase, which destroys the map's item and invalidates the iterator.
    const Engine::GameServices::CloudSaveItem item = found->second;
    _unconsumedServerData.erase(found);
    const auto metadata = Metadata();
    Engine::DateTime localTime;
    const bool hasLocalTime = metadata && metadata->TryGetLocalSaveTimestamp(key, localTime);
    Engine::Ptr<CloudSaveSO::SyncData> window;
    const bool hasWindow = metadata && metadata->TryGetCloudSaveTriggeredTimestamp(key, window) && window;
    const Engine::DateTime serverTime = AsUtc(item.Modified.value_or(Engine::DateTime::MinValue()));
    // Without a recorded local time there is nothing to compare, so the cloud item is loaded, as
    // on a new device.
    if (!hasLocalTime)
    {
        syncObject->LoadData(item.Value);
        return;
    }
    localTime = AsUtc(localTime);
    // Strictly newer: a server time of 4:00 against a local 5:00 keeps the local data, while 5:00
    // on both sides loads the cloud item.
    const bool localIsNewer = serverTime < localTime;
    // The recorded window opens once the payload is built. With a window from 3 to 7, a local
    // change at 4 and a server stamp at 5, the cloud item looks newer, yet its payload was built
    // by 3 and lacks the change, so the local data is kept and uploaded again.
    const bool changedDuringUpload =
        hasWindow && window->IsDuringThisSync(serverTime) && window->IsDuringThisSync(localTime);
    if (localIsNewer || changedDuringUpload)
        syncObject->SetIsDirty(true);
    else
        syncObject->LoadData(item.Value);
}

void SimpleSyncCloudSaveManager::InitializeSyncTriggers()
{
    const auto config = Config();
    if (!config)
        return;
    const auto self = SharedAs<SimpleSyncCloudSaveManager>();
    for (const Engine::Ptr<ASyncTrigger>& trigger : config->SyncTriggers())
    {
        if (!trigger)
            continue;
        // The clear has to come before the listener is added, or it would take the new listener
        // away as well.
        trigger->ClearEvents();
        trigger->Register();
        trigger->AddOnSyncTriggered(
            ASyncTrigger::SyncTriggeredEvent::Callback::BindWeak(self, &SimpleSyncCloudSaveManager::OnSyncTriggered));
        // Set by the first trigger that is not null. Until then SyncDataWithServer tells the
        // triggers nothing, so an early upload does not reach triggers that were not yet
        // registered.
        _syncTriggersInitialized = true;
    }
}

void SimpleSyncCloudSaveManager::OnSyncTriggered(Engine::Ptr<ASyncTrigger> trigger)
{
    static_cast<void>(trigger);
    // A trigger during an upload is dropped: the upload in flight is followed by the next trigger.
    if (!_isUploadingData)
        StartSync(false);
}

void SimpleSyncCloudSaveManager::OnAuthenticationRegistered(Engine::Ptr<AuthenticationManager> manager)
{
    if (!manager)
        return;
    _authManager = manager;
    manager->OnPlatformAccountLinked().AddListener(Engine::Signal<>::Callback::BindWeak(
        SharedAs<SimpleSyncCloudSaveManager>(), &SimpleSyncCloudSaveManager::OnPlatformAccountLinked));
}

// Unlike a trigger, a link is not dropped while an upload is in flight, and it sends clean objects
// too.
void SimpleSyncCloudSaveManager::OnPlatformAccountLinked() { StartSync(true); }

// The detached task gets its own strong reference, so the manager stays valid until the upload
// ends although nobody keeps the task.
void SimpleSyncCloudSaveManager::StartSync(bool forceAll)
{
    RunDetachedSync(SharedAs<SimpleSyncCloudSaveManager>(), forceAll).Forget();
}

// Works on a batch fixed at the start. Exceptions are caught into `failure` and rethrown only
// after the dirty flags are restored, so an error cannot leave unsent data marked as clean.
Engine::Task<Vesk::GameServices::Common::GSResponse> SimpleSyncCloudSaveManager::SyncDataWithServer(bool forceAll)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    if (!_syncObjects)
        co_return GSResponse::GetValidResponse();
    // Holds strong references, because a storage may be removed from `_syncObjects` during the
    // upload and its object is still used afterwards.
    std::vector<Engine::Ptr<SyncObject>> batch;
    for (const Engine::Ptr<SyncObject>& syncObject : *_syncObjects)
        if (forceAll || syncObject->IsDirty())
            batch.push_back(syncObject);
    std::map<std::string, Engine::Json> upload;
    std::exception_ptr failure;
    try
    {
        for (const Engine::Ptr<SyncObject>& syncObject : batch)
        {
            upload[syncObject->SaveId()] = SyncObject::UploadValue(syncObject->GetData());
            // Cleared before the upload, not after it: a change made while the upload is in flight
            // sets the flag again, and a success does not wipe it out.
            syncObject->SetIsDirty(false);
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    const Engine::DateTime syncTriggered = Engine::DateTime::UtcNow();
    // With nothing to send, the call succeeds without a request, records no window and tells no
    // trigger.
    if (!failure && upload.empty())
        co_return GSResponse::GetValidResponse();
    GSResponse response = GSResponse::GetValidResponse();
    if (!failure)
    {
        // OnSyncTriggered drops triggers while this is set. The catch below makes sure that an
        // exception cannot skip the reset.
        _isUploadingData = true;
        try
        {
            response = co_await SaveDataToCloud(upload);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        _isUploadingData = false;
    }
    if (failure || !response.Sucessfull())
    {
        // A thrown error is not logged here, because it is rethrown to the caller; for detached
        // uploads RunDetachedSync logs it.
        if (!failure)
            VDEBUG_LOG_ERROR(fmt::format("[CloudSave] Data {0} couldn't be synced, reason: {1}", upload.size(),
                                         response.FailureReason().value_or("")));
        // Nothing of the batch is lost: it goes with the next upload.
        for (const Engine::Ptr<SyncObject>& syncObject : batch)
            syncObject->SetIsDirty(true);
        if (failure)
            std::rethrow_exception(failure);
        co_return response;
    }
    const Engine::DateTime syncCompleted = Engine::DateTime::UtcNow();
    if (const auto metadata = Metadata())
        for (const Engine::Ptr<SyncObject>& syncObject : batch)
            metadata->TrySetCloudSaveTriggeredTimestamp(syncObject->SaveId(), syncTriggered, syncCompleted);
    // A change made while the upload was in flight keeps its pending trigger.
    const auto config = Config();
    if (_syncTriggersInitialized && config && IsAllSaved())
        for (const Engine::Ptr<ASyncTrigger>& trigger : config->SyncTriggers())
            if (trigger)
                trigger->OnDataSynced();
    co_return GSResponse::GetValidResponse();
}

void SimpleSyncCloudSaveManager::PopulateDependencies(DependencySet& dependencies)
{
    BaseCloudSaveManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(AuthenticationManager));
}

void SimpleSyncCloudSaveManager::OnDestroy()
{
    BaseCloudSaveManager::OnDestroy();
    // `_syncObjects` is still unset if the manager is destroyed before its download succeeded.
    if (_syncObjects)
        for (const Engine::Ptr<SyncObject>& syncObject : *_syncObjects)
            syncObject->Dispose();
}

} // namespace Cogfront::Entities::CloudSave
