#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/saving/datacontainers/DataContainerStorageSO.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/saving/datacontainers/PersistentDataCouple.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"

namespace Vesk::Saving::DataContainers
{

/// The storage of one data container: one save file whose items many persistent variables share. Variables register
/// with it, are bound to the item of their save identifier when it loads, and hand it their text when it saves. It
/// never interprets a text, and it keeps the items of variables that are not loaded.
///
/// Nothing is ever written from a storage that has not read its file: every save, and every text handed out, loads
/// the file first, so the items of variables not loaded in this run are never replaced by an empty list.
/// Registration, loading, saving and disposal run on the main thread; a background load binds the items on the main
/// thread afterwards.
class DataContainerStorage : public Dirty::JsonDataStorageDirty<DataContainerStorageSO>
{
    using Base = Dirty::JsonDataStorageDirty<DataContainerStorageSO>;

public:
    /// The forms of the base storage. Each creates the base without loading, then loads itself with autoLoad (so
    /// the load runs this class's steps).
    DataContainerStorage(std::string uniqueSaveID, std::string_view kluc, bool autoLoad = true, bool serverSync = false,
                         std::string extension = "dat");
    DataContainerStorage(std::string uniqueSaveID, std::string_view kluc,
                         std::shared_ptr<ScriptableObjectDictionary> customDictionary, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat");
    DataContainerStorage(std::string uniqueSaveID, std::string_view kluc,
                         Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat");
    DataContainerStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, bool autoLoad = true, bool serverSync = false,
                         std::string extension = "dat");
    DataContainerStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, std::shared_ptr<ScriptableObjectDictionary> customDictionary,
                         bool autoLoad = true, bool serverSync = false, std::string extension = "dat");
    DataContainerStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                         std::string_view kluc, Engine::Ptr<Serialization::JsonSerializer> jsonSerializer,
                         bool autoLoad = true, bool serverSync = false, std::string extension = "dat");

    using ADataStorage::Dispose;
    using ADataStorage::IsDisposed;
    using ADataStorage::WaitForBackgroundOperation;

    /// Registers a container and binds it to its item (none before the file is read). ArgumentException for an
    /// empty save identifier. A second registration of the same container (a warning) or of another container with
    /// the same identifier (an error) adds nothing; false then. Containers that are gone are logged and dropped.
    bool AddPersistentDataContainer(const Engine::Ptr<IPersistentDataContainer>& container);
    /// Writes the container's pending text into its item and unregisters it; false (a warning) when it is not
    /// registered. ArgumentException for an empty save identifier.
    bool RemovePersistentDataContainer(IPersistentDataContainer& container);
    /// Reads the file unless it has been read.
    void RequestSavedData();

    /// Reads the file first when it has not been read, takes the text of every dirty container into its item, then
    /// writes the file; false when disposed. A container whose text cannot be produced is logged and stays dirty.
    bool Save() override;
    /// Takes the pending texts on the calling thread (after a background load, as Save waits for it), then writes
    /// in the background; false when that load does not end in time.
    bool SaveAsync(SaveCompletion callback = {}) override;
    /// The items' text after taking the pending texts (reading the file first when it has not been read, waiting
    /// for a background load as a save does).
    std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) override;
    /// Starts a new, empty item list; the registered containers lose their items.
    void WriteDefaults() override;

    /// The registered containers, in registration order.
    const std::vector<PersistentDataCouple>& PersistentDataCouples() const { return _persistentDataCouples; }

protected:
    /// Rebuilds the item map and binds every registered container to its item (on the main thread).
    void OnLoaded() override;
    /// Writes every registered container's pending text, writes what is pending, then disposes the base.
    void Dispose(bool disposing) override;
    /// Reads the text; an item identifier that appears more than once is logged, and its later text is used.
    void DeserializeObject(std::string_view data, DataContainerStorageSO& target,
                           const Serialization::JsonSerializer& serializer) override;

private:
    void FinishCreation(bool autoLoad);
    IPersistentDataContainer::DirtyChangeEventDelegate DirtyHandler();
    void OnContainerDirtyChange(IPersistentDataContainer* container, Dirty::DirtyFlag previous);
    void BindLoadedItems();
    void LoadBeforeSaving();
    void SaveEntries();
    // Takes the container's text into its item when it is dirty; with logDead, a gone container is logged.
    void SaveEntry(const PersistentDataCouple& couple, bool logDead);
    Engine::Ptr<DataContainerStorageItemSO> ItemFor(const std::string& itemID);
    Engine::Ptr<DataContainerStorageItemSO> FindItem(const std::string& itemID);
    void LogDeadContainer(std::string_view operation, const PersistentDataCouple& couple) const;
    void RebuildItemDictionary();
    // Whether the item map was built from the item list as it is.
    bool IsItemMapCurrent() const;
    void ForgetItemMap();

    std::vector<PersistentDataCouple> _persistentDataCouples;
    std::optional<std::unordered_map<std::string, Engine::Ptr<DataContainerStorageItemSO>>> _itemDictionary;
    // How often the item list was replaced (also by a background load), and the count the map was built from.
    std::atomic<uint64_t> _listGeneration{0};
    uint64_t _dictionaryGeneration = 0;
    // Counts the item maps made (and dropped): a couple's item bound from the map at this count is the map's item.
    uint64_t _itemMapVersion = 0;
};

} // namespace Vesk::Saving::DataContainers
