/*
 * Runs the show and hide cycle of one overlay item as a state machine: Hidden, Showing, Visible,
 * HideTimeOut, Hiding and back. Setters for requests, chunk animations and awaited display changes
 * store their reason and call UpdateState, which compares the reasons with the current state and
 * starts the next step. Animation callbacks and a delay coroutine then drive the rest, with each
 * change passing through SetState so that listeners hear of it. A timer handler separately drives
 * the notification toggle, and a flash with a shake signals a shortage of the currency.
 */
#include "currency/overlay/DynamicCurrencyOverlayItem.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Color.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "utils/extensions/TweenShortcutExtensions.h"

namespace Vesk::CurrencySystem::Overlay
{

namespace
{
// Real time, to match the WaitForSecondsRealtime wait below: a changed time scale neither
// stretches nor shortens the hide delays.
double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }
} // namespace

DynamicCurrencyOverlayItem::DynamicCurrencyOverlayItem()
    // Raw: taken off the handler before the item goes.
    : _timerStateListener([this](Timer::TimerState) { UpdateNotification(); })
{
}

// The handler is shared and can outlive the item, for instance in the overlay's pool, so a
// listener left on it would call into a destroyed object.
DynamicCurrencyOverlayItem::~DynamicCurrencyOverlayItem()
{
    if (_timerListener)
        _timerListener->SignalOnTimerStateChange().RemoveListener(_timerStateListener);
}

void DynamicCurrencyOverlayItem::SetNotificationToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
{
    _notificationToggle = std::move(toggle);
    UpdateNotification();
}

// The listener comes off the old handler before the pointer is replaced, because afterwards the
// item could no longer reach it. A null handler is allowed and turns the notification off.
void DynamicCurrencyOverlayItem::SetTimerListener(Engine::Ptr<Timer::TimerHandler> handler)
{
    if (_timerListener)
        _timerListener->SignalOnTimerStateChange().RemoveListener(_timerStateListener);
    _timerListener = std::move(handler);
    if (_timerListener)
        _timerListener->SignalOnTimerStateChange().AddListener(_timerStateListener);
    UpdateNotification();
}

void DynamicCurrencyOverlayItem::UpdateNotification()
{
    if (!_notificationToggle)
        return;
    if (!_timerListener)
    {
        _notificationToggle->SetState(false);
        return;
    }
    const Timer::TimerState state = _timerListener->State();
    // A paused timer counts as active. With NotifyWhenTimerActive false the result flips: Running
    // or Paused turns the toggle off, any other state turns it on.
    const bool active = state == Timer::TimerState::Running || state == Timer::TimerState::Paused;
    _notificationToggle->SetState(NotifyWhenTimerActive ? active : !active);
}

void DynamicCurrencyOverlayItem::OnEnable()
{
    CurrencyOverlayItem::OnEnable();
    UpdateNotification();
}

void DynamicCurrencyOverlayItem::SetIsRequested(bool requested)
{
    _isRequested = requested;
    UpdateState();
}

void DynamicCurrencyOverlayItem::SetWaitingForDisplayAnimationCount(int32_t count)
{
    _waitingForDisplayAnimation = count;
    UpdateState();
}

void DynamicCurrencyOverlayItem::SetIsAnimatingAddedChunks(bool animating)
{
    _isAnimatingAddedChunks = animating;
    UpdateState();
}

void DynamicCurrencyOverlayItem::SetIsAnimatingSpentChunks(bool animating)
{
    // Only the change from true to false stamps the time, and it does so before UpdateState, since
    // HideDelay reads the stamp to work out how long the item lingers.
    if (_isAnimatingSpentChunks && !animating)
        _chunksAnimationFinished = Now();
    _isAnimatingSpentChunks = animating;
    UpdateState();
}

void DynamicCurrencyOverlayItem::AddWaitingForDisplayAnimation()
{
    ++_waitingForDisplayAnimation;
    UpdateState();
}

// Counts overlapping animations so the flag falls only with the last one. The promise may settle
// after the item is gone, hence the weak pointer. A null promise counts as finished at once, which
// keeps the counter balanced.
void DynamicCurrencyOverlayItem::SetChunksAddedAnimationPromise(const Engine::Ptr<Engine::IBasePromise>& promise)
{
    ++_currentAddedAnimations;
    _isAnimatingAddedChunks = true;
    UpdateState();
    const Engine::Weak<DynamicCurrencyOverlayItem> weakSelf = SharedAs<DynamicCurrencyOverlayItem>();
    const auto complete = [weakSelf] {
        if (const auto self = weakSelf.lock())
            self->OnChunksAddedAnimationComplete();
    };
    if (promise)
        promise->Finally(complete);
    else
        complete();
}

