#pragma once

#include "progression/timers/BaseTimerController.h"
#include "progression/timers/TimeSpanDisplay.h"

namespace Vesk::Timer
{

/// A view of a timer component: it shows the component's state and remaining time, bound and unbound by its owner.
class TimerView : public TimeSpanDisplay
{
public:
    ~TimerView() override;

    /// The timer component shown, or null.
    Engine::Ptr<BaseTimerController> GetBaseTimerController() const { return _timer.lock(); }
    /// Binds the view to `timer` (or to none): moves its state listener and shows the new timer's state and
    /// remaining time.
    void SetBaseTimerController(const Engine::Ptr<BaseTimerController>& timer);
    /// The state shown (Undefined while unbound).
    TimerState ShownState() const { return _shownState; }

protected:
    /// Shows the remaining time while the bound timer runs.
    void Update() override;

private:
    void OnTimerStateChange(TimerState state);
    Engine::Signal<TimerState>::Callback Listener();
    void Show(TimerState state);

    Engine::Weak<BaseTimerController> _timer;
    TimerState _shownState = TimerState::Undefined;
};

} // namespace Vesk::Timer
