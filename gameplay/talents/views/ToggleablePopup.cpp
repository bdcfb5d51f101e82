/*
 * Drives one popup root between hidden and shown, all through UpdateState. Awake and OnHide snap
 * it shut, a click opens or toggles it, and a coroutine started on showing closes it again. At
 * most one tween and one hide timer are kept; StopRunning ends both before a new state is applied.
 */
#include "gameplay/talents/views/ToggleablePopup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"

namespace Cogfront
{
namespace
{

// A click this long after a tween started is taken even when the tween is still reported as playing.
constexpr float POPUP_CLICK_GRACE = 0.3f;

} // namespace

void ToggleablePopup::Awake()
{
    AViewBehaviour::Awake();
    if (Engine::IsAlive(button))
        button->onClick().AddListener(_onButtonClicked);
    UpdateState(false, true, true);
}

void ToggleablePopup::OnHide()
{
    AViewBehaviour::OnHide();
    UpdateState(false, true, true);
}

void ToggleablePopup::OnDestroy()
{
    StopRunning();
    if (Engine::IsAlive(button))
        button->onClick().RemoveListener(_onButtonClicked);
    AViewBehaviour::OnDestroy();
}

void ToggleablePopup::SetButton(const Engine::Ptr<Engine::Button>& newButton)
{
    if (Engine::IsAlive(button))
        button->onClick().RemoveListener(_onButtonClicked);
    button = newButton;
    if (Engine::IsAlive(button))
        button->onClick().AddListener(_onButtonClicked);
}

void ToggleablePopup::StopRunning()
{
    if (_scaleTween)
        _scaleTween->Kill();
    _scaleTween.reset();
    if (_hideRoutine)
        StopCoroutine(_hideRoutine);
    _hideRoutine.reset();
}

void ToggleablePopup::UpdateState(bool state, bool immediate, bool force)
{
    const float scale = state ? 1.0f : 0.0f;
    if (immediate)
    {
        StopRunning();
        _currentState = state;
        if (Engine::IsAlive(targetRoot))
        {
            targetRoot->SetActive(state);
            targetRoot->transform()->SetLocalScale({scale, scale, scale});
        }
        return;
    }
    // An unforced request for the present state leaves the running tween and hide timer alone.
    if (!force && state == _currentState)
        return;
    _currentState = state;
    StopRunning();
    if (!Engine::IsAlive(targetRoot))
        return;
    if (state)
    {
        targetRoot->SetActive(true);
        // The wait covers the scale-in as well: with the defaults 0.2 + 1.0, hiding starts 1.2 s
        // after the show.
        _hideRoutine = StartCoroutine(HideRoutine(SharedAs<ToggleablePopup>(), tweenDuration + hideDelay));
    }
    auto tween = Engine::Tweens::DOScale(targetRoot->transform(), scale, tweenDuration);
    tween->SetEase(state ? showEase : hideEase);
    if (!state)
    {
        // Deactivation waits for the scale-out, and the weak reference keeps the callback from
        // holding the root alive.
        const Engine::Weak<Engine::GameObject> root = targetRoot;
        tween->OnComplete([root] {
            if (const auto held = root.lock(); Engine::IsAlive(held))
                held->SetActive(false);
        });
    }
    _scaleTween = std::move(tween);
}

Engine::IEnumerator ToggleablePopup::HideRoutine(Engine::Weak<ToggleablePopup> popup, float seconds)
{
    co_yield Engine::WaitForSeconds(seconds);
    if (const auto held = popup.lock(); Engine::IsAlive(held))
    {
        // Cleared first because UpdateState calls StopRunning, which would otherwise stop the
        // coroutine that is running this code.
        held->_hideRoutine.reset();
        held->UpdateState(false, false, false);
    }
}

void ToggleablePopup::OnButtonClicked()
{
    _toggleButtonPressed.Dispatch(this);
    if (!allowManualHide)
    {
        // Forced, so a click on an open popup starts the hide timer over.
        UpdateState(true, false, true);
        return;
    }
    // With the default duration, clicks are dropped for at most 0.2 + 0.3 = 0.5 s while the tween
    // plays.
    if (_scaleTween && _scaleTween->IsPlaying() && _scaleTween->Elapsed() < tweenDuration + POPUP_CLICK_GRACE)
        return;
    UpdateState(!_currentState, false, false);
}

} // namespace Cogfront
