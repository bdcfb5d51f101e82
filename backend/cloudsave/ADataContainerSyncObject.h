#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/cloudsave/CloudSaveSO.h"
#include "data/time/UDateTime.h"
#include "platform/json/Json.h"
#include "platform/object/Object.h"

namespace Vesk::GameServices::CloudSave
{

/// Binds one piece of local persistent data to one cloud item: its key, its text, a load from the cloud's text and
/// a dirty flag that stamps the metadata record with the time of each local change.
class ADataContainerSyncObject : public Engine::Object
{
public:
    explicit ADataContainerSyncObject(Engine::Ptr<CloudSaveSO> so) : _cloudSaveSO(std::move(so)) {}

    /// The cloud key.
    virtual std::string SaveId() const = 0;
    /// The local data as text.
    virtual std::string GetData() = 0;
    /// Replaces the local data with the cloud's text; a text that does not read leaves the local data as it is.
    virtual void LoadData(const std::string& serializedData) = 0;
    /// Starts watching the local data.
    virtual void RegisterOnChangedHandler() = 0;
    /// Forgets the metadata record; subclasses also stop watching.
    virtual void Dispose() { _cloudSaveSO = nullptr; }

    bool IsDirty() const { return _isDirty; }
    /// True stamps the metadata record's local time of SaveId (every time); false records nothing.
    void SetIsDirty(bool value);
    const Engine::Ptr<CloudSaveSO>& CloudSaveSORecord() const { return _cloudSaveSO; }
    const DataStructures::UDateTime& LastSyncTime() const { return _lastSyncTime; }
    void SetLastSyncTime(DataStructures::UDateTime value) { _lastSyncTime = value; }

    /// The value a text is uploaded as: the parsed object when it is a JSON object, else the text as a string.
    static Engine::Json UploadValue(const std::string& text);
    /// One upload of these objects: SaveId to UploadValue(GetData()).
    static std::map<std::string, Engine::Json>
    CreateUploadPayload(const std::vector<Engine::Ptr<ADataContainerSyncObject>>& syncObjects);

private:
    bool _isDirty = false;
    Engine::Ptr<CloudSaveSO> _cloudSaveSO;
    DataStructures::UDateTime _lastSyncTime;
};

} // namespace Vesk::GameServices::CloudSave
