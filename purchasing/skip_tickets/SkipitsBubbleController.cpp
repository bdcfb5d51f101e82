/*
 * Collects the player's choice in two steps: a button click only records the result, and hiding
 * the bubble sends it. The reset clears both the listeners and the recorded result, so a reused
 * bubble starts without an earlier caller or answer.
 */
#include "purchasing/skip_tickets/SkipitsBubbleController.h"

#include "currency/displays/CurrencyDisplay.h"
#include "platform/ui/Button.h"

namespace Vesk::Skipits
{

void SkipitsBubbleController::SetDefaultState()
{
    AInfoBubbleController::SetDefaultState();
    // A listener left here would receive the answer meant for the bubble's next user.
    _onSelectedType.RemoveAllListeners();
    _currentResult = Result::Nothing;
}

void SkipitsBubbleController::SetDefinition(const Engine::Ptr<SkipitsBubbleDefinition>& definition)
{
    AInfoBubbleController::SetDefinition(definition);
    if (const auto display = m_SkipCurrencyDisplay.lock(); Engine::IsAlive(display) && definition)
        display->SetAmount(definition->SkipAmount());
}

void SkipitsBubbleController::Awake()
{
    AInfoBubbleController::Awake();
    if (const auto video = m_VideoButton.lock())
    {
        video->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &SkipitsBubbleController::OnVideoClicked));
        // Remembers the button actually bound, so OnDestroy unbinds that one even if the public
        // field has been pointed elsewhere.
        _boundVideo = video;
    }
    if (const auto skip = m_SkipCurrencyButton.lock())
    {
        skip->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &SkipitsBubbleController::OnSkipClicked));
        _boundSkip = skip;
    }
    VisibilityChanged.AddListener(
        Engine::Signal<bool>::Callback::Bind(this, &SkipitsBubbleController::OnVisibilityChanged));
}

void SkipitsBubbleController::OnDestroy()
{
    if (const auto video = _boundVideo.lock())
        video->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &SkipitsBubbleController::OnVideoClicked));
    if (const auto skip = _boundSkip.lock())
        skip->onClick().RemoveListener(Engine::Signal<>::Callback::Bind(this, &SkipitsBubbleController::OnSkipClicked));
    AInfoBubbleController::OnDestroy();
}

void SkipitsBubbleController::OnVisibilityChanged(bool visible)
{
    // Pressing skip and then hiding sends Skip; hiding with no press sends Nothing. With several
    // presses the last one counts.
    if (!visible)
        _onSelectedType.Dispatch(_currentResult);
}

} // namespace Vesk::Skipits
