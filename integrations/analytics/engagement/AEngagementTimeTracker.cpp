/*
 * Measures engagement as differences between timestamps, not by counting frames. A stored start of
 * 1 or more means an interval is open; Commit adds the time since that start to the recorded
 * seconds and then moves or closes the start. Load and resume go through StartTracking, pause
 * through Commit(false), and a background routine calls Commit(true) in between. The values are
 * reached through accessors that use the variable if it is set, then Data, and otherwise read 0 or
 * log an error on writing.
 */
#include "integrations/analytics/engagement/AEngagementTimeTracker.h"

#include <string>

#include "core/logging/Debug.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Analytics::EngagementTracking
{

// The three variables belong in place before loading, since LoadRoutine may already write the
// start timestamps through them.
void AEngagementTimeTracker::SetEngagementTimeSecondsVariable(Engine::Ptr<LongVariable> variable)
{
    _engagementTimeSecondsVariable = std::move(variable);
}

void AEngagementTimeTracker::SetTrackingStartTimestampVariable(Engine::Ptr<LongVariable> variable)
{
    _trackingStartTimestampVariable = std::move(variable);
}

void AEngagementTimeTracker::SetFirstTrackingTimestampVariable(Engine::Ptr<LongVariable> variable)
{
    _firstTrackingTimestampVariable = std::move(variable);
}

Engine::Task<> AEngagementTimeTracker::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // Set even for an ineligible user. Eligibility is asked again at each pause or resume, so a
    // user who becomes eligible later is tracked from the next resume.
    _isInitialized = true;
    if (IsUserEligibleForTracking())
        StartTracking();
    co_return;
}

void AEngagementTimeTracker::OnApplicationPause(bool paused)
{
    if (!_isInitialized || !IsUserEligibleForTracking())
        return;
    if (paused)
        Commit(false);
    else
        StartTracking();
}

std::optional<int64_t> AEngagementTimeTracker::TotalUserEngagement()
{
    // None means not tracked, which callers can tell apart from 0 engaged seconds.
    if (!_isInitialized || !IsUserEligibleForTracking())
        return std::nullopt;
    int64_t total = RecordedSeconds();
    const int64_t start = TrackingStartTimestamp();
    // Adds the running interval without committing it: 60 recorded seconds and a start 15 s ago
    // give 75.
    if (start >= 1)
        total += GetCurrentTimestamp() - start;
    return total;
}

int32_t AEngagementTimeTracker::GetCurrentRetentionDays()
{
    // Counted from the first interval ever: the running interval's start moves at every commit.
    const int64_t first = FirstTrackingStart();
    if (first < 1)
        return 0;
    constexpr int64_t secondsPerDay = 86400;
    const int64_t elapsed = GetCurrentTimestamp() - first;
    // Integer division drops the part day: 86399 s give 0 days, 86400 s give 1.
    return static_cast<int32_t>(elapsed / secondsPerDay);
}

void AEngagementTimeTracker::StartTracking()
{
    const int64_t now = GetCurrentTimestamp();
    // Overwrites a start left by a run that ended without a pause instead of adding it, so the
    // time the game was closed is not counted.
    SetTrackingStart(now);
    // Saves made before the first-tracking time was kept get it at their next load.
    if (FirstTrackingStart() < 1)
        SetFirstTrackingStart(now);
    PerformSave();
    // Starting again without a pause in between keeps the running routine, so there are never two
    // of them committing.
    if (_autoSaveRunning)
        return;
    _autoSaveRunning = true;
    AutoSaveRoutine(++_autoSaveGeneration).Forget();
}

void AEngagementTimeTracker::Commit(bool continueTracking)
{
    const int64_t now = GetCurrentTimestamp();
    // Example: 30 recorded, start 1000, now 1030 gives 60 recorded and, if tracking continues, a
    // new start of 1030. If the clock stood still or went back nothing is added, so a commit never
    // lowers the total, but the start still moves.
    const int64_t start = TrackingStartTimestamp();
    // No open interval (a second pause): nothing to add.
    if (start >= 1 && now - start > 0)
        SetRecordedSeconds(RecordedSeconds() + (now - start));
    SetTrackingStart(continueTracking ? now : -1);
    PerformSave();
    if (!continueTracking)
    {
        // The sleeping routine can't be woken, so the new number makes it end when its delay is
        // over. With a pause and resume inside one delay, routine 1 wakes to find the number at 3
        // and ends, while routine 3 carries on.
        _autoSaveRunning = false;
        ++_autoSaveGeneration;
    }
}

