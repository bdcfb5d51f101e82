/*
 * Fills a card from one news instance, writing each part only where its widget is alive. Video is
 * the part with state: ShowVideo starts playback and listens for the player's start, and
 * OnVideoStarted then drops the listener and turns the video toggle on. At most one player is
 * listened to at a time, and the destructor ends that too, so the player holds no delegate bound
 * to a destroyed card.
 */
#include "liveops/news/NewsInstanceView.h"

#include <algorithm>

#include "liveops/news/ANewsComponentDisplay.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsTimerInfoView.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::NewsSystem
{

NewsInstanceView::~NewsInstanceView() { StopListeningToVideo(); }

void NewsInstanceView::SetNewsInstance(const Engine::Ptr<NewsInstance>& news)
{
    if (news == nullptr)
        return;
    if (Engine::IsAlive(m_Title))
        m_Title->SetText(news->GetTitle());
    if (Engine::IsAlive(m_Description))
        m_Description->SetText(news->GetTextContent());
    if (Engine::IsAlive(m_ShortDescription))
        m_ShortDescription->SetText(news->GetShortTextContent());
    if (Engine::IsAlive(m_IsNewToggle))
        m_IsNewToggle->SetState(!news->HasBeenOpened());
    if (Engine::IsAlive(m_MainImageDisplay))
        m_MainImageDisplay->SetDynamicSprite(news->MainGraphic());
    // With the flag off, neither the video toggle nor the player is touched.
    if (m_ShowVideoIfPossible)
        ShowVideo(*news);
    if (Engine::IsAlive(m_TimerView))
        m_TimerView->SetNews(news);
    for (const DisplayPtr& display : m_Displays)
    {
        if (!Engine::IsAlive(display))
            continue;
        const auto& components = news->Components();
        // The first component that the display accepts wins, in the instance's own order. Displays
        // search independently, so two of them may show the same component.
        const auto shown = std::ranges::find_if(components, [&](const NewsInstance::ComponentPtr& component) {
            return display->CanDisplayComponent(component);
        });
        if (shown == components.end())
        {
            display->ToggleEnabled(false);
            continue;
        }
        display->ToggleEnabled(true);
        display->DisplayComponent(*shown, news);
    }
}

void NewsInstanceView::ShowVideo(const NewsInstance& news)
{
    // Off until playback really starts, so an item without video, or one whose video never starts,
    // leaves it off.
    if (Engine::IsAlive(m_IsVideoNewsToggle))
        m_IsVideoNewsToggle->SetState(false);
    // Must come before the early return: otherwise a late start of the previous item's video would
    // turn the toggle on for this one.
    StopListeningToVideo();
    if (!news.IsVideoNews() || !Engine::IsAlive(m_VideoPlayer))
        return;
    m_VideoPlayer->SetUrl(news.VideoUrl());
    // Added before Play, so a start signalled during that call is not missed.
    m_VideoPlayer->started().AddListener(_videoStarted);
    _listenedPlayer = m_VideoPlayer;
    m_VideoPlayer->Play();
}

void NewsInstanceView::StopListeningToVideo()
{
    if (_listenedPlayer != nullptr)
        _listenedPlayer->started().RemoveListener(_videoStarted);
    _listenedPlayer = nullptr;
}

void NewsInstanceView::OnVideoStarted()
{
    StopListeningToVideo();
    if (Engine::IsAlive(m_IsVideoNewsToggle))
        m_IsVideoNewsToggle->SetState(true);
}

void NewsInstanceView::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_ShowVideoIfPossible", m_ShowVideoIfPossible);
}

} // namespace Vesk::NewsSystem
