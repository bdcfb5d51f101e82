#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

namespace Vesk::GameServices::CloudSave
{

/// The cloud-save metadata kept on the device: when each piece of local data last changed, and the time window of
/// the last upload that held it. Both maps stay null until their first entry.
class CloudSaveSO : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    /// When an upload was started and when the backend confirmed it.
    class SyncData : public Engine::Object
    {
    public:
        SyncData() = default;
        SyncData(DataStructures::UDateTime syncTriggered, DataStructures::UDateTime syncCompleted)
            : _syncTriggered(syncTriggered), _syncCompleted(syncCompleted)
        {
        }

        const DataStructures::UDateTime& SyncTriggered() const { return _syncTriggered; }
        const DataStructures::UDateTime& SyncCompleted() const { return _syncCompleted; }
        /// Strictly between the two (as UTC).
        bool IsDuringThisSync(Engine::DateTime time) const;

        static void DescribeJson(Serialization::JsonDescription<SyncData>& json);

    private:
        DataStructures::UDateTime _syncTriggered;
        DataStructures::UDateTime _syncCompleted;
    };

    using LocalSaves = std::map<std::string, DataStructures::UDateTime>;
    using CloudSaves = std::map<std::string, Engine::Ptr<SyncData>>;

    const std::optional<LocalSaves>& LocalSavesChanged() const { return _localSavesChanged; }
    const std::optional<CloudSaves>& CloudSaveTriggered() const { return _cloudSaveTriggered; }

    /// Stamps the save id with the current UTC time; saved within a second.
    void TrySetLocalSaveTimestamp(const std::string& saveId);
    /// The stamp of the save id; false and the minimum date-time without one.
    bool TryGetLocalSaveTimestamp(const std::string& saveId, Engine::DateTime& timestamp) const;
    /// Records the upload window of the save id; saved within a second.
    void TrySetCloudSaveTriggeredTimestamp(const std::string& saveId, DataStructures::UDateTime syncTriggered,
                                           DataStructures::UDateTime syncCompleted);
    /// The upload window of the save id; false and null without one.
    bool TryGetCloudSaveTriggeredTimestamp(const std::string& saveId, Engine::Ptr<SyncData>& syncData) const;
    /// Empties the maps that exist (null ones stay null); saved at once.
    void ClearData();

    /// Saved as "_localSavesChanged" and "_cloudSaveTriggered".
    static void DescribeJson(Serialization::JsonDescription<CloudSaveSO>& json);

private:
    std::optional<LocalSaves> _localSavesChanged;
    std::optional<CloudSaves> _cloudSaveTriggered;
};

/// The persistent variable of the cloud-save metadata; a fresh save holds an empty record.
class CloudSaveVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<CloudSaveSO>
{
protected:
    Engine::Ptr<CloudSaveSO> GetDefaultValue() override { return Engine::MakeObject<CloudSaveSO>(); }
};

} // namespace Vesk::GameServices::CloudSave
