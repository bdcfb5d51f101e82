#pragma once

#include <cstdint>
#include <limits>

#include "currency/overlay/AnimatedLayout.h"
#include "currency/overlay/CurrencyOverlayItem.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/IBasePromise.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "progression/timers/TimerHandler.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::CurrencySystem::Overlay
{

/// An overlay item that shows while it has a reason (requested by a window, chunks flying in or dropping out, a
/// display value moving), waits a rule-based time after its last reason and then hides.
class DynamicCurrencyOverlayItem : public CurrencyOverlayItem
{
public:
    enum class State
    {
        Hidden = 0,
        Showing = 1,
        Visible = 2,
        HideTimeOut = 3,
        Hiding = 4,
    };
    /// Raised with the item.
    using ItemSignal = Engine::Signal<DynamicCurrencyOverlayItem*>;

    DynamicCurrencyOverlayItem();
    ~DynamicCurrencyOverlayItem() override;

    /// Where chunks fly to and drop from.
    const Engine::Ptr<Engine::Transform>& AnimationTarget() const { return _animationTarget; }
    void SetAnimationTarget(Engine::Ptr<Engine::Transform> target) { _animationTarget = std::move(target); }
    /// Plays the in and out animation.
    const Engine::Ptr<AnimatedLayout>& GetAnimatedLayout() const { return _animatedLayout; }
    void SetAnimatedLayout(Engine::Ptr<AnimatedLayout> layout) { _animatedLayout = std::move(layout); }

    /// Shaken by the "not enough" animation.
    Engine::Ptr<Engine::Image> currencyImage;
    Engine::Ptr<Engine::RichTextLabel> currencyText;
    /// Seconds to wait after the last reason.
    float DelayAfterRequired = 0.1f;
    /// Seconds to stay at least after display-value waits ended.
    float DelayAfterWaitingForDisplay = 2.0f;
    /// Seconds to stay at least after spent chunks ended.
    float DelayAfterChunks = 2.0f;

    /// The optional notification mark, driven by the currency's timer.
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& NotificationToggle() const
    {
        return _notificationToggle;
    }
    void SetNotificationToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle);
    /// The mark is on while the timer runs (else while it does not).
    bool NotifyWhenTimerActive = false;
    /// The handle of the currency's timer, or none.
    const Engine::Ptr<Timer::TimerHandler>& TimerListener() const { return _timerListener; }
    /// Follows the handler's state (none: stops following).
    void SetTimerListener(Engine::Ptr<Timer::TimerHandler> handler);
    /// Sets the mark from the timer's state.
    void UpdateNotification();

    /// Raised on every state change.
    ItemSignal& OnStateUpdatedEvent() { return _onStateUpdatedEvent; }
    /// Raised on every display change the item shows.
    ItemSignal& OnCurrencyUpdatedEvent() { return _onCurrencyUpdatedEvent; }
    /// Raised each time the item becomes visible.
    Engine::Signal<>& OnStateChangedToVisible() { return _onStateChangedToVisible; }

    State CurrentState() const { return _currentState; }
    bool IsRequested() const { return _isRequested; }
    void SetIsRequested(bool requested);
    int32_t WaitingForDisplayAnimationCount() const { return _waitingForDisplayAnimation; }
    void SetWaitingForDisplayAnimationCount(int32_t count);
    bool IsAnimatingAddedChunks() const { return _isAnimatingAddedChunks; }
    void SetIsAnimatingAddedChunks(bool animating);
    bool IsAnimatingSpentChunks() const { return _isAnimatingSpentChunks; }
    /// Stamps the end of the spent chunks when it goes from true to false.
    void SetIsAnimatingSpentChunks(bool animating);

    /// One more display change waits for the item to be visible.
    void AddWaitingForDisplayAnimation();
    /// Chunks fly in until the promise settles.
    void SetChunksAddedAnimationPromise(const Engine::Ptr<Engine::IBasePromise>& promise);
    /// A chunk drops out until the promise settles.
    void SetChunksSpentAnimationPromise(const Engine::Ptr<Engine::IBasePromise>& promise);
    void OnChunksAddedAnimationComplete();
    void OnSpentChunksAnimationComplete();

    /// Moves the state by the item's reasons to be shown.
    void UpdateState();
    /// Stores the state and tells it.
    virtual void SetState(State newState);
    /// Flashes the icon and the amount red and shakes them.
    void AnimateNotEnoughCurrency();

    void HandleIntCurrencyChange(const CurrencyChange<int32_t>& change) override;
    void HandleDoubleCurrencyChange(const CurrencyChange<double>& change) override;

    /// Reads the three delays and "NotifyWhenTimerActive".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::IEnumerator AnimateOutDelayRoutine(Engine::Weak<DynamicCurrencyOverlayItem> item, float duration);
    bool HasReason() const;
    float HideDelay() const;
    void StartAnimateOutRoutine(float duration);
    void StopAnimateOutRoutine();
    void OnAnimationInComplete();
    void OnAnimationOutComplete();

    Engine::Ptr<Engine::Transform> _animationTarget;
    Engine::Ptr<AnimatedLayout> _animatedLayout;
    ItemSignal _onStateUpdatedEvent;
    ItemSignal _onCurrencyUpdatedEvent;
    Engine::Signal<> _onStateChangedToVisible;
    int32_t _currentAddedAnimations = 0;
    int32_t _currentSpentAnimations = 0;
    Engine::Ptr<Engine::Coroutine> _animateOutDelayRoutine;
    bool _isRequested = false;
    int32_t _waitingForDisplayAnimation = 0;
    bool _isAnimatingAddedChunks = false;
    bool _isAnimatingSpentChunks = false;
    // Real-time stamps; long ago until first set, so that a fresh item waits only the short delay.
    double _chunksAnimationFinished = -std::numeric_limits<double>::infinity();
    double _waitingForDisplayFinished = -std::numeric_limits<double>::infinity();
    State _currentState = State::Hidden;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> _notificationToggle;
    Engine::Ptr<Timer::TimerHandler> _timerListener;
    Engine::Delegate<void(Timer::TimerState)> _timerStateListener;
};

} // namespace Vesk::CurrencySystem::Overlay
