#pragma once

#include <string>

#include "ui/widgets/progressbars/AProgressBarController.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class RichTextLabel;
}

namespace Vesk::CustomUI
{

/// Shows a bar's value as a whole percentage in a label while its view is shown; for an animating delta bar the
/// number runs to the new value over the bar's duration.
class ProgressBarPercentageDisplay : public View::AViewBehaviour
{
public:
    /// The bar shown.
    Engine::Ptr<AProgressBarController> ProgressBarController;
    /// The label written.
    Engine::Ptr<Engine::RichTextLabel> ValueText;

    /// Writes `value` as a percentage into the label.
    void DisplayPercentage(float value);
    /// `value` × 100 as a whole number (halves away from zero) followed by "%".
    static std::string GetPercentageString(float value);
    /// Follows a change of the bar.
    void OnProgressChanged(Engine::Ptr<AProgressBarController> progressBar);

protected:
    /// Follows the bar and shows its value at once.
    void OnShow() override;
    /// Stops following the bar (a running number tween goes on).
    void OnHide() override;

private:
    AProgressBarController::ChangeEvent::Callback Listener();

    float _currentTweenTarget = 0.0f;
    float _lastShownValue = 0.0f;
    Engine::Weak<AProgressBarController> _subscribed;
};

} // namespace Vesk::CustomUI
