/*
 * Shows a step's message in two stages: ShowBubble starts a coroutine that waits out the delay,
 * then Display sets the animator and the picture. The message is only parked in _nextBubbleText at
 * that point, and UpdateBubbleText moves it to the text component when called from outside. The
 * handle _delayedShowBubbleRoutine stands for the pending show and is emptied on cancel or once
 * the wait is over.
 */
#include "liveops/tutorials/TutorialBubbleController.h"

#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/localization/LocalizedString.h"

namespace Vesk::Tutorials
{

TutorialBubbleController::TutorialBubbleController()
    : _animatorHashShown(Engine::Animator::StringToHash("Shown")),
      _animatorHashUpdate(Engine::Animator::StringToHash("Update"))
{
}

void TutorialBubbleController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Object references go through _templateReferences, which Awake resolves; the plain flag is
    // read directly.
    _templateReferences.Read(fields, "_BubbleAnimator", _BubbleAnimator, context);
    context.Read(fields, "_IgnoreTimeScale", _IgnoreTimeScale);
    _templateReferences.Read(fields, "_BubbleText", _BubbleText, context);
    _templateReferences.Read(fields, "_BubbleImage", _BubbleImage, context);
}

void TutorialBubbleController::Awake() { _templateReferences.Resolve(*this); }

void TutorialBubbleController::CancelPendingShow()
{
    if (_delayedShowBubbleRoutine != nullptr)
        StopCoroutine(_delayedShowBubbleRoutine);
    _delayedShowBubbleRoutine.reset();
}

void TutorialBubbleController::ShowBubble(Engine::Ptr<ITutorialBubbleStep> step)
{
    CancelPendingShow();
    _step = std::move(step);
    // A null step still cancels the pending show, but leaves a bubble that is already visible as
    // it is.
    if (_step == nullptr)
        return;
    // Delay and time-scale choice are passed by value, so changing _IgnoreTimeScale later does not
    // affect a wait already started.
    _delayedShowBubbleRoutine = StartCoroutine(
        DelayedShowBubble(SharedAs<TutorialBubbleController>(), _step, _step->BubbleShowDelay(), _IgnoreTimeScale));
}

// Static and given a weak pointer, so a waiting coroutine does not keep the bubble alive; if the
// bubble is gone after the wait, nothing is shown. The step is held strongly and stays valid for
// Display.
Engine::IEnumerator TutorialBubbleController::DelayedShowBubble(Engine::Weak<TutorialBubbleController> bubble,
                                                                Engine::Ptr<ITutorialBubbleStep> step, float delay,
                                                                bool realtime)
{
    if (realtime)
        co_yield Engine::WaitForSecondsRealtime(delay);
    else
        co_yield Engine::WaitForSeconds(delay);
    if (const auto held = bubble.lock(); Engine::IsAlive(held))
    {
        // The wait is over, so the handle is dropped before Display; a later cancel then has no
        // finished routine to stop.
        held->_delayedShowBubbleRoutine.reset();
        held->Display(*step);
    }
}

void TutorialBubbleController::Display(const ITutorialBubbleStep& step)
{
    _nextBubbleText = step.BubbleMessage();
    if (_BubbleAnimator != nullptr)
    {
        _BubbleAnimator->SetBool(_animatorHashShown, true);
        // The bool does not change when the bubble is already open, so the trigger is what signals
        // a new message to the animator.
        _BubbleAnimator->SetTrigger(_animatorHashUpdate);
    }
    if (_BubbleImage != nullptr)
    {
        Engine::Ptr<Engine::Sprite> sprite;
        const bool hasSprite = step.TryToGetBubbleSprite(sprite) && sprite != nullptr;
        // A step without a picture hides the image object, so the previous step's sprite does not
        // linger.
        _BubbleImage->gameObject()->SetActive(hasSprite);
        if (hasSprite)
            _BubbleImage->SetSprite(sprite);
    }
}

void TutorialBubbleController::HideBubble()
{
    CancelPendingShow();
    if (_BubbleAnimator != nullptr)
        _BubbleAnimator->SetBool(_animatorHashShown, false);
}

void TutorialBubbleController::UpdateBubbleText()
{
    if (_BubbleText != nullptr)
        _BubbleText->SetStringReference(_nextBubbleText);
}

} // namespace Vesk::Tutorials
