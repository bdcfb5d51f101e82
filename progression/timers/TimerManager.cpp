/*
 * Keeps named timers in three saved lists, running, paused and expired, with an ID in at most one
 * of them. A running record counts by its end time and a paused one by the time left, so nothing
 * has to be counted down per frame. Operations find a record, change or move it between lists,
 * save, and announce the new state last. Expiry is noticed only by RefreshTimers, which runs on
 * load, every few frames from OnUpdate, and on demand. LoadRoutine must have opened the storage
 * first: until then operations log an error and queries find no timer.
 */
#include "progression/timers/TimerManager.h"

#include <algorithm>
#include <unordered_set>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/serialization/JsonDescription.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Timer
{
namespace
{

using Engine::DateTime;
using Engine::TimeSpan;

// now + span, held inside the date range: an endless cooldown ends at the last date instead of failing.
DateTime EndAfter(DateTime now, TimeSpan span)
{
    const int64_t ticks = now.Ticks();
    const int64_t step = span.count();
    int64_t end = 0;
    // The sum is checked for overflow before it is compared. With now at tick 100, a span of -250
    // gives -150 and is held at 0; a span near the largest int64 overflows and is held at
    // MAX_TICKS.
    if (__builtin_add_overflow(ticks, step, &end) || end > DateTime::MAX_TICKS)
        end = step < 0 ? 0 : DateTime::MAX_TICKS;
    else if (end < 0)
        end = 0;
    return DateTime(end, now.Kind());
}

// A running timer may be past its end until the next check; ending at 10:00:05 and read at
// 10:00:07, it has zero left, not minus two seconds.
TimeSpan Left(DateTime end, DateTime now) { return std::max(end - now, Engine::TimeSpans::Zero); }

} // namespace

void TimerManager::CreateTimer(const std::string& timerID, TimeSpan duration, const std::string& param)
{
    if (timerID.empty())
    {
        VDEBUG_LOG_ERROR(Header() + "Trying to create timer with 'null' or 'empty string' timerID");
        return;
    }
    if (!Ready("CreateTimer"))
        return;
    size_t index = 0;
    const Place place = Find(timerID, index);
    // Takes the old record out of whichever list holds it, which keeps the ID unique. Listeners
    // hear just Running for a restart, nothing about the replaced timer.
    if (place != Place::None)
        Take(place, index);
    TimerRecord record;
    record.ID = timerID;
    record.EndTime = EndAfter(TimerUtils::Now(), duration);
    record.Param = param;
    _storage->Data()->RunningTimers.push_back(std::move(record));
    Save();
    Announce(timerID, TimerState::Running);
}

bool TimerManager::ExpireActiveTimer(const std::string& timerID, bool unpause, bool expireImmediately)
{
    if (!Ready("ExpireActiveTimer"))
        return false;
    size_t index = 0;
    const Place place = Find(timerID, index);
    if (place != Place::Running && place != Place::Paused)
        return false;
    const DateTime now = TimerUtils::Now();
    TimerRecord& record = ListOf(place)[index];
    // An end equal to now counts as ended, since the check keeps only records whose end is later.
    // Both fields are written before Take below, because the reference points into the list and is
    // not valid after the record has moved.
    record.EndTime = now;
    record.RemainingTime = Engine::TimeSpans::Zero;
    const bool unpaused = place == Place::Paused && unpause;
    if (unpaused)
        _storage->Data()->RunningTimers.push_back(Take(place, index));
    // On this path a paused timer goes straight to Expired for listeners, without a Running in
    // between. The check covers all running timers, so others that have ended expire in the same
    // call.
    if ((place == Place::Running || unpaused) && expireImmediately)
    {
        // The check saves and tells the handlers before this call returns.
        RefreshTimers();
        return true;
    }
    // A running timer is announced later, when a check finds it ended. A paused one that stays
    // paused has zero left, so a later UnpauseTimer makes it end at the next check.
    Save();
    if (unpaused)
        Announce(timerID, TimerState::Running);
    return true;
}

bool TimerManager::RemoveActiveTimer(const std::string& timerID)
{
    if (!Ready("RemoveActiveTimer"))
        return false;
    size_t index = 0;
    const Place place = Find(timerID, index);
    if (place == Place::None)
        return false;
    Take(place, index);
    Save();
    Announce(timerID, TimerState::NotRunning);
    return true;
}

// Swaps the end time for the time left: a timer ending at 10:05 and paused at 10:02 keeps 3
// minutes, and unpaused at 11:00 it ends at 11:03. The old end time stays in the paused record but
// is not read there.
bool TimerManager::PauseTimer(const std::string& timerID)
{
    return Move(timerID, Place::Running,
                [](TimerRecord& record, DateTime now) { record.RemainingTime = Left(record.EndTime, now); });
}

bool TimerManager::UnpauseTimer(const std::string& timerID)
{
    return Move(timerID, Place::Paused, [](TimerRecord& record, DateTime now) {
        record.EndTime = EndAfter(now, record.RemainingTime);
        record.RemainingTime = Engine::TimeSpans::Zero;
    });
}

bool TimerManager::IsTimerDefined(const std::string& timerID) const
{
    size_t index = 0;
    return Find(timerID, index) != Place::None;
}

bool TimerManager::IsTimerRunning(const std::string& timerID)
{
    // This query can therefore save and dispatch signals before it answers. GetTimerState does not
    // check, and may still say Running for a timer that ended since the last check.
    RefreshTimers();
    size_t index = 0;
    return Find(timerID, index) == Place::Running;
}

bool TimerManager::GetRemainingTimeSpan(const std::string& timerID, TimeSpan& remaining) const
{
    remaining = Engine::TimeSpans::Zero;
    size_t index = 0;
    const Place place = Find(timerID, index);
    if (place == Place::Running)
        remaining = Left(ListOf(place)[index].EndTime, TimerUtils::Now());
    else if (place == Place::Paused)
        remaining = ListOf(place)[index].RemainingTime;
    // True for an expired timer as well, with zero left; the result tells known from unknown, not
    // running from ended.
    return place != Place::None;
}

TimerState TimerManager::GetTimerState(const std::string& timerID) const
{
    if (timerID.empty())
        return TimerState::Undefined;
    size_t index = 0;
    switch (Find(timerID, index))
    {
    case Place::Running:
        return TimerState::Running;
    case Place::Paused:
        return TimerState::Paused;
    case Place::Expired:
        return TimerState::Expired;
    case Place::None:
        break;
    }
    return TimerState::NotRunning;
}

void TimerManager::RefreshTimers()
{
    // Silent, unlike Ready, since frame updates and IsTimerRunning may come here before the timers
    // have loaded.
    if (!_storage || !_storage->Data())
        return;
    TimerSaveData& data = *_storage->Data();
    const DateTime now = TimerUtils::Now();
    std::vector<std::string> ended;
    // Moves the ended records behind the others and keeps the order within both groups. With now
    // at 20 and ends of 10, 30 and 20, the 30 stays running, and 10 and then 20 expire.
    auto stillRunning =
        std::stable_partition(data.RunningTimers.begin(), data.RunningTimers.end(),
                              [now](const TimerRecord& record) { return record.EndTime.Value() > now; });
    for (auto it = stillRunning; it != data.RunningTimers.end(); ++it)
    {
        // The ID is copied before the record is moved away, and the local list stays intact when
        // listeners change the timers during the announcements.
        ended.push_back(it->ID);
        data.ExpiredTimers.push_back(std::move(*it));
    }
    if (ended.empty())
        return;
    // Removes the moved-from records before saving and announcing, so neither the storage nor a
    // listener meets them.
    data.RunningTimers.erase(stillRunning, data.RunningTimers.end());
    Save();
    // Told after every move, so that a listener sees all of them expired and may start its timer again.
    for (const std::string& timerID : ended)
        if (GetTimerState(timerID) == TimerState::Expired) // not started again by an earlier listener
            Announce(timerID, TimerState::Expired);
    _timersRefreshed.Dispatch();
}

void TimerManager::OnUpdate()
{
    // With an interval of 3, two calls return here and the third checks; with 1, every call
    // checks.
    if (++_framesSinceCheck < m_CheckFrameInterval)
        return;
    _framesSinceCheck = 0;
    RefreshTimers();
}

void TimerManager::SetCheckFrameInterval(int frames)
{
    if (frames < 1)
    {
        VDEBUG_LOG_ERROR(Header() + "The check frame interval must be at least 1, not " + std::to_string(frames));
        return;
    }
    // The frames already counted are kept: lowering the interval to 10 after 20 frames makes the
    // next update check at once.
    m_CheckFrameInterval = frames;
}

void TimerManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SaveIdentifier", m_SaveIdentifier);
    context.Read(fields, "_Password", m_Password);
    // Read into a local, so a value below 1 is reported and the former interval stays.
    int frames = m_CheckFrameInterval;
    if (context.Read(fields, "_CheckFrameInterval", frames))
    {
        if (frames < 1)
            context.Error("_CheckFrameInterval", "must be at least 1");
        else
            m_CheckFrameInterval = frames;
    }
}

