/*
 * Binds a scene component to one timer by passing each operation to its own TimerHandler. Awake
 * asks for the timer service, whose registration leads to Follow; SetTimerID leads there too.
 * Follow switches the handler on when there are both an ID and a service, and off otherwise. The
 * handler keeps the state and the signal, so the component stores just the ID.
 */
#include "progression/timers/BaseTimerController.h"

#include <limits>

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Timer
{

using Core::GlobalManager::AGame;

BaseTimerController::BaseTimerController() : _handler(Engine::MakeObject<TimerHandler>()) {}

void BaseTimerController::SetTimerID(std::string timerName)
{
    m_TimerID = std::move(timerName);
    Follow();
    // Follow reports the state itself when it enables the handler, but Disable is silent, so
    // listeners learn here that no timer is followed.
    if (!_handler->IsActive())
        _handler->SignalOnTimerStateChange().Dispatch(TimerState::Undefined);
}

void BaseTimerController::StartTimer(double duration, const std::string& param)
{
    _handler->StartTimer(duration, param);
}

void BaseTimerController::PauseIfRunning()
{
    if (_handler->IsRunning())
        _handler->PauseTimer();
}

void BaseTimerController::Unpause() { _handler->UnpauseTimer(); }

void BaseTimerController::ExpireTimer(bool unpause, bool expireImmediately)
{
    _handler->ExpireTimer(unpause, expireImmediately);
}

void BaseTimerController::RemoveActiveTimer() { _handler->RemoveTimer(); }

double BaseTimerController::GetRemainingTime() const
{
    Engine::Ptr<ITimerManager> service;
    Engine::TimeSpan remaining = Engine::TimeSpans::Zero;
    // An expired timer is still known to the service and gives 0 here; the largest double is left
    // for an inactive handler or an unknown ID.
    if (_handler->IsActive() && AGame::TryGetService<ITimerManager>(service) &&
        service->GetRemainingTimeSpan(m_TimerID, remaining))
        return Engine::TimeSpans::TotalSeconds(remaining);
    return std::numeric_limits<double>::max();
}

void BaseTimerController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TimerID", m_TimerID);
}

void BaseTimerController::Awake()
{
    Engine::MonoBehaviour::Awake();
    auto self = std::static_pointer_cast<BaseTimerController>(shared_from_this());
    AGame::OnServiceWeak<ITimerManager>(
        AGame::ServiceCallback<ITimerManager>::BindWeak(self, &BaseTimerController::OnTimerManagerRegistered));
}

void BaseTimerController::OnDestroy()
{
    _handler->Disable();
    AGame::CancelOnServiceWeak<ITimerManager>(
        AGame::ServiceCallback<ITimerManager>::Bind(this, &BaseTimerController::OnTimerManagerRegistered));
    Engine::MonoBehaviour::OnDestroy();
}

void BaseTimerController::OnTimerManagerRegistered(Engine::Ptr<ITimerManager> /*service*/) { Follow(); }

void BaseTimerController::Follow()
{
    // Both conditions are tested first because Enable would log an error for either.
    if (m_TimerID.empty() || !AGame::IsServiceRegistered<ITimerManager>())
    {
        _handler->Disable();
        return;
    }
    _handler->Enable(m_TimerID);
}

} // namespace Vesk::Timer
