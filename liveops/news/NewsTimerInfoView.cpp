/*
 * Shows a news item's countdown and redraws it on timer changes while the view is visible. SetNews
 * stores the item; the listener is attached there if the view is visible, otherwise in OnShow, and
 * OnHide detaches it. UpdateDisplay reads its state afresh from the stored item and switches the
 * whole object off when there is no countdown to show.
 */
#include "liveops/news/NewsTimerInfoView.h"

#include "liveops/news/NewsInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedString.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/TimerHandler.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::NewsSystem
{

void NewsTimerInfoView::SetColors(Engine::Color green, Engine::Color yellow, Engine::Color red)
{
    m_GreenNewsTimerColor = green;
    m_YellowNewsTimerColor = yellow;
    m_RedNewsTimerColor = red;
}

void NewsTimerInfoView::SetNews(const Engine::Ptr<NewsInstance>& news)
{
    _newsInstance = news;
    // A null item on a visible view detaches the old listener, then hides the object through
    // UpdateDisplay.
    if (IsVisible())
    {
        Listen(news);
        UpdateDisplay();
    }
    else if (_hiddenWithoutTimer)
    {
        // Switched off for an earlier item without a countdown: it would never be shown again otherwise.
        UpdateDisplay();
    }
}

void NewsTimerInfoView::OnShow()
{
    ParentViewBehaviour::OnShow();
    if (_newsInstance == nullptr)
        return;
    Listen(_newsInstance);
    UpdateDisplay();
}

void NewsTimerInfoView::OnHide()
{
    ParentViewBehaviour::OnHide();
    StopListening();
}

void NewsTimerInfoView::Listen(const Engine::Ptr<NewsInstance>& news)
{
    // OnShow may pass the item SetNews already attached; returning here keeps the delegate from
    // being added twice.
    if (news == _listenedNews)
        return;
    StopListening();
    if (news == nullptr)
        return;
    news->OnTimerChanged().AddListener(_timerChanged);
    _listenedNews = news;
}

void NewsTimerInfoView::StopListening()
{
    // When SetNews leads here, _newsInstance already holds the new item, so the old one is
    // reachable only through _listenedNews.
    if (_listenedNews != nullptr)
        _listenedNews->OnTimerChanged().RemoveListener(_timerChanged);
    _listenedNews = nullptr;
}

void NewsTimerInfoView::UpdateDisplay()
{
    Engine::Ptr<Timer::TimerHandler> handler;
    // The order matters: the item is tested for null before it is used, and `handler` is requested
    // only from an item that has timer info.
    if (_newsInstance == nullptr || !_newsInstance->HasTimerInfo() || !_newsInstance->TryGetTimerHandler(handler))
    {
        _hiddenWithoutTimer = true;
        gameObject()->SetActive(false);
        return;
    }
    const NewsTimeInfoType type = _newsInstance->GetTimerInfoType();
    if (Engine::IsAlive(m_DefinedTimerEnded))
        m_DefinedTimerEnded->SetState(type == NewsTimeInfoType::Ended);
    if (Engine::IsAlive(m_NewsDynamicTimer))
        m_NewsDynamicTimer->SetTimerID(handler->TimerID());
    const auto show = [this](const LocalizedPtr& title, Engine::Color color) {
        if (title != nullptr && Engine::IsAlive(m_TimerTitleText))
            m_TimerTitleText->SetText(title->ToString());
        if (Engine::IsAlive(m_TimerDisplayText))
            m_TimerDisplayText->SetColor(color);
    };
    // Ended passes no title, so the title text keeps its last content and only the time display is
    // recoloured; None touches neither.
    switch (type)
    {
    case NewsTimeInfoType::Ended:
        show(nullptr, m_RedNewsTimerColor);
        break;
    case NewsTimeInfoType::EndsIn:
        show(m_TimerEndsInLocalization, m_YellowNewsTimerColor);
        break;
    case NewsTimeInfoType::StartsIn:
        show(m_TimerStartsInLocalization, m_GreenNewsTimerColor);
        break;
    case NewsTimeInfoType::None:
        break;
    }
    _hiddenWithoutTimer = false;
    gameObject()->SetActive(true);
}

} // namespace Vesk::NewsSystem
