/*
 * Links definition assets to container storages, so that definitions with the same file path share
 * one storage. ContainerStorage looks in the object's cached pointer, then in a static table, and
 * creates a storage if neither has a live one; FindStorage looks in the same places but never
 * creates. OnEnable may create the storage early, OnDisable may dispose it, and PlayModeEnded
 * drops just the cached pointer. The table and the password are used without a lock, so calls must
 * not overlap across threads.
 */
#include "data/saving/datacontainers/DataContainerDefinition.h"

#include <exception>
#include <unordered_map>
#include <utility>

#include "data/encryption/SaveSettings.h"
#include "data/saving/datacontainers/DataContainerStorage.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving::DataContainers
{
namespace
{

using StorageTable = std::unordered_map<std::string, Engine::Ptr<DataContainerStorage>>;

// Built on first use, so it is ready however early a definition is enabled.
StorageTable& CachedContainerStorages()
{
    static StorageTable table;
    return table;
}

// Handed to a storage when it is constructed, so a changed password reaches only storages created
// afterwards.
std::string& Password()
{
    static std::string password(SaveSettings::DATA_CONTAINER_PASSWORD);
    return password;
}

// Reads into an integer first, so that a number outside the enum is never cast. With a last value
// of 1, reading 2 is reported and the mode keeps its earlier value.
template <class E>
bool ReadMode(Engine::AssetLoadContext& context, const Engine::Json& fields, std::string_view key, int32_t last,
              E& mode)
{
    int32_t value = static_cast<int32_t>(mode);
    if (!context.Read(fields, key, value))
        return false;
    if (value < 0 || value > last)
    {
        context.Error(key, "must be between 0 and " + std::to_string(last) + ", but is " + std::to_string(value));
        return false;
    }
    mode = static_cast<E>(value);
    return true;
}

} // namespace

Engine::Ptr<DataContainerStorage> DataContainerDefinition::ContainerStorage()
{
    // A disposed storage counts as absent, here and in the table, so the next request makes a
    // fresh one.
    if (_dataContainerStorage && !_dataContainerStorage->IsDisposed())
        return _dataContainerStorage;
    StorageTable& table = CachedContainerStorages();
    if (const auto found = table.find(m_UniqueFilePath); found != table.end() && !found->second->IsDisposed())
    {
        _dataContainerStorage = found->second;
        // One kept in the table across a soft reboot is taken up by the new saving manager.
        _dataContainerStorage->RejoinSavingManager();
        return _dataContainerStorage;
    }
    // The load mode is looked at only on creation: a definition that finds a storage already in
    // the table takes it as its creator set it up.
    _dataContainerStorage = Engine::MakeObject<DataContainerStorage>(
        m_UniqueFilePath, Password(), m_LoadMode == DataContainerDefinitionLoadMode::OnEnable, false, "dat");
    // A disposed storage may still sit under this path; a plain insert would keep it and drop the
    // new one.
    table.insert_or_assign(m_UniqueFilePath, _dataContainerStorage);
    return _dataContainerStorage;
}

// Leaves the cached pointer and the table untouched, so a removal can ask for the storage without
// bringing one into being.
Engine::Ptr<DataContainerStorage> DataContainerDefinition::FindStorage() const
{
    if (_dataContainerStorage && !_dataContainerStorage->IsDisposed())
        return _dataContainerStorage;
    const StorageTable& table = CachedContainerStorages();
    const auto found = table.find(m_UniqueFilePath);
    return found != table.end() && !found->second->IsDisposed() ? found->second : nullptr;
}

bool DataContainerDefinition::AddPersistentDataContainer(const Engine::Ptr<IPersistentDataContainer>& container)
{
    const Engine::Ptr<DataContainerStorage> storage = ContainerStorage();
    storage->AddPersistentDataContainer(container);
    return storage != nullptr;
}

bool DataContainerDefinition::RemovePersistentDataContainer(IPersistentDataContainer& container)
{
    // The cached reference may have been dropped (end of play mode) while the storage lives on in the table.
    const Engine::Ptr<DataContainerStorage> storage = FindStorage();
    return storage && storage->RemovePersistentDataContainer(container);
}

void DataContainerDefinition::RequestSavedData() { ContainerStorage()->RequestSavedData(); }

const std::string& DataContainerDefinition::DataContainerPassword() { return Password(); }

void DataContainerDefinition::SetDataContainerPassword(std::string password) { Password() = std::move(password); }

void DataContainerDefinition::DisposeContainerStorages()
{
    // The table is emptied before anything is disposed, so a lookup made during a Dispose cannot
    // alter the map this loop walks.
    StorageTable storages = std::move(CachedContainerStorages());
    // A moved-from map is valid but its contents are unspecified; clearing makes it surely empty.
    CachedContainerStorages().clear();
    std::exception_ptr firstFailure;
    for (auto& [path, storage] : storages)
    {
        try
        {
            if (!storage->IsDisposed())
                storage->Dispose();
        }
        catch (...)
        {
            // One failing storage does not keep the others from being disposed. The first
            // exception is rethrown after the loop and later ones are dropped.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void DataContainerDefinition::OnEnable()
{
    _isEnabled = true;
    // In the other mode the storage is created on first use.
    if (m_LoadMode == DataContainerDefinitionLoadMode::OnEnable)
        ContainerStorage();
    EnhancedScriptableObject::OnEnable();
}

void DataContainerDefinition::OnDisable()
{
    _isEnabled = false;
    if (m_UnloadMode == DataContainerDefinitionUnloadMode::WhenNotReferenced)
    {
        StorageTable& table = CachedContainerStorages();
        Engine::Ptr<DataContainerStorage> storage;
        if (const auto found = table.find(m_UniqueFilePath); found != table.end())
        {
            // Taken out of the table before Dispose runs, so a lookup during disposal cannot find
            // it.
            storage = std::move(found->second);
            table.erase(found);
        }
        if (storage && !storage->IsDisposed())
            storage->Dispose();
    }
    // Done in each unload mode. If the storage stayed in the table, the next request finds it
    // there again.
    _dataContainerStorage.reset();
    EnhancedScriptableObject::OnDisable();
}

void DataContainerDefinition::PlayModeEnded()
{
    // The table keeps the storage, so the next ContainerStorage call goes through the table and
    // makes it rejoin the saving manager.
    _dataContainerStorage.reset();
    EnhancedScriptableObject::PlayModeEnded();
}

void DataContainerDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    if (context.Read(fields, "_UniqueFilePath", m_UniqueFilePath))
    {
        try
        {
            if (m_UniqueFilePath.empty())
                throw Engine::ArgumentException("The path is empty", "uniqueSaveID");
            // Called only for its path check, with the result discarded. The empty path throws the
            // same exception type above, so both cases end in one error report.
            static_cast<void>(ADataStorage::GetFilePath(m_UniqueFilePath));
        }
        catch (const Engine::ArgumentException& error)
        {
            context.Error("_UniqueFilePath", "must name a file inside the save folder, but is '" + m_UniqueFilePath +
                                                 "': " + error.what());
        }
    }
    else
        context.Error("_UniqueFilePath", "must name the container's file, but is missing");
    // The limits are the highest accepted mode numbers and must be raised when an enum gains a
    // value.
    ReadMode(context, fields, "_LoadMode", 1, m_LoadMode);
    ReadMode(context, fields, "_UnloadMode", 2, m_UnloadMode);
}

} // namespace Vesk::Saving::DataContainers
