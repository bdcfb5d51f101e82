/*
 * Connects a button to the frame rate setter while the view is shown. The display keeps no rate of
 * its own: it asks the setter each time, so showing the view again picks up a change made
 * elsewhere.
 */
#include "integrations/platform/FrameRateAnimatedToggleDisplay.h"

#include "integrations/platform/FrameRateSetter.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"

namespace Vesk::Utils::FrameRateSetting
{

void FrameRateAnimatedToggleDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "ToggleAnimation1ID", ToggleAnimation1ID);
    context.Read(fields, "ToggleAnimation2ID", ToggleAnimation2ID);
    context.Read(fields, "ToggleAnimation1EndID", ToggleAnimation1EndID);
    context.Read(fields, "ToggleAnimation2EndID", ToggleAnimation2EndID);
}

void FrameRateAnimatedToggleDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    if (Engine::IsAlive(Button))
    {
        Button->onClick().AddListener(_onClick);
        // Remembers which button got the listener, so OnHide removes it from that one even if the
        // Button field has changed since.
        _subscribedButton = Button;
    }
    // Opening the view goes straight to the end state; only a click plays the transition.
    ShowState(false);
}

void FrameRateAnimatedToggleDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    if (const auto button = _subscribedButton.lock())
        button->onClick().RemoveListener(_onClick);
    _subscribedButton.reset();
}

void FrameRateAnimatedToggleDisplay::OnClick()
{
    FrameRateSetter::SetTargetFps(FrameRateSetter::GetTargetFps() == 60 ? 30 : 60);
    // Comes after the switch because ShowState reads the new target: going from 30 to 60 plays
    // ToggleAnimation1ID.
    ShowState(true);
}

void FrameRateAnimatedToggleDisplay::ShowState(bool animated)
{
    if (!Engine::IsAlive(Animator))
        return;
    const bool sixty = FrameRateSetter::GetTargetFps() == 60;
    if (animated)
        Animator->Play(sixty ? ToggleAnimation1ID : ToggleAnimation2ID);
    else
        Animator->Play(sixty ? ToggleAnimation1EndID : ToggleAnimation2EndID);
}

} // namespace Vesk::Utils::FrameRateSetting
