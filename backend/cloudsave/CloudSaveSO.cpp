/*
 * Keeps two maps by save id, one with the time of the last local change and one with the window of
 * the last upload, and describes both for JSON. A setter creates its map on first use, overwrites
 * the earlier entry of the id and marks the record dirty. A getter treats a missing map and a
 * missing id alike.
 */
#include "backend/cloudsave/CloudSaveSO.h"

#include "data/serialization/JsonDescription.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::GameServices::CloudSave
{

bool CloudSaveSO::SyncData::IsDuringThisSync(Engine::DateTime time) const
{
    // Both ends are excluded: in a window from 10:00:00 to 10:00:05, 10:00:03 is inside and
    // 10:00:05 is not. The argument is compared as it comes, so it must already be UTC.
    return _syncTriggered.UTC() < time && time < _syncCompleted.UTC();
}

void CloudSaveSO::SyncData::DescribeJson(Serialization::JsonDescription<SyncData>& json)
{
    json.Member("SyncTriggered", &SyncData::_syncTriggered);
    json.Member("SyncCompleted", &SyncData::_syncCompleted);
}

void CloudSaveSO::TrySetLocalSaveTimestamp(const std::string& saveId)
{
    if (!_localSavesChanged)
        _localSavesChanged.emplace();
    (*_localSavesChanged)[saveId] = DataStructures::UDateTime(Vesk::Timer::TimerUtils::UtcNow());
    SetDirty(DirtyFlag::WithinOneSecond);
}

bool CloudSaveSO::TryGetLocalSaveTimestamp(const std::string& saveId, Engine::DateTime& timestamp) const
{
    // Reset before the lookups, so a caller's old value cannot survive a false return.
    timestamp = Engine::DateTime::MinValue();
    if (!_localSavesChanged)
        return false;
    const auto found = _localSavesChanged->find(saveId);
    if (found == _localSavesChanged->end())
        return false;
    timestamp = found->second.Value();
    return true;
}

void CloudSaveSO::TrySetCloudSaveTriggeredTimestamp(const std::string& saveId, DataStructures::UDateTime syncTriggered,
                                                    DataStructures::UDateTime syncCompleted)
{
    if (!_cloudSaveTriggered)
        _cloudSaveTriggered.emplace();
    (*_cloudSaveTriggered)[saveId] = Engine::MakeObject<SyncData>(syncTriggered, syncCompleted);
    SetDirty(DirtyFlag::WithinOneSecond);
}

bool CloudSaveSO::TryGetCloudSaveTriggeredTimestamp(const std::string& saveId, Engine::Ptr<SyncData>& syncData) const
{
    syncData = nullptr;
    if (!_cloudSaveTriggered)
        return false;
    const auto found = _cloudSaveTriggered->find(saveId);
    // A null pointer stored under the id counts as no entry, so true comes with an object the
    // caller can use.
    if (found == _cloudSaveTriggered->end() || !found->second)
        return false;
    syncData = found->second;
    return true;
}

void CloudSaveSO::ClearData()
{
    if (_localSavesChanged)
        _localSavesChanged->clear();
    if (_cloudSaveTriggered)
        _cloudSaveTriggered->clear();
    // Marked dirty even when neither map existed.
    SetDirty(DirtyFlag::Immediate);
}

void CloudSaveSO::DescribeJson(Serialization::JsonDescription<CloudSaveSO>& json)
{
    json.Base<APersistentVariableSaveObjectDirty>();
    // Replace: a read record must not keep entries of the defaults.
    json.Member("_localSavesChanged", &CloudSaveSO::_localSavesChanged).Replace();
    json.Member("_cloudSaveTriggered", &CloudSaveSO::_cloudSaveTriggered).Replace();
}

} // namespace Vesk::GameServices::CloudSave
