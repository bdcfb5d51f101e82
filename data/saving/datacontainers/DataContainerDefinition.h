#pragma once

#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/saving/datacontainers/DataContainerDefinitionLoadMode.h"
#include "data/saving/datacontainers/DataContainerDefinitionUnloadMode.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::DataContainers
{

class DataContainerStorage;

/// The authored asset of one data container: the file many persistent variables share, and when it is read and
/// let go. At run time it owns one storage, kept in a process-wide table under the unique file path, so definitions
/// of the same path share one storage and one file, and a soft reboot does not read the file again. Main thread only.
class DataContainerDefinition : public Core::Data::EnhancedScriptableObject
{
public:
    /// The save identifier of the storage: the file name without extension, relative to the save folder.
    const std::string& UniqueFilePath() const { return m_UniqueFilePath; }
    /// Sets it, for definitions made in code (before the storage is first used).
    void SetUniqueFilePath(std::string uniqueFilePath) { m_UniqueFilePath = std::move(uniqueFilePath); }
    /// When the file is read.
    DataContainerDefinitionLoadMode LoadMode() const { return m_LoadMode; }
    void SetLoadMode(DataContainerDefinitionLoadMode loadMode) { m_LoadMode = loadMode; }
    /// What disabling the definition does to its storage.
    DataContainerDefinitionUnloadMode UnloadMode() const { return m_UnloadMode; }
    void SetUnloadMode(DataContainerDefinitionUnloadMode unloadMode) { m_UnloadMode = unloadMode; }
    /// True between the asset's enable and disable.
    bool IsEnabled() const { return _isEnabled; }

    /// The storage, created (and, with `OnEnable`, read) on first use. A storage of the table that has been disposed
    /// (at quit) is replaced by a new one, and one that a soft reboot took from the saving manager is handed back to
    /// it, its pending changes written.
    Engine::Ptr<DataContainerStorage> ContainerStorage();
    /// Registers a container with the storage (created when needed); true once a storage exists, also when the
    /// storage refused the container.
    bool AddPersistentDataContainer(const Engine::Ptr<IPersistentDataContainer>& container);
    /// Unregisters a container, writing its pending text into its item; false when no storage exists.
    bool RemovePersistentDataContainer(IPersistentDataContainer& container);
    /// Reads the file unless it has been read (creating the storage when needed).
    void RequestSavedData();

    /// The password of the data containers' files; a setting of the save system, never logged. Files written with
    /// another password cannot be read.
    static const std::string& DataContainerPassword();
    /// Sets the password for storages created from now on.
    static void SetDataContainerPassword(std::string password);
    /// Disposes every storage of the process-wide table (writing what is pending) and empties it: the end of a run.
    static void DisposeContainerStorages();

    /// The engine enabled the asset: with `OnEnable` the storage is created and read first.
    void OnEnable() override;
    /// The engine disabled the asset: with `WhenNotReferenced` the storage leaves the table and is disposed.
    void OnDisable() override;
    /// Reads "_UniqueFilePath", "_LoadMode" and "_UnloadMode"; a path that is empty or leaves the save folder is an
    /// error.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Drops the cached storage: the next use finds it in the table.
    void PlayModeEnded() override;

private:
    Engine::Ptr<DataContainerStorage> FindStorage() const;

    std::string m_UniqueFilePath;
    DataContainerDefinitionLoadMode m_LoadMode = DataContainerDefinitionLoadMode::OnDemand;
    DataContainerDefinitionUnloadMode m_UnloadMode = DataContainerDefinitionUnloadMode::WhenNotReferenced;
    bool _isEnabled = false;
    Engine::Ptr<DataContainerStorage> _dataContainerStorage;
};

} // namespace Vesk::Saving::DataContainers
