/*
 * Shows a timer component by listening to its state signal and reading its remaining time. A state
 * change and a new binding both end in Show, while Update redraws only the time, and only while
 * the last shown state is Running. The component is held weakly, so it may be gone whenever the
 * view needs it.
 */
#include "progression/timers/TimerView.h"

namespace Vesk::Timer
{

TimerView::~TimerView()
{
    if (Engine::Ptr<BaseTimerController> timer = _timer.lock())
        timer->SignalOnTimerStateChange().RemoveListener(Listener());
}

void TimerView::SetBaseTimerController(const Engine::Ptr<BaseTimerController>& timer)
{
    // Removing before adding keeps a second binding to the same component from listening twice.
    if (Engine::Ptr<BaseTimerController> previous = _timer.lock())
        previous->SignalOnTimerStateChange().RemoveListener(Listener());
    _timer = timer;
    if (!timer)
    {
        Show(TimerState::Undefined);
        return;
    }
    timer->SignalOnTimerStateChange().AddListener(Listener());
    Show(timer->State());
}

void TimerView::Update()
{
    if (_shownState == TimerState::Running)
        if (Engine::Ptr<BaseTimerController> timer = _timer.lock())
            Display(timer->GetRemainingTimeSpan());
}

void TimerView::OnTimerStateChange(TimerState state) { Show(state); }

Engine::Signal<TimerState>::Callback TimerView::Listener()
{
    // Weak, so a destroyed view is skipped even inside a running dispatch.
    if (Engine::Ptr<Engine::Object> self = weak_from_this().lock())
        return Engine::Signal<TimerState>::Callback::BindWeak(std::static_pointer_cast<TimerView>(self),
                                                              &TimerView::OnTimerStateChange);
    // In the destructor the weak self pointer no longer locks, so the callback is built from the
    // plain pointer.
    return Engine::Signal<TimerState>::Callback::Bind(this, &TimerView::OnTimerStateChange);
}

void TimerView::Show(TimerState state)
{
    _shownState = state;
    Engine::Ptr<BaseTimerController> timer = _timer.lock();
    Display(timer ? timer->GetRemainingTimeSpan() : Engine::TimeSpans::Zero);
}

} // namespace Vesk::Timer
