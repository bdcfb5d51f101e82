#pragma once

#include "backend/cloudsave/ADataContainerSyncObject.h"
#include "data/saving/dirty/IDataStorageDirty.h"

namespace Vesk::GameServices::CloudSave
{

/// A whole data storage as one cloud item under its SaveID; each of its writes marks it dirty.
class DataStorageSyncObject final : public ADataContainerSyncObject
{
public:
    DataStorageSyncObject(Engine::Ptr<Saving::Dirty::IDataStorageDirty> dataStorage, Engine::Ptr<CloudSaveSO> so);
    ~DataStorageSyncObject() override;

    std::string SaveId() const override;
    /// The save object's JSON, compact.
    std::string GetData() override;
    /// Reads the text with the checks a save file gets, first; only a text that reads replaces the local data,
    /// which is then saved. Anything else is logged and changes nothing.
    void LoadData(const std::string& serializedData) override;
    void RegisterOnChangedHandler() override;
    void Dispose() override;

private:
    void OnSaved() { SetIsDirty(true); }
    void Unsubscribe();

    Engine::Ptr<Saving::Dirty::IDataStorageDirty> _dataStorage;
    bool _subscribed = false;
};

} // namespace Vesk::GameServices::CloudSave