Engine::Task<> TimerManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    // The order matters: the next step uses the storage's data without a test, and the refresh
    // should see just records with a unique ID. That refresh expires the timers that ended while
    // the game was closed.
    OpenStorage();
    DropUnusableRecords();
    RefreshTimers();
    if (progress)
        progress(1.0f);
    co_return;
}

void TimerManager::OnDestroy()
{
    if (_storage)
    {
        _storage->Dispose();
        // With the storage gone, later operations are refused by Ready and lookups find nothing.
        _storage.reset();
    }
    ALoadableServiceManager<ITimerManager>::OnDestroy();
}

void TimerManager::OpenStorage()
{
    if (_storage)
        return;
    if (m_Password.empty())
    {
        // An empty password would store the timers in the clear.
        VDEBUG_LOG_ERROR(Header() + "The timer storage's password is empty; the default password is used");
        m_Password = std::string(Saving::SaveSettings::TIMER_MANAGER_PASSWORD);
    }
    if (m_SaveIdentifier.empty())
    {
        VDEBUG_LOG_ERROR(Header() + "The save identifier is empty; '" + DEFAULT_SAVE_IDENTIFIER + "' is used");
        m_SaveIdentifier = DEFAULT_SAVE_IDENTIFIER;
    }
    // Only an ArgumentException leads to the default name; other exceptions, and one from the
    // second attempt, pass to the caller.
    try
    {
        _storage = Engine::MakeObject<Storage>(m_SaveIdentifier, m_Password, true, true, "dat");
    }
    catch (const Engine::ArgumentException& error)
    {
        // A name that leaves the save folder.
        VDEBUG_LOG_ERROR(Header() + "Unusable save identifier '" + m_SaveIdentifier + "' (" + error.what() + "); '" +
                         DEFAULT_SAVE_IDENTIFIER + "' is used");
        m_SaveIdentifier = DEFAULT_SAVE_IDENTIFIER;
        _storage = Engine::MakeObject<Storage>(m_SaveIdentifier, m_Password, true, true, "dat");
    }
}

