/*
 * Shows a gain or loss with two fills, one standing still and one moving. Setup picks the mode,
 * which later SetDeltaProgress calls use to choose the moving fill, so it must run first.
 */
#include "ui/widgets/progressbars/ABaseDeltaProgressBarView.h"

#include "ui/EnumArguments.h"

namespace Vesk::CustomUI
{

void ABaseDeltaProgressBarView::Setup(float targetFill, float currentFill)
{
    _targetFill = targetFill;
    // From 0.5 to 0.8 the main fill starts at 0.5 and the delta fill stands at 0.8.
    _currentMode = targetFill - currentFill < 0.0f ? BarMode::Decreasing : BarMode::Increasing;
    SetMainFill(targetFill);
    if (_currentMode == BarMode::Increasing)
    {
        SetMainFill(currentFill);
        SetDeltaFill(targetFill);
    }
    else
    {
        SetMainFill(targetFill);
        SetDeltaFill(currentFill);
    }
    SetDeltaProgress(currentFill);
}

void ABaseDeltaProgressBarView::SetDeltaProgress(float deltaProgress)
{
    switch (_currentMode)
    {
    case BarMode::Increasing:
        SetMainFill(deltaProgress);
        return;
    case BarMode::Decreasing:
        SetDeltaFill(deltaProgress);
        return;
    }
    UI::EnumArguments::ThrowOutOfRange("_currentMode", static_cast<int64_t>(_currentMode));
}

} // namespace Vesk::CustomUI
