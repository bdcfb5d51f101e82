/*
 * Mirrors a whole data storage as one cloud item: GetData writes its JSON out, LoadData reads a
 * cloud text in, and the storage's saved event marks the item dirty. LoadData parses the text
 * before it touches the storage, then reads it over defaults and keeps a copy of the local JSON to
 * fall back on. The saved listener is bound to a plain this, so both Dispose and the destructor
 * unsubscribe.
 */
#include "backend/cloudsave/DataStorageSyncObject.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "data/saving/ADataStorage.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/ASaveObject.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "platform/object/TypeName.h"

namespace Vesk::GameServices::CloudSave
{

namespace
{

const std::string STORAGE_SYNC_LOG_HEADER = "[DataStorageSyncObject] ";

} // namespace

DataStorageSyncObject::DataStorageSyncObject(Engine::Ptr<Saving::Dirty::IDataStorageDirty> dataStorage,
                                             Engine::Ptr<CloudSaveSO> so)
    : ADataContainerSyncObject(std::move(so)), _dataStorage(std::move(dataStorage))
{
}

DataStorageSyncObject::~DataStorageSyncObject() { Unsubscribe(); }

std::string DataStorageSyncObject::SaveId() const { return _dataStorage ? _dataStorage->SaveID() : std::string(); }

std::string DataStorageSyncObject::GetData()
{
    const Engine::Ptr<Saving::ASaveObject> saveObject = _dataStorage ? _dataStorage->BaseSaveObject() : nullptr;
    if (!saveObject)
        return std::string();
    // A JSON storage writes its object with its own serializer and translations, as its save file holds it.
    if (const auto json = std::dynamic_pointer_cast<Saving::AJsonDataStorage>(_dataStorage))
        return json->ExternalSaveData(true, false);
    // Other storages can still be written out this way, but LoadData accepts only an
    // AJsonDataStorage.
    return Saving::JsonDataStorageUtils::Serialize(saveObject);
}

void DataStorageSyncObject::LoadData(const std::string& serializedData)
{
    const auto storage = std::dynamic_pointer_cast<Saving::ADataStorage>(_dataStorage);
    if (!storage)
    {
        VDEBUG_LOG_ERROR(fmt::format("Data storage is of invalid type {}",
                                     _dataStorage ? Engine::TypeName(typeid(*_dataStorage)) : std::string("null")));
        return;
    }
    // Read first: a cloud text that does not read must not leave defaults for the next save to write over the data.
    Engine::Json parsed;
    std::string error;
    if (!Engine::TryParseJson(serializedData, parsed, error, "cloud item '" + SaveId() + "'") || !parsed.is_object())
    {
        // A text such as [1,2] parses without an error but is no object; the first wording covers
        // that case.
        VDEBUG_LOG_ERROR(STORAGE_SYNC_LOG_HEADER +
                         (error.empty() ? "The cloud item '" + SaveId() + "' is no JSON object" : error) +
                         "; the local data is kept");
        return;
    }
    // Must come before the copy is taken below, or the fallback would hold the state of an
    // unloaded storage instead of the player's data.
    if (!storage->IsLoaded())
        storage->Load(true);
    const Engine::Ptr<Saving::ASaveObject> saveObject = storage->BaseSaveObject();
    const auto json = std::dynamic_pointer_cast<Saving::AJsonDataStorage>(storage);
    if (!saveObject || !json)
    {
        VDEBUG_LOG_ERROR(STORAGE_SYNC_LOG_HEADER + "The storage '" + SaveId() +
                         "' cannot read a cloud text; the local data is kept");
        return;
    }
    // Taken before WriteDefaults wipes the object; it is the only source for the restore at the
    // end.
    const std::string local = json->ExternalSaveData(true, false);
    // Defaults go in first so a field the cloud text leaves out cannot keep its local value. With
    // local {"a":1,"b":2} and cloud {"a":5}, b must not stay 2.
    saveObject->WriteDefaults();
    if (json->ExternalLoadData(serializedData, true, true))
    {
        storage->Save();
        return;
    }
    // The storage logged why; what was there comes back, unsaved.
    VDEBUG_LOG_ERROR(STORAGE_SYNC_LOG_HEADER + "The cloud item '" + SaveId() +
                     "' does not read; the local data is kept");
    // The failed read may have filled some fields already, so they are wiped again before the copy
    // is read back.
    saveObject->WriteDefaults();
    json->ExternalLoadData(local, true, true);
}

void DataStorageSyncObject::RegisterOnChangedHandler()
{
    if (!_dataStorage || _subscribed)
        return;
    _dataStorage->AddOnSaved(
        Saving::Dirty::IDataStorageDirty::SavedListener::Bind(this, &DataStorageSyncObject::OnSaved));
    _subscribed = true;
}

void DataStorageSyncObject::Dispose()
{
    // Only the metadata record is dropped here. The storage pointer stays, which Unsubscribe
    // needs, and SaveId and GetData keep working afterwards.
    ADataContainerSyncObject::Dispose();
    Unsubscribe();
}

void DataStorageSyncObject::Unsubscribe()
{
    if (!_dataStorage || !_subscribed)
        return;
    // Built from the same object and method as in RegisterOnChangedHandler, so that it names the
    // listener added there.
    _dataStorage->RemoveOnSaved(
        Saving::Dirty::IDataStorageDirty::SavedListener::Bind(this, &DataStorageSyncObject::OnSaved));
    _subscribed = false;
}

} // namespace Vesk::GameServices::CloudSave
