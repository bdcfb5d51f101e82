/*
 * Runs one news item: it passes on its components' actions, decides whether the item is to be
 * shown and counts down to its next time boundary. The constructor starts the timer, and each
 * later state change leads through OnTimerStateChanged to UpdateTimer, which works out the
 * remaining time afresh and starts the timer again while a boundary lies ahead. _updatingTimer
 * keeps that start from calling itself. Whether the item was opened is not stored here but asked
 * of the news manager.
 */
#include "liveops/news/NewsInstance.h"

#include "core/globalmanager/AGame.h"
#include "data/time/DateTimeExtensions.h"
#include "liveops/news/NewsManager.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerUtils.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::NewsSystem
{

NewsInstance::NewsInstance(Values values) : _values(std::move(values))
{
    for (const auto& component : _values.Components)
    {
        if (component == nullptr)
            continue;
        component->Initialize();
        if (auto* withAction = dynamic_cast<INewsComponentWithAction*>(component.get()))
            withAction->OnActionInvoked().AddListener(
                Engine::Signal<>::Callback::Bind(this, &NewsInstance::OnComponentActionInvoked));
    }
    // Without a limited duration _timerHandler stays null, which the destructor and
    // TryGetTimerHandler allow for. UpdateTimer does not test it and needs a handler.
    if (!_values.TimeConfig.HasLimitedDuration())
        return;
    _timerHandler = Engine::MakeObject<Timer::TimerHandler>(TIMER_PREFIX + _values.ID);
    _timerHandler->Enable();
    // A countdown left from an earlier run may aim at an old boundary: end it and arm it afresh.
    _timerHandler->ExpireTimer(true, true);
    // This first start comes before the listener is added, so it raises no OnTimerChanged during
    // construction.
    UpdateTimer();
    _timerHandler->SignalOnTimerStateChange().AddListener(
        Engine::Signal<Timer::TimerState>::Callback::Bind(this, &NewsInstance::OnTimerStateChanged));
}

// Null components need no test of their own here, as dynamic_cast of a null pointer gives null.
NewsInstance::~NewsInstance()
{
    // The components belong to the authored entry and outlive this instance.
    for (const auto& component : _values.Components)
        if (auto* withAction = dynamic_cast<INewsComponentWithAction*>(component.get()))
            withAction->OnActionInvoked().RemoveListener(
                Engine::Signal<>::Callback::Bind(this, &NewsInstance::OnComponentActionInvoked));
    if (_timerHandler != nullptr)
        _timerHandler->Dispose();
}

// Aims the timer at the next boundary. With a start at 10:00 and an end at 12:00, a call at 9:30
// starts it for 30 minutes and a call at 10:00 for two hours; from 12:00 on the time is zero and
// it is not started again.
void NewsInstance::UpdateTimer()
{
    const Engine::TimeSpan timeToShow = GetTimeToShow();
    if (timeToShow > Engine::TimeSpan::zero())
        _timerHandler->StartTimer(timeToShow);
}

void NewsInstance::OnTimerStateChanged(Timer::TimerState /*state*/)
{
    // Starting the timer reports a change itself; that one must not start it once more.
    if (_updatingTimer)
        return;
    _updatingTimer = true;
    UpdateTimer();
    // Cleared before the dispatch, so a timer change caused by a listener is handled like any
    // other.
    _updatingTimer = false;
    _onTimerChanged.Dispatch();
}

bool NewsInstance::ShouldBeDisplayed() const
{
    if (_values.OnlyForDevs)
        return false;
    const NewsTimeConfig& time = _values.TimeConfig;
    if (time.HasDisplayInterval() && !DataStructures::DateTimeExtensions::IsInInterval(
                                         Timer::TimerUtils::UtcNow(), time.ShowIntervalStart(), time.ShowIntervalEnd()))
        return false;
    // The condition comes last and is evaluated only for an item that its flag and display
    // interval let through.
    return _values.DisplayCondition == nullptr || _values.DisplayCondition->Evaluate();
}

bool NewsInstance::HasBeenOpened() const
{
    const auto manager = Core::GlobalManager::AGame::Service<NewsManager>();
    Engine::DateTime openedAt;
    // Without a manager the item counts as not opened.
    if (manager == nullptr || !manager->HasNewsInstanceBeenOpened(_values.ID, openedAt))
        return false;
    Engine::Ptr<NewsReminderComponent> reminder;
    if (!TryGetComponentOfType(reminder))
        return true;
    // An opened item whose reminder is due counts as unopened again. The first reminder component
    // decides; others are not asked.
    return !reminder->ShouldRemind(openedAt);
}

NewsTimeInfoType NewsInstance::GetTimerInfoType() const
{
    const NewsTimeConfig& time = _values.TimeConfig;
    if (!time.HasLimitedDuration())
        return NewsTimeInfoType::None;
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    // A boundary belongs to the phase it begins: exactly at StartTime the result is EndsIn, and
    // exactly at EndTime it is Ended.
    if (now < time.StartTime())
        return NewsTimeInfoType::StartsIn;
    if (now < time.EndTime())
        return NewsTimeInfoType::EndsIn;
    return NewsTimeInfoType::Ended;
}

Engine::TimeSpan NewsInstance::GetTimeToShow() const
{
    switch (GetTimerInfoType())
    {
    case NewsTimeInfoType::StartsIn:
        return _values.TimeConfig.StartTime() - Timer::TimerUtils::UtcNow();
    case NewsTimeInfoType::EndsIn:
        return _values.TimeConfig.EndTime() - Timer::TimerUtils::UtcNow();
    // None and Ended have no boundary ahead, and zero keeps UpdateTimer from starting the timer.
    default:
        return Engine::TimeSpan::zero();
    }
}

bool NewsInstance::TryGetIntervalOfLimitedDuration(Engine::DateTime& start, Engine::DateTime& end) const
{
    const NewsTimeConfig& time = _values.TimeConfig;
    // Both outputs are set even when the result is false; they then span the whole range of
    // DateTime.
    start = time.HasLimitedDuration() ? time.StartTime() : Engine::DateTime::MinValue();
    end = time.HasLimitedDuration() ? time.EndTime() : Engine::DateTime::MaxValue();
    return time.HasLimitedDuration();
}

bool NewsInstance::TryGetDisplayInterval(Engine::DateTime& start, Engine::DateTime& end) const
{
    const NewsTimeConfig& time = _values.TimeConfig;
    // The display interval decides whether the item is shown, while the limited duration drives
    // the countdown. Each is tested on its own flag, so do not take one for the other.
    start = time.HasDisplayInterval() ? time.ShowIntervalStart() : Engine::DateTime::MinValue();
    end = time.HasDisplayInterval() ? time.ShowIntervalEnd() : Engine::DateTime::MaxValue();
    return time.HasDisplayInterval();
}

bool NewsInstance::TryGetTimerHandler(Engine::Ptr<Timer::TimerHandler>& handler) const
{
    // The output is overwritten in either case, with null for an item without a countdown.
    handler = _timerHandler;
    return handler != nullptr;
}

} // namespace Vesk::NewsSystem
