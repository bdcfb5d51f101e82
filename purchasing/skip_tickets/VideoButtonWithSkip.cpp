/*
 * Turns a click on a rewarded-video button into a video, a spent ticket or a question to the
 * player, as the ticket service decides at that moment. The service is looked up again on each
 * use, so the button holds no pointer to it. Showing and hiding the button pair up the listener
 * for ticket changes.
 */
#include "purchasing/skip_tickets/VideoButtonWithSkip.h"

#include "core/globalmanager/AGame.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::Skipits::View
{

using Core::GlobalManager::AGame;

void VideoButtonWithSkip::OnClick()
{
    Engine::Ptr<SkipitsManager> skipits;
    if (!AGame::TryGetService(skipits))
        return;
    switch (skipits->CurrentSkipAvailable())
    {
    case VideoWithSkipType::Video:
        VideoButton::OnClick();
        return;
    case VideoWithSkipType::Skip:
        SkipVideo();
        return;
    case VideoWithSkipType::VideoOrSkip:
        break;
    }
    // The answer may come after the button is gone, so the callback holds it weakly.
    const Engine::Weak<VideoButtonWithSkip> self = SharedAs<VideoButtonWithSkip>();
    skipits->ShowInfoBubbleWithSkipOption(transform())->Then([self](SkipitsManager::Result result) {
        const auto button = self.lock();
        if (!Engine::IsAlive(button))
            return;
        // Nothing matches neither branch, so a dismissed bubble leaves ticket and video alone.
        if (result == SkipitsManager::Result::Skip)
            button->SkipVideo();
        else if (result == SkipitsManager::Result::Video)
            button->VideoButton::OnClick();
    });
}

void VideoButtonWithSkip::OnShow()
{
    VideoButton::OnShow();
    Engine::Ptr<SkipitsManager> skipits;
    if (!AGame::TryGetService(skipits))
        return;
    skipits->OnSkipCurrencyChanged().AddListener(StateListener());
    if (const auto visual = m_SkipitState.lock(); Engine::IsAlive(visual))
        visual->ApplyState(std::string(VideoWithSkipTypeName(skipits->CurrentSkipAvailable())));
}

void VideoButtonWithSkip::OnHide()
{
    VideoButton::OnHide();
    if (Engine::Ptr<SkipitsManager> skipits; AGame::TryGetService(skipits))
        skipits->OnSkipCurrencyChanged().RemoveListener(StateListener());
}

void VideoButtonWithSkip::SkipVideo()
{
    Engine::Ptr<SkipitsManager> skipits;
    // The ticket may have been spent while the bubble was open; then no reward follows.
    if (!AGame::TryGetService(skipits) || !skipits->TryToSpendSkipit())
        return;
    // Listeners hear of the skip before the reward runs.
    _signalVideoSkipped.Dispatch();
    OnVideoWatched();
}

Engine::Signal<>::Callback VideoButtonWithSkip::StateListener()
{
    // The cast picks the UpdateState overload without parameters.
    return Engine::Signal<>::Callback::Bind(
        static_cast<Adverts::VideoDisplay*>(this),
        static_cast<void (Adverts::VideoDisplay::*)()>(&Adverts::VideoDisplay::UpdateState));
}

} // namespace Vesk::Skipits::View
