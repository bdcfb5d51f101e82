#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
class VideoPlayer;
} // namespace Engine

namespace Vesk::DynamicSprites
{
class DynamicSpriteDisplay;
} // namespace Vesk::DynamicSprites

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::NewsSystem
{

template <class TComp> class ANewsComponentDisplay;
class NewsInstance;
class NewsTimerInfoView;

/// The card of one news item: its texts, "new" marker, picture or video, countdown line and component displays, each
/// part shown when it is set.
class NewsInstanceView : public View::AViewBehaviour
{
public:
    using TogglePtr = Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>;
    using DisplayPtr = Engine::Ptr<ANewsComponentDisplay<void>>;

    ~NewsInstanceView() override;

    void SetMainImageDisplay(Engine::Ptr<DynamicSprites::DynamicSpriteDisplay> display)
    {
        m_MainImageDisplay = std::move(display);
    }
    void SetShowVideoIfPossible(bool value) { m_ShowVideoIfPossible = value; }
    void SetVideoPlayer(Engine::Ptr<Engine::VideoPlayer> player) { m_VideoPlayer = std::move(player); }
    void SetIsVideoNewsToggle(TogglePtr toggle) { m_IsVideoNewsToggle = std::move(toggle); }
    void SetTitle(Engine::Ptr<Engine::Text> text) { m_Title = std::move(text); }
    void SetShortDescription(Engine::Ptr<Engine::Text> text) { m_ShortDescription = std::move(text); }
    void SetDescription(Engine::Ptr<Engine::Text> text) { m_Description = std::move(text); }
    void SetTimerView(Engine::Ptr<NewsTimerInfoView> view) { m_TimerView = std::move(view); }
    void SetIsNewToggle(TogglePtr toggle) { m_IsNewToggle = std::move(toggle); }
    void SetDisplays(std::vector<DisplayPtr> displays) { m_Displays = std::move(displays); }

    /// Shows `news` (none leaves the card as it is).
    virtual void SetNewsInstance(const Engine::Ptr<NewsInstance>& news);

    /// Reads "_ShowVideoIfPossible".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void ShowVideo(const NewsInstance& news);
    void StopListeningToVideo();
    void OnVideoStarted();

    Engine::Ptr<DynamicSprites::DynamicSpriteDisplay> m_MainImageDisplay;
    bool m_ShowVideoIfPossible = false;
    Engine::Ptr<Engine::VideoPlayer> m_VideoPlayer;
    TogglePtr m_IsVideoNewsToggle;
    Engine::Ptr<Engine::Text> m_Title;
    Engine::Ptr<Engine::Text> m_ShortDescription;
    Engine::Ptr<Engine::Text> m_Description;
    Engine::Ptr<NewsTimerInfoView> m_TimerView;
    TogglePtr m_IsNewToggle;
    std::vector<DisplayPtr> m_Displays;
    // The player whose start is listened to, so the listener comes off the same player.
    Engine::Ptr<Engine::VideoPlayer> _listenedPlayer;
    Engine::Delegate<void()> _videoStarted = Engine::Delegate<void()>::Bind(this, &NewsInstanceView::OnVideoStarted);
};

} // namespace Vesk::NewsSystem
