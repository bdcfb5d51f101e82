/*
 * Shows a bar's value as percentage text while the view is visible. OnShow subscribes and writes
 * the current value, and OnHide unsubscribes. A new target on an animating delta bar starts a
 * tween that counts the number towards it; otherwise the text is set directly.
 */
#include "ui/widgets/progressbars/ProgressBarPercentageDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/math/Mathf.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/widgets/progressbars/DeltaProgressBarController.h"

namespace Vesk::CustomUI
{

// Built from the same object and method on show and on hide, so the removal names the listener
// that was added.
AProgressBarController::ChangeEvent::Callback ProgressBarPercentageDisplay::Listener()
{
    return AProgressBarController::ChangeEvent::Callback::BindWeak(SharedAs<ProgressBarPercentageDisplay>(),
                                                                   &ProgressBarPercentageDisplay::OnProgressChanged);
}

void ProgressBarPercentageDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    if (!Engine::IsAlive(ProgressBarController))
        return;
    ProgressBarController->OnChangeEvent().AddListener(Listener());
    _subscribed = ProgressBarController;
    // Subscribing alone shows nothing until the next change, so the current value is written now.
    DisplayPercentage(ProgressBarController->Progress());
}

void ProgressBarPercentageDisplay::OnHide()
{
    // The bar followed may have been replaced while shown: leave the one subscribed to.
    if (auto bar = _subscribed.lock())
        bar->OnChangeEvent().RemoveListener(Listener());
    _subscribed.reset();
    AViewBehaviour::OnHide();
}

void ProgressBarPercentageDisplay::DisplayPercentage(float value)
{
    // Kept even without a text label, because the counting tween reads its start from here.
    _lastShownValue = value;
    if (Engine::IsAlive(ValueText))
        ValueText->SetText(GetPercentageString(value));
}

std::string ProgressBarPercentageDisplay::GetPercentageString(float value)
{
    const double percent = static_cast<double>(value) * 100.0;
    if (std::isnan(percent))
        return "NaN%";
    if (std::isinf(percent))
        return percent > 0.0 ? "Infinity%" : "-Infinity%";
    // Rounded as a custom "0" format rounds: halves away from zero; a value that rounds to zero shows no sign.
    const double rounded = std::round(percent);
    return fmt::format("{:.0f}%", rounded == 0.0 ? 0.0 : rounded);
}

void ProgressBarPercentageDisplay::OnProgressChanged(Engine::Ptr<AProgressBarController> progressBar)
{
    auto delta = std::dynamic_pointer_cast<DeltaProgressBarController>(ProgressBarController);
    // A delta bar also raises changes while its shown value moves; comparing targets keeps those
    // steps from restarting the tween.
    if (Engine::IsAlive(delta) && delta->Animate() &&
        std::abs(delta->Progress() - _currentTweenTarget) > Engine::Mathf::Epsilon)
    {
        // Ends the earlier count, found by the target set below, so that two tweens do not write
        // the same text. The new one continues from the number last shown.
        Engine::TweenManager::Kill(this, false);
        _currentTweenTarget = delta->Progress();
        Engine::Weak<ProgressBarPercentageDisplay> weakSelf = SharedAs<ProgressBarPercentageDisplay>();
        auto tween = Engine::Tweens::To(
            [weakSelf] {
                auto self = weakSelf.lock();
                return self ? self->_lastShownValue : 0.0f;
            },
            [weakSelf](float value) {
                if (auto self = weakSelf.lock(); Engine::IsAlive(self))
                    self->DisplayPercentage(value);
            },
            _currentTweenTarget, delta->Duration());
        tween->SetEase(Engine::Ease::OutCubic);
        tween->SetTarget(SharedAs<ProgressBarPercentageDisplay>());
        return;
    }
    if (progressBar)
        DisplayPercentage(progressBar->Progress());
}

} // namespace Vesk::CustomUI
