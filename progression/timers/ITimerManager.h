#pragma once

#include <string>

#include "platform/signals/Signal.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/TimerState.h"

namespace Vesk::Timer
{

/// The timer service: named timers on the device's local clock, kept across restarts. Services that use timers list
/// this type as a load dependency.
class ITimerManager
{
public:
    virtual ~ITimerManager() = default;

    /// Creates or replaces the named running timer, ending at the local time now plus `duration`; it leaves the
    /// expired and paused timers, the storage is saved at once and the change is announced. An empty ID logs an
    /// error and creates nothing.
    virtual void CreateTimer(const std::string& timerID, Engine::TimeSpan duration, const std::string& param = {}) = 0;
    /// Ends an active timer: a running one now (expired at the next check, or at once with expireImmediately); a
    /// paused one likewise when `unpause` is set, else it stays paused with nothing left. The storage is saved.
    /// False when no running or paused timer has that ID.
    virtual bool ExpireActiveTimer(const std::string& timerID, bool unpause, bool expireImmediately) = 0;
    /// Removes the named timer, whatever its state; false when there was none.
    virtual bool RemoveActiveTimer(const std::string& timerID) = 0;
    /// Pauses a running timer, keeping what is left of it; false when none runs under that ID.
    virtual bool PauseTimer(const std::string& timerID) = 0;
    /// Lets a paused timer run on for what was left of it; false when none is paused under that ID.
    virtual bool UnpauseTimer(const std::string& timerID) = 0;

    /// True when a running, paused or expired timer has that ID.
    virtual bool IsTimerDefined(const std::string& timerID) const = 0;
    /// Checks every timer, then answers whether a running (not paused) timer has that ID.
    virtual bool IsTimerRunning(const std::string& timerID) = 0;
    /// Whether the timer is known; its remaining time (zero when expired or unknown).
    virtual bool GetRemainingTimeSpan(const std::string& timerID, Engine::TimeSpan& remaining) const = 0;
    /// The timer's state as last checked: Undefined for an empty ID, NotRunning for an unknown one.
    virtual TimerState GetTimerState(const std::string& timerID) const = 0;
    /// Checks the running timers now: those that have ended expire, the storage is saved and the refresh is signalled.
    virtual void RefreshTimers() = 0;

    /// Dispatched with a timer's ID and new state on each change, inside the call that makes it.
    virtual Engine::Signal<std::string, TimerState>& TimerStateChangedSignal() = 0;
    /// Dispatched after a check found timers that had ended.
    virtual Engine::Signal<>& TimersRefreshedSignal() = 0;
};

} // namespace Vesk::Timer
