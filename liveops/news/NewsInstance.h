#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/news/NewsComponents.h"
#include "liveops/news/NewsTextConfig.h"
#include "liveops/news/NewsTimeConfig.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "progression/timers/TimerState.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::DynamicSprites
{
class IDynamicSpriteAssetController;
} // namespace Vesk::DynamicSprites

namespace Vesk::Timer
{
class TimerHandler;
} // namespace Vesk::Timer

namespace Vesk::NewsSystem
{

/// A news item while the game runs, made from an authored entry. With a limited duration its countdown runs as the
/// named timer "News_" + ID, always to the next boundary (start, then end).
class NewsInstance : public Engine::Object
{
public:
    using ComponentPtr = Engine::Ptr<ANewsComponent>;
    using SpritePtr = std::shared_ptr<DynamicSprites::IDynamicSpriteAssetController>;

    /// Everything an instance is made of.
    struct Values
    {
        std::string ID;
        NewsTextConfig TextConfig;
        bool IsDirectAction = false;
        bool IsPopup = false;
        bool IsFrontrunner = false;
        bool OnlyForDevs = false;
        SpritePtr MainGraphic;
        std::string VideoUrl;
        float Priority = 0.0f;
        NewsTimeConfig TimeConfig;
        Engine::Ptr<Conditions::ICondition> DisplayCondition;
        std::vector<ComponentPtr> Components;
    };

    static constexpr const char* TIMER_PREFIX = "News_";

    /// Initialises the components, relays their actions and, with a limited duration, starts the countdown.
    explicit NewsInstance(Values values);
    ~NewsInstance() override;
    NewsInstance(const NewsInstance&) = delete;
    NewsInstance& operator=(const NewsInstance&) = delete;

    bool IsDirectAction() const { return _values.IsDirectAction; }
    bool IsPopup() const { return _values.IsPopup; }
    bool IsFrontrunner() const { return _values.IsFrontrunner; }
    bool OnlyForDevs() const { return _values.OnlyForDevs; }
    float Priority() const { return _values.Priority; }
    void SetPriority(float priority) { _values.Priority = priority; }
    const Engine::Ptr<Conditions::ICondition>& DisplayCondition() const { return _values.DisplayCondition; }
    const SpritePtr& MainGraphic() const { return _values.MainGraphic; }
    const std::vector<ComponentPtr>& Components() const { return _values.Components; }
    const std::string& ID() const { return _values.ID; }
    const std::string& VideoUrl() const { return _values.VideoUrl; }
    Engine::DateTime Timestamp() const { return _timestamp; }
    /// Raised after each change of the countdown's timer.
    Engine::Signal<>& OnTimerChanged() { return _onTimerChanged; }
    /// Raised when one of the components' actions has run.
    Engine::Signal<>& ActionInvoked() { return _actionInvoked; }

    std::string GetTitle() const { return _values.TextConfig.GetTitle(); }
    std::string GetTextContent() const { return _values.TextConfig.GetDesc(); }
    std::string GetShortTextContent() const { return _values.TextConfig.GetShortTextDesc(); }
    bool IsVideoNews() const { return !_values.VideoUrl.empty(); }
    bool IsOnlyForDevelopers() const { return _values.OnlyForDevs; }
    bool HasTimerInfo() const { return _values.TimeConfig.HasLimitedDuration(); }

    /// Not for developers only, inside its display interval and its condition holding.
    bool ShouldBeDisplayed() const;
    /// Opened before and no reminder due.
    bool HasBeenOpened() const;
    NewsTimeInfoType GetTimerInfoType() const;
    /// The time to the next boundary; zero without one.
    Engine::TimeSpan GetTimeToShow() const;
    bool TryGetIntervalOfLimitedDuration(Engine::DateTime& start, Engine::DateTime& end) const;
    bool TryGetDisplayInterval(Engine::DateTime& start, Engine::DateTime& end) const;
    bool TryGetTimerHandler(Engine::Ptr<Timer::TimerHandler>& handler) const;

    /// The first component that is a T.
    template <class T> bool TryGetComponentOfType(Engine::Ptr<T>& component) const
    {
        for (const auto& candidate : _values.Components)
            if (auto match = std::dynamic_pointer_cast<T>(candidate))
            {
                component = std::move(match);
                return true;
            }
        component = nullptr;
        return false;
    }

private:
    void UpdateTimer();
    void OnTimerStateChanged(Timer::TimerState state);
    void OnComponentActionInvoked() { _actionInvoked.Dispatch(); }

    Engine::Signal<> _onTimerChanged;
    Engine::Signal<> _actionInvoked;
    Values _values;
    Engine::Ptr<Timer::TimerHandler> _timerHandler;
    Engine::DateTime _timestamp;
    bool _updatingTimer = false;
};

} // namespace Vesk::NewsSystem