void TimerManager::DropUnusableRecords()
{
    TimerSaveData& data = *_storage->Data();
    std::unordered_set<std::string> seen;
    bool dropped = false;
    // The first record with an ID wins, in the same order that Find searches: an ID saved as both
    // running and expired keeps the running one. A record with an empty ID could never be found,
    // so it goes as well.
    for (std::vector<TimerRecord>* list : {&data.RunningTimers, &data.PausedTimers, &data.ExpiredTimers})
    {
        std::erase_if(*list, [&](const TimerRecord& record) {
            if (!record.ID.empty() && seen.insert(record.ID).second)
                return false;
            VDEBUG_LOG_ERROR(Header() + "Dropped a saved timer with " +
                             (record.ID.empty() ? std::string("an empty ID") : "the repeated ID '" + record.ID + "'"));
            dropped = true;
            return true;
        });
    }
    if (dropped)
        Save();
}

// Searches the lists in turn and gives the list as the result and the position in index, which
// holds only until that list changes. An empty ID or unloaded storage gives None.
TimerManager::Place TimerManager::Find(const std::string& timerID, size_t& index) const
{
    index = 0;
    if (!_storage || !_storage->Data() || timerID.empty())
        return Place::None;
    for (const Place place : {Place::Running, Place::Paused, Place::Expired})
    {
        const std::vector<TimerRecord>& list = ListOf(place);
        for (index = 0; index < list.size(); ++index)
            if (list[index].ID == timerID)
                return place;
    }
    index = 0;
    return Place::None;
}

// None falls through to the expired list, so callers rule it out before they use an index. The
// storage must be loaded.
std::vector<TimerRecord>& TimerManager::ListOf(Place place) const
{
    TimerSaveData& data = *_storage->Data();
    switch (place)
    {
    case Place::Running:
        return data.RunningTimers;
    case Place::Paused:
        return data.PausedTimers;
    case Place::Expired:
    case Place::None:
        break;
    }
    return data.ExpiredTimers;
}

// The erase shifts the records behind it, so positions and references into that list must be
// looked up again afterwards.
TimerRecord TimerManager::Take(Place place, size_t index)
{
    std::vector<TimerRecord>& list = ListOf(place);
    TimerRecord record = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return record;
}

// Shared by pausing and unpausing; from is Running or Paused, and the target is the other one. A
// timer that is unknown or in another list is left alone, with false as the result.
bool TimerManager::Move(const std::string& timerID, Place from, void (*change)(TimerRecord&, DateTime))
{
    if (!Ready(from == Place::Running ? "PauseTimer" : "UnpauseTimer"))
        return false;
    size_t index = 0;
    if (Find(timerID, index) != from)
        return false;
    TimerRecord record = Take(from, index);
    // Applied while the record is in neither list, so it enters the new one with its times already
    // converted.
    change(record, TimerUtils::Now());
    const Place to = from == Place::Running ? Place::Paused : Place::Running;
    ListOf(to).push_back(std::move(record));
    Save();
    Announce(timerID, to == Place::Paused ? TimerState::Paused : TimerState::Running);
    return true;
}

bool TimerManager::Ready(const char* operation) const
{
    if (_storage && _storage->Data())
        return true;
    VDEBUG_LOG_ERROR(Header() + operation + " before the timers have loaded");
    return false;
}

// A std::exception from the write stops here, so callers go on to announce a change that is so far
// only in memory.
void TimerManager::Save()
{
    try
    {
        _storage->Save();
    }
    catch (const std::exception& error)
    {
        // The timers stay as they are in memory; the saving manager writes them when the game pauses or quits.
        VDEBUG_LOG_ERROR(Header() + "Could not save the timers: " + Engine::DescribeException(error));
        _storage->SetDirty(Saving::Dirty::DirtyFlag::OnApplicationPause);
    }
}

// Listeners run inside this call and may call back into the manager, so it comes after the lists
// are changed and saved.
void TimerManager::Announce(const std::string& timerID, TimerState state)
{
    _timerStateChanged.Dispatch(timerID, state);
}

std::string TimerManager::Header() const { return Core::LogHeader::Of(*this); }

} // namespace Vesk::Timer
