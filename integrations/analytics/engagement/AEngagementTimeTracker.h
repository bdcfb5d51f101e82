#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/loader/ALoadableServiceManager.h"
#include "data/saving/dirty/IDirtyFlag.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "platform/tasks/Task.h"

namespace Vesk::Analytics::EngagementTracking
{

/// A save object that holds the tracker's values when their variables are not set.
class IEngagementTimeSO
{
public:
    virtual ~IEngagementTimeSO() = default;
    virtual int64_t RecordedTimeSeconds() = 0;
    virtual void SetRecordedTimeSeconds(int64_t seconds) = 0;
    virtual int64_t TrackingStartTimestamp() = 0;
    virtual void SetTrackingStartTimestamp(int64_t timestamp) = 0;
    /// When tracking first began; below 1 until then.
    virtual int64_t FirstTrackingTimestamp() = 0;
    virtual void SetFirstTrackingTimestamp(int64_t timestamp) = 0;
};

/// Adds up the seconds the game runs in the foreground: load and resume open an interval, pause commits it, and an
/// open interval is committed every AutoSaveIntervalSeconds of real time. The time since the last commit is lost
/// when the process ends without a pause.
class AEngagementTimeTracker : public Loader::ALoadableServiceManager<IEngagementTimeTracker>,
                               public IEngagementTimeTracker,
                               public Core::GlobalManager::IApplicationPauseHandler
{
public:
    using LongVariable = DataStructures::Variables::PersistentVariables::PersistentLongVariable;
    using DirtyFlag = Saving::Dirty::DirtyFlag;

    std::optional<int64_t> TotalUserEngagement() override;
    int64_t TrackingStartTimestamp() override;
    /// Whole days since tracking first began (the first interval ever, not the running one).
    int32_t GetCurrentRetentionDays() override;
    DirtyFlag SavingDirtyFlag() const override { return _savingDirtyFlag; }
    void SetSavingDirtyFlag(DirtyFlag flag) override { _savingDirtyFlag = flag; }
    /// Pausing commits the open interval and stops tracking; resuming starts it again.
    void OnApplicationPause(bool paused) override;

    bool IsInitialized() const { return _isInitialized; }
    /// The designer-set variables; a missing one is kept in Data instead.
    void SetEngagementTimeSecondsVariable(Engine::Ptr<LongVariable> variable);
    void SetTrackingStartTimestampVariable(Engine::Ptr<LongVariable> variable);
    void SetFirstTrackingTimestampVariable(Engine::Ptr<LongVariable> variable);
    /// The engaged seconds committed so far.
    int64_t RecordedSeconds();
    /// Seconds of real time between auto-save commits.
    virtual float AutoSaveIntervalSeconds() const { return 30.0f; }

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    virtual IEngagementTimeSO* Data() { return nullptr; }
    virtual Saving::Dirty::IDirtyFlag* RootSaveObject() { return nullptr; }
    virtual void PerformSave();
    /// The name the tracker's log messages begin with.
    virtual std::string_view LogTypeName() const { return "EngagementTimeTracker"; }

private:
    void StartTracking();
    void Commit(bool continueTracking);
    Engine::Task<> AutoSaveRoutine(uint64_t generation);
    void SetRecordedSeconds(int64_t seconds);
    void SetTrackingStart(int64_t timestamp);
    int64_t FirstTrackingStart();
    void SetFirstTrackingStart(int64_t timestamp);
    void LogBothMissing(std::string_view variableName);

    bool _isInitialized = false;
    Engine::Ptr<LongVariable> _engagementTimeSecondsVariable;
    Engine::Ptr<LongVariable> _trackingStartTimestampVariable;
    Engine::Ptr<LongVariable> _firstTrackingTimestampVariable;
    DirtyFlag _savingDirtyFlag = DirtyFlag::OnEndOfFrame;
    // Each start of the auto-save routine gets a new number; a routine whose number is no longer current ends.
    uint64_t _autoSaveGeneration = 0;
    bool _autoSaveRunning = false;
};

} // namespace Vesk::Analytics::EngagementTracking
