#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerState.h"

namespace Vesk::Timer
{

/// The handle of one named timer of the timer service, authored inside assets with its ID. Enabled, it follows the
/// timer's state and passes its operations to the service; disabled, every operation does nothing. Owned by a Ptr,
/// it is followed weakly, so a handle dropped without Disable is never called again.
class TimerHandler : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    TimerHandler() = default;
    explicit TimerHandler(std::string timerID) : m_TimerID(std::move(timerID)) {}
    ~TimerHandler() override;

    /// The followed timer's ID (authored as "_TimerID").
    const std::string& TimerID() const { return m_TimerID; }
    /// Sets the ID; an enabled handler follows the new timer at once.
    void SetTimerID(std::string timerID);

    /// Looks up the timer service (error "Timer manager is not ready yet!" without it) and checks the ID (error
    /// "Invalid Timer ID" when empty); then reads the timer's state, follows it and reports the state.
    void Enable();
    /// Sets the ID, then Enable.
    void Enable(std::string timerID);
    /// Stops following; the state becomes Undefined.
    void Disable();
    /// Disable, then drops the listeners of the state signal.
    void Dispose();

    /// Whether it is enabled and following its timer.
    bool IsActive() const { return _service.lock() != nullptr; }
    /// Whether the followed timer runs (false when disabled).
    bool IsRunning() const { return _state == TimerState::Running; }
    /// The followed timer's state (Undefined when disabled).
    TimerState State() const { return _state; }
    /// The followed timer's remaining time; zero when disabled or unknown.
    Engine::TimeSpan GetRemainingTimeSpan() const;

    /// Creates (or restarts) the timer for `timeSpan`.
    void StartTimer(Engine::TimeSpan timeSpan, const std::string& param = {});
    /// Creates (or restarts) the timer for `seconds`; a count that is not finite logs an error and starts nothing.
    void StartTimer(double seconds, const std::string& param = {});
    /// Ends the active timer (ITimerManager::ExpireActiveTimer).
    void ExpireTimer(bool unpause, bool expireImmediately);
    /// Removes the timer.
    void RemoveTimer();
    /// Pauses the running timer.
    void PauseTimer();
    /// Lets the paused timer run on.
    void UnpauseTimer();

    /// Dispatched with the new state on every change, inside the service's own notification.
    Engine::Signal<TimerState>& SignalOnTimerStateChange() { return _signalOnTimerStateChange; }

    /// Reads "_TimerID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_TimerID".
    std::string m_TimerID;

private:
    Engine::Ptr<ITimerManager> Service() const { return _service.lock(); }
    void OnTimerStateChanged(std::string timerID, TimerState state);
    Engine::Signal<std::string, TimerState>::Callback Listener();
    void SetState(TimerState state);

    Engine::Weak<ITimerManager> _service;
    TimerState _state = TimerState::Undefined;
    Engine::Signal<TimerState> _signalOnTimerStateChange;
};

} // namespace Vesk::Timer
