/*
 * Shows a timer's remaining time by polling: Update asks the handler for it each frame and hands
 * it to Display. OnShow starts following and OnHide stops, so a hidden view holds no listener on
 * the service.
 */
#include "progression/timers/SimpleTimerView.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Timer
{

SimpleTimerView::SimpleTimerView() : _handler(Engine::MakeObject<TimerHandler>()) {}

void SimpleTimerView::SetTimerID(std::string timerID)
{
    m_TimerID = std::move(timerID);
    // A hidden view just stores the ID; OnShow follows it later.
    if (IsVisible())
        Follow();
}

void SimpleTimerView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    TimeSpanDisplay::ReadFields(fields, context);
    context.Read(fields, "_TimerID", m_TimerID);
}

void SimpleTimerView::OnShow()
{
    TimeSpanDisplay::OnShow();
    Follow();
}

void SimpleTimerView::OnHide()
{
    _handler->Disable();
    TimeSpanDisplay::OnHide();
}

void SimpleTimerView::Update()
{
    // A view shown before the timer service registered follows it once it is there.
    if (!_handler->IsActive() && IsVisible() && !m_TimerID.empty() &&
        Core::GlobalManager::AGame::IsServiceRegistered<ITimerManager>())
        Follow();
    if (_handler->IsActive())
        Display(_handler->GetRemainingTimeSpan());
}

void SimpleTimerView::Follow()
{
    // Display is not called on this path, so the text shown last stays on screen.
    if (m_TimerID.empty() || !Core::GlobalManager::AGame::IsServiceRegistered<ITimerManager>())
    {
        _handler->Disable();
        return;
    }
    _handler->Enable(m_TimerID);
    Display(_handler->GetRemainingTimeSpan());
}

} // namespace Vesk::Timer