Engine::Task<> AEngagementTimeTracker::AutoSaveRoutine(uint64_t generation)
{
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    while (true)
    {
        co_await Engine::Tasks::Delay(AutoSaveIntervalSeconds(), true);
        // The weak pointer has to be tested first: the generation is a member, and the tracker may
        // have been destroyed during the delay.
        if (weak.expired() || generation != _autoSaveGeneration)
            co_return;
        if (TrackingStartTimestamp() > 0)
            Commit(true);
    }
}

void AEngagementTimeTracker::PerformSave()
{
    if (_engagementTimeSecondsVariable && _engagementTimeSecondsVariable->IsValueValid())
        _engagementTimeSecondsVariable->SetDirty(_savingDirtyFlag);
    if (_trackingStartTimestampVariable)
        _trackingStartTimestampVariable->SetDirty(_savingDirtyFlag);
    if (_firstTrackingTimestampVariable && _firstTrackingTimestampVariable->IsValueValid())
        _firstTrackingTimestampVariable->SetDirty(_savingDirtyFlag);
    // A value without a variable lives in Data, so the root save object has to be marked as well.
    if (!_engagementTimeSecondsVariable || !_trackingStartTimestampVariable || !_firstTrackingTimestampVariable)
        if (auto* root = RootSaveObject())
            root->SetDirty(_savingDirtyFlag);
}

int64_t AEngagementTimeTracker::RecordedSeconds()
{
    // Getter and setter of each value choose the storage in the same order; if one differed,
    // written values would not be read back.
    if (_engagementTimeSecondsVariable)
        return _engagementTimeSecondsVariable->GetValue();
    if (auto* data = Data())
        return data->RecordedTimeSeconds();
    return 0;
}

int64_t AEngagementTimeTracker::TrackingStartTimestamp()
{
    if (_trackingStartTimestampVariable)
        return _trackingStartTimestampVariable->GetValue();
    if (auto* data = Data())
        return data->TrackingStartTimestamp();
    // 0 is below 1, so it reads as no open interval.
    return 0;
}

int64_t AEngagementTimeTracker::FirstTrackingStart()
{
    if (_firstTrackingTimestampVariable)
        return _firstTrackingTimestampVariable->GetValue();
    if (auto* data = Data())
        return data->FirstTrackingTimestamp();
    return 0;
}

void AEngagementTimeTracker::SetRecordedSeconds(int64_t seconds)
{
    if (_engagementTimeSecondsVariable)
        _engagementTimeSecondsVariable->SetValue(seconds);
    else if (auto* data = Data())
        data->SetRecordedTimeSeconds(seconds);
    else
        LogBothMissing("_EngagementTimeSecondsVariable");
}

void AEngagementTimeTracker::SetTrackingStart(int64_t timestamp)
{
    if (_trackingStartTimestampVariable)
        _trackingStartTimestampVariable->SetValue(timestamp);
    else if (auto* data = Data())
        data->SetTrackingStartTimestamp(timestamp);
    else
        LogBothMissing("_TrackingStartTimestampVariable");
}

void AEngagementTimeTracker::SetFirstTrackingStart(int64_t timestamp)
{
    if (_firstTrackingTimestampVariable)
        _firstTrackingTimestampVariable->SetValue(timestamp);
    else if (auto* data = Data())
        data->SetFirstTrackingTimestamp(timestamp);
    else
        LogBothMissing("_FirstTrackingTimestampVariable");
}

void AEngagementTimeTracker::LogBothMissing(std::string_view variableName)
{
    VDEBUG_LOG_ERROR("[" + std::string(LogTypeName()) + "] " + std::string(variableName) + " and Data are both null!");
}

} // namespace Vesk::Analytics::EngagementTracking
