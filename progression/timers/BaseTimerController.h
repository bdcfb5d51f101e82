#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerHandler.h"

namespace Vesk::Timer
{

/// A component bound to one named timer (authored timer ID): it follows the timer from its creation, or from the
/// timer service's registration when that comes later, until it is destroyed. Each operation does nothing without a
/// timer ID.
class BaseTimerController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    BaseTimerController();

    /// The followed timer's ID (authored as "_TimerID").
    const std::string& TimerID() const { return m_TimerID; }
    /// Follows the named timer (an empty name clears it) and reports its state at once.
    void SetTimerID(std::string timerName);

    /// Whether the timer runs.
    bool IsRunning() const { return _handler->IsRunning(); }
    /// Whether the timer is paused.
    bool IsPaused() const { return _handler->State() == TimerState::Paused; }
    /// The timer's state (Undefined without an ID or a timer service).
    TimerState State() const { return _handler->State(); }
    /// Dispatched with the new state on every change.
    Engine::Signal<TimerState>& SignalOnTimerStateChange() { return _handler->SignalOnTimerStateChange(); }

    /// Creates (or restarts) the timer for `duration` seconds.
    void StartTimer(double duration, const std::string& param = {});
    /// Pauses the timer when it runs.
    void PauseIfRunning();
    /// Lets the paused timer run on.
    void Unpause();
    /// Ends the active timer (ITimerManager::ExpireActiveTimer).
    void ExpireTimer(bool unpause, bool expireImmediately);
    /// Removes the timer.
    void RemoveActiveTimer();
    /// The remaining seconds; the largest double when the timer is unknown.
    double GetRemainingTime() const;
    /// The remaining time; zero when the timer is unknown.
    Engine::TimeSpan GetRemainingTimeSpan() const { return _handler->GetRemainingTimeSpan(); }

    /// Reads "_TimerID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Starts following once the timer service is there.
    void Awake() override;
    /// Stops following.
    void OnDestroy() override;

    /// Authored as "_TimerID".
    std::string m_TimerID;

private:
    void OnTimerManagerRegistered(Engine::Ptr<ITimerManager> service);
    void Follow();

    Engine::Ptr<TimerHandler> _handler;
};

} // namespace Vesk::Timer
