#pragma once

#include <optional>
#include <vector>

#include "backend/cloudsave/BaseCloudSaveManager.h"
#include "backend/common/GSResponse.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Authentication
{
class AuthenticationManager;
} // namespace Vesk::GameServices::Authentication

namespace Vesk::GameServices::CloudSave
{
class ADataContainerSyncObject;
class ASyncTrigger;
class CloudSaveConfig;
class CloudSaveSO;
} // namespace Vesk::GameServices::CloudSave

namespace Vesk::Saving::Dirty
{
class IDataStorageDirty;
} // namespace Vesk::Saving::Dirty

namespace Cogfront::Entities::CloudSave
{

/// The game's cloud save: downloads every cloud item once before the game runs (retried behind the error window),
/// merges each synchronised variable and server-synced storage with its cloud copy (the newer side wins; a local
/// change during the last upload wins over that upload's copy), and uploads what changed when a trigger fires, when
/// the force-save button is pressed and, all of it, when a platform account is linked.
class SimpleSyncCloudSaveManager : public Vesk::GameServices::CloudSave::BaseCloudSaveManager
{
public:
    using GSResponse = Vesk::GameServices::Common::GSResponse;
    using SyncObject = Vesk::GameServices::CloudSave::ADataContainerSyncObject;

    /// Display time of a failed download in the error window, in seconds.
    static constexpr float DOWNLOAD_ERROR_SECONDS = 3.0f;

    /// The config of the cloud-save global data, or null.
    Engine::Ptr<Vesk::GameServices::CloudSave::CloudSaveConfig> Config() const;
    /// The metadata record of the config's variable, or null.
    Engine::Ptr<Vesk::GameServices::CloudSave::CloudSaveSO> Metadata() const;

    /// Uploads the dirty objects (all with `forceAll`). An object is clean once its payload is built; a failed
    /// upload (logged) or an error on the way makes the whole batch dirty again.
    Engine::Task<GSResponse> SyncDataWithServer(bool forceAll);
    /// No sync object is dirty (also before they exist).
    bool IsAllSaved() const;
    /// Clears the metadata record.
    void InvalidateData() override;

protected:
    /// Downloads, merges, listens to account links, binds the triggers once the game is loaded.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the authentication service.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    Engine::Task<> LoadDataFromServer();
    void InitializeDataContainers();
    void InitializeSyncTriggers();
    void TryToUpdateDataFromServer(const Engine::Ptr<SyncObject>& syncObject);
    void OnDataStorageAdded(Vesk::Saving::Dirty::IDataStorageDirty* storage);
    void OnDataStorageRemoved(Vesk::Saving::Dirty::IDataStorageDirty* storage);
    static Engine::Task<> AddPendingStorages(Engine::Ptr<SimpleSyncCloudSaveManager> self);
    void OnSyncTriggered(Engine::Ptr<Vesk::GameServices::CloudSave::ASyncTrigger> trigger);
    void OnAuthenticationRegistered(Engine::Ptr<Vesk::GameServices::Authentication::AuthenticationManager> manager);
    void OnPlatformAccountLinked();
    void StartSync(bool forceAll);

    bool _syncTriggersInitialized = false;
    bool _sucesfullyDownloadedServerData = false;
    bool _isUploadingData = false;
    ItemMap _unconsumedServerData;
    std::optional<std::vector<Engine::Ptr<SyncObject>>> _syncObjects;
    // Storages added while still being constructed, taken up at the next frame.
    std::vector<Vesk::Saving::Dirty::IDataStorageDirty*> _pendingStorages;
    Engine::Weak<Vesk::GameServices::Authentication::AuthenticationManager> _authManager;
};

} // namespace Cogfront::Entities::CloudSave
