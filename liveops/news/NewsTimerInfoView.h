#pragma once

#include "platform/math/Color.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Timer
{
class BaseTimerController;
} // namespace Vesk::Timer

namespace Vesk::NewsSystem
{

class NewsInstance;

/// The countdown line of a news item: "starts in" in green, "ends in" in yellow, ended in red with the ended marker.
/// Shown only for an item with a limited duration; it follows the item's timer while visible.
class NewsTimerInfoView : public View::ParentViewBehaviour
{
public:
    using LocalizedPtr = Engine::Ptr<Localization::LocalizedString>;

    void SetTimerTitleText(Engine::Ptr<Engine::Text> text) { m_TimerTitleText = std::move(text); }
    void SetTimerDisplayText(Engine::Ptr<Engine::Text> text) { m_TimerDisplayText = std::move(text); }
    void SetDefinedTimerEnded(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_DefinedTimerEnded = std::move(toggle);
    }
    void SetNewsDynamicTimer(Engine::Ptr<Timer::BaseTimerController> timer) { m_NewsDynamicTimer = std::move(timer); }
    void SetColors(Engine::Color green, Engine::Color yellow, Engine::Color red);
    void SetTimerStartsInLocalization(LocalizedPtr text) { m_TimerStartsInLocalization = std::move(text); }
    void SetTimerEndsInLocalization(LocalizedPtr text) { m_TimerEndsInLocalization = std::move(text); }

    /// Shows the countdown of `news` (none allowed).
    void SetNews(const Engine::Ptr<NewsInstance>& news);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateDisplay();
    void Listen(const Engine::Ptr<NewsInstance>& news);
    void StopListening();

    Engine::Ptr<Engine::Text> m_TimerTitleText;
    Engine::Ptr<Engine::Text> m_TimerDisplayText;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_DefinedTimerEnded;
    Engine::Ptr<Timer::BaseTimerController> m_NewsDynamicTimer;
    Engine::Color m_GreenNewsTimerColor = Engine::Color::green();
    Engine::Color m_YellowNewsTimerColor = Engine::Color::yellow();
    Engine::Color m_RedNewsTimerColor = Engine::Color::red();
    LocalizedPtr m_TimerStartsInLocalization;
    LocalizedPtr m_TimerEndsInLocalization;
    Engine::Ptr<NewsInstance> _newsInstance;
    // The item whose timer changes are followed, so the listener comes off the same item.
    Engine::Ptr<NewsInstance> _listenedNews;
    // Set when this view switched its own object off for an item without a countdown.
    bool _hiddenWithoutTimer = false;
    Engine::Delegate<void()> _timerChanged = Engine::Delegate<void()>::Bind(this, &NewsTimerInfoView::UpdateDisplay);
};

} // namespace Vesk::NewsSystem
