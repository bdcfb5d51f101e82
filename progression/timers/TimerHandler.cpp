/*
 * Connects one timer ID to the timer service and mirrors that timer's state. Enable keeps a weak
 * reference to the service and adds a listener to its signal; from then on the service's changes
 * come through OnTimerStateChanged to SetState, which stores and passes them on. Operations lock
 * the weak reference first and do nothing when it is empty, so disabled and "service gone" are the
 * same case. The state is a copy from the last notification, while the remaining time is asked
 * from the service on each call.
 */
#include "progression/timers/TimerHandler.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Timer
{
namespace
{
// About 29 000 years at some 31.6 million seconds a year; StartTimer applies it to the absolute
// value, so it bounds negative counts too.
constexpr double MAX_SECONDS = 9.2e11;
}

TimerHandler::~TimerHandler()
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->TimerStateChangedSignal().RemoveListener(Listener());
}

void TimerHandler::SetTimerID(std::string timerID)
{
    m_TimerID = std::move(timerID);
    // With an empty new ID, Enable stops the old following, logs the error and leaves the handler
    // disabled.
    if (IsActive())
        Enable();
}

void TimerHandler::Enable()
{
    // Drops the listener of an earlier Enable, so that a repeated call does not leave two. It also
    // means that a failed Enable ends in Undefined, without a dispatch.
    Disable();
    Engine::Ptr<ITimerManager> service;
    if (!Core::GlobalManager::AGame::TryGetService<ITimerManager>(service))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Timer manager is not ready yet!");
        return;
    }
    if (m_TimerID.empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Invalid Timer ID");
        return;
    }
    // Set before the dispatch below, so a listener that reacts to the reported state, for example
    // by calling StartTimer on an expiry, finds the handler active.
    _service = service;
    service->TimerStateChangedSignal().AddListener(Listener());
    // Reports the state kept from the previous run as well, an expiry included.
    _state = service->GetTimerState(m_TimerID);
    _signalOnTimerStateChange.Dispatch(_state);
}

void TimerHandler::Enable(std::string timerID)
{
    m_TimerID = std::move(timerID);
    Enable();
}

// Dispatches nothing: whoever needs to tell listeners about Undefined does it after this call, as
// BaseTimerController::SetTimerID does.
void TimerHandler::Disable()
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->TimerStateChangedSignal().RemoveListener(Listener());
    _service.reset();
    _state = TimerState::Undefined;
}

void TimerHandler::Dispose()
{
    Disable();
    _signalOnTimerStateChange.RemoveAllListeners();
}

Engine::TimeSpan TimerHandler::GetRemainingTimeSpan() const
{
    Engine::TimeSpan remaining = Engine::TimeSpans::Zero;
    if (Engine::Ptr<ITimerManager> service = Service(); service && Core::GlobalManager::AGame::HasInstance())
        service->GetRemainingTimeSpan(m_TimerID, remaining);
    return remaining;
}

void TimerHandler::StartTimer(Engine::TimeSpan timeSpan, const std::string& param)
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->CreateTimer(m_TimerID, timeSpan, param);
}

void TimerHandler::StartTimer(double seconds, const std::string& param)
{
    // Tested before the range, so a disabled handler stays quiet even for a bad count.
    if (!IsActive())
        return;
    // Beyond about 29 000 years the span's ticks overflow.
    if (!std::isfinite(seconds) || std::abs(seconds) > MAX_SECONDS)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Cannot start timer '" + m_TimerID + "' for " +
                         std::to_string(seconds) + " seconds");
        return;
    }
    StartTimer(Engine::TimeSpans::FromSeconds(seconds), param);
}

void TimerHandler::ExpireTimer(bool unpause, bool expireImmediately)
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->ExpireActiveTimer(m_TimerID, unpause, expireImmediately);
}

void TimerHandler::RemoveTimer()
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->RemoveActiveTimer(m_TimerID);
}

void TimerHandler::PauseTimer()
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->PauseTimer(m_TimerID);
}

void TimerHandler::UnpauseTimer()
{
    if (Engine::Ptr<ITimerManager> service = Service())
        service->UnpauseTimer(m_TimerID);
}

void TimerHandler::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TimerID", m_TimerID);
}

void TimerHandler::OnTimerStateChanged(std::string timerID, TimerState state)
{
    // The service's signal carries the changes of all its timers, so those of other IDs are
    // dropped here.
    if (timerID == m_TimerID)
        SetState(state);
}

Engine::Signal<std::string, TimerState>::Callback TimerHandler::Listener()
{
    // Weak when owned by a Ptr (the usual case), so a dropped handle is skipped even inside a running dispatch.
    if (Engine::Ptr<Engine::Object> self = weak_from_this().lock())
        return Engine::Signal<std::string, TimerState>::Callback::BindWeak(std::static_pointer_cast<TimerHandler>(self),
                                                                           &TimerHandler::OnTimerStateChanged);
    return Engine::Signal<std::string, TimerState>::Callback::Bind(this, &TimerHandler::OnTimerStateChanged);
}

void TimerHandler::SetState(TimerState state)
{
    // Stored before the dispatch, so State() and IsRunning() already give the new value inside a
    // listener.
    _state = state;
    _signalOnTimerStateChange.Dispatch(state);
}

} // namespace Vesk::Timer