void DynamicCurrencyOverlayItem::SetChunksSpentAnimationPromise(const Engine::Ptr<Engine::IBasePromise>& promise)
{
    ++_currentSpentAnimations;
    _isAnimatingSpentChunks = true;
    UpdateState();
    const Engine::Weak<DynamicCurrencyOverlayItem> weakSelf = SharedAs<DynamicCurrencyOverlayItem>();
    const auto complete = [weakSelf] {
        if (const auto self = weakSelf.lock())
            self->OnSpentChunksAnimationComplete();
    };
    if (promise)
        promise->Finally(complete);
    else
        complete();
}

void DynamicCurrencyOverlayItem::OnChunksAddedAnimationComplete()
{
    // The comparison uses the value before the decrement. With two animations running, the first
    // completion sees 2 and leaves the flag set; the second sees 1 and clears it.
    if (_currentAddedAnimations-- == 1)
        SetIsAnimatingAddedChunks(false);
}

void DynamicCurrencyOverlayItem::OnSpentChunksAnimationComplete()
{
    if (_currentSpentAnimations-- == 1)
        SetIsAnimatingSpentChunks(false);
}

bool DynamicCurrencyOverlayItem::HasReason() const
{
    return _isAnimatingAddedChunks || _isAnimatingSpentChunks || _isRequested || _waitingForDisplayAnimation > 0;
}

// Picks how many seconds a visible item stays once its last reason is gone. Say DelayAfterChunks
// is 2 and spent chunks ended 0.5 s ago: 1.5 s remain. If DelayAfterWaitingForDisplay is 3 and
// that wait ended 1 s ago, 2 s remain, and the longer 2 wins. With both windows past,
// DelayAfterRequired applies.
float DynamicCurrencyOverlayItem::HideDelay() const
{
    const double now = Now();
    const double sinceChunks = now - _chunksAnimationFinished;
    const double afterChunks =
        sinceChunks < DelayAfterChunks ? DelayAfterChunks - sinceChunks : static_cast<double>(DelayAfterRequired);
    const double sinceWaiting = now - _waitingForDisplayFinished;
    const double afterWaiting = DelayAfterWaitingForDisplay - sinceWaiting;
    return static_cast<float>(afterWaiting > afterChunks && sinceWaiting < DelayAfterWaitingForDisplay ? afterWaiting
                                                                                                       : afterChunks);
}

void DynamicCurrencyOverlayItem::UpdateState()
{
    if (HasReason())
    {
        switch (_currentState)
        {
        case State::Hidden:
        case State::Hiding:
        {
            // The state changes before the animation starts, because a completion that comes at
            // once sets Visible and must not be overwritten by Showing.
            SetState(State::Showing);
            if (_animatedLayout)
            {
                const Engine::Weak<DynamicCurrencyOverlayItem> weakSelf = SharedAs<DynamicCurrencyOverlayItem>();
                _animatedLayout->AnimateIn([weakSelf] {
                    if (const auto self = weakSelf.lock())
                        self->OnAnimationInComplete();
                });
            }
            else
                OnAnimationInComplete();
            break;
        }
        // The item is still on screen during the timeout, so cancelling the wait is enough and no
        // intro animation is played.
        case State::HideTimeOut:
            StopAnimateOutRoutine();
            SetState(State::Visible);
            break;
        case State::Showing:
        case State::Visible:
            break;
        }
        return;
    }
    // An item whose reason vanishes while it is still appearing gets no linger time. Hidden,
    // HideTimeOut and Hiding need nothing here, as they are already out or on their way.
    if (_currentState == State::Showing)
        StartAnimateOutRoutine(0.0f);
    else if (_currentState == State::Visible)
        StartAnimateOutRoutine(HideDelay());
}

void DynamicCurrencyOverlayItem::SetState(State newState)
{
    _currentState = newState;
    _onStateUpdatedEvent.Dispatch(this);
    if (_currentState != State::Visible)
        return;
    // Becoming visible fulfils the awaited display changes, however many were counted. The time is
    // stamped before UpdateState so HideDelay grants the full wait. With no other reason left,
    // this nested call already moves the item to HideTimeOut, so listeners of the signal below may
    // find that state instead of Visible.
    if (_waitingForDisplayAnimation > 0)
    {
        _waitingForDisplayFinished = Now();
        _waitingForDisplayAnimation = 0;
        UpdateState();
    }
    _onStateChangedToVisible.Dispatch();
}

void DynamicCurrencyOverlayItem::StartAnimateOutRoutine(float duration)
{
    // One wait at a time: a pending routine keeps its own delay, and a second call neither
    // restarts nor shortens it.
    if (_animateOutDelayRoutine)
        return;
    if (isActiveAndEnabled())
        _animateOutDelayRoutine =
            StartCoroutine(AnimateOutDelayRoutine(SharedAs<DynamicCurrencyOverlayItem>(), duration));
    SetState(State::HideTimeOut);
}

