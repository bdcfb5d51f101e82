/*
 * Stamps local changes in the metadata record and turns a set of sync objects into the key-to-JSON
 * map of one upload.
 */
#include "backend/cloudsave/ADataContainerSyncObject.h"

namespace Vesk::GameServices::CloudSave
{

void ADataContainerSyncObject::SetIsDirty(bool value)
{
    _isDirty = value;
    // After Dispose the record is null, so a late change still sets the flag but stamps no time.
    if (value && _cloudSaveSO)
        _cloudSaveSO->TrySetLocalSaveTimestamp(SaveId());
}

Engine::Json ADataContainerSyncObject::UploadValue(const std::string& text)
{
    Engine::Json parsed;
    std::string error;
    // The text {"a":1} goes up as an object; [1] parses too but is no object, so it goes up as a
    // string.
    if (Engine::TryParseJson(text, parsed, error) && parsed.is_object())
        return parsed;
    return Engine::Json(text);
}

std::map<std::string, Engine::Json>
ADataContainerSyncObject::CreateUploadPayload(const std::vector<Engine::Ptr<ADataContainerSyncObject>>& syncObjects)
{
    std::map<std::string, Engine::Json> payload;
    for (const auto& syncObject : syncObjects)
        if (syncObject)
            payload[syncObject->SaveId()] = UploadValue(syncObject->GetData());
    return payload;
}

} // namespace Vesk::GameServices::CloudSave