void DynamicCurrencyOverlayItem::StopAnimateOutRoutine()
{
    if (_animateOutDelayRoutine)
        StopCoroutine(_animateOutDelayRoutine);
    // The handle must be cleared as well, since StartAnimateOutRoutine refuses to start while one
    // is held.
    _animateOutDelayRoutine.reset();
}

Engine::IEnumerator DynamicCurrencyOverlayItem::AnimateOutDelayRoutine(Engine::Weak<DynamicCurrencyOverlayItem> item,
                                                                       float duration)
{
    // The strong pointer lives only inside this if, so the wait that follows does not keep the
    // item alive; it is locked again afterwards and the routine ends if the item has gone.
    if (const auto self = item.lock())
        self->SetState(State::HideTimeOut);
    if (duration > 0.0f)
        co_yield Engine::WaitForSecondsRealtime(duration);
    else
        co_yield nullptr;
    const auto self = item.lock();
    if (!self)
        co_return;
    self->_animateOutDelayRoutine.reset();
    self->SetState(State::Hiding);
    if (self->_animatedLayout)
    {
        const Engine::Weak<DynamicCurrencyOverlayItem> weakSelf = self;
        self->_animatedLayout->AnimateOut(
            [weakSelf] {
                if (const auto owner = weakSelf.lock())
                    owner->OnAnimationOutComplete();
            },
            false);
    }
    else
        self->OnAnimationOutComplete();
}

void DynamicCurrencyOverlayItem::OnAnimationInComplete() { SetState(State::Visible); }

void DynamicCurrencyOverlayItem::OnAnimationOutComplete() { SetState(State::Hidden); }

void DynamicCurrencyOverlayItem::AnimateNotEnoughCurrency()
{
    // Earlier tweens under this id are ended before the colours are read below. Reading them in
    // the middle of a flash would store a reddish tint as the colour to return to.
    Engine::TweenManager::Kill(this, true);
    if (!currencyImage || !currencyText)
        return;
    const Engine::Ptr<Engine::Object> id = SharedAs<Engine::Object>();
    const Engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Engine::Color imageColor = currencyImage->color();
    const Engine::Color textColor = currencyText->color();
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(Engine::Tweens::DOColor(currencyImage, red, 0.3f));
    sequence->Append(Engine::Tweens::DOColor(currencyImage, imageColor, 2.0f));
    sequence->Insert(0.0f, Engine::Tweens::DOColor(currencyText, red, 0.3f));
    // Append continues from the end of the sequence. Both parts turn red from 0 to 0.3 s, the
    // image fades back until 2.3 s, and the text holds red until then and fades back by 4.3 s.
    sequence->Append(Engine::Tweens::DOColor(currencyText, textColor, 2.0f));
    sequence->SetId(id);
    // The shakes run beside the sequence but share its id, so the next call's Kill ends them too.
    for (const auto& shaken : {currencyImage->transform(), currencyText->transform()})
        ExtensionMethods::TweenShortcutExtensions::TweenBlendablePunchPosition(
            shaken, Engine::Vector3(0.2f, 0.0f, 0.0f), 1.5f, 10, 1.0f)
            ->SetId(id);
}

void DynamicCurrencyOverlayItem::HandleIntCurrencyChange(const CurrencyChange<int32_t>& change)
{
    // The base class takes the change first, so listeners are told only after it has been handled.
    CurrencyOverlayItem::HandleIntCurrencyChange(change);
    _onCurrencyUpdatedEvent.Dispatch(this);
}

void DynamicCurrencyOverlayItem::HandleDoubleCurrencyChange(const CurrencyChange<double>& change)
{
    CurrencyOverlayItem::HandleDoubleCurrencyChange(change);
    _onCurrencyUpdatedEvent.Dispatch(this);
}

void DynamicCurrencyOverlayItem::OnDisable()
{
    CurrencyOverlayItem::OnDisable();
    StopAnimateOutRoutine();
}

// The delays are in seconds, as HideDelay compares them with differences between Now() readings.
void DynamicCurrencyOverlayItem::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    CurrencyOverlayItem::ReadFields(fields, context);
    context.Read(fields, "DelayAfterRequired", DelayAfterRequired);
    context.Read(fields, "DelayAfterWaitingForDisplay", DelayAfterWaitingForDisplay);
    context.Read(fields, "DelayAfterChunks", DelayAfterChunks);
    context.Read(fields, "NotifyWhenTimerActive", NotifyWhenTimerActive);
}

} // namespace Vesk::CurrencySystem::Overlay
