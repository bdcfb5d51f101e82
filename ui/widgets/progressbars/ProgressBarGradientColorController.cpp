/*
 * Tints a bar's main fill according to how full it looks. Awake finds the bar and subscribes; each
 * change then runs OnChange, which turns the shown value into a fraction of the range maximum and
 * sets the blended colour. Using the shown value makes the colour follow a delta bar's animation
 * instead of jumping to its end.
 */
#include "ui/widgets/progressbars/ProgressBarGradientColorController.h"

#include <algorithm>
#include <cmath>

#include "data/values/ValueJson.h"
#include "ui/widgets/progressbars/ProgressBarFollowing.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::CustomUI
{

void ProgressBarGradientColorController::Awake()
{
    Engine::MonoBehaviour::Awake();
    ProgressBarFollowing::FollowBarOnObject(*this, _progressBarController, "ProgressBarGradientColorController",
                                            "progress bar");
}

void ProgressBarGradientColorController::OnChange(Engine::Ptr<AProgressBarController> progressBar)
{
    auto bar = _progressBarController.lock();
    if (!progressBar || !Engine::IsAlive(bar))
        return;
    // A range whose maximum is 0 would give infinity or not a number: the bar counts as empty.
    const float value = bar->DisplayedProgress() / bar->RangeMax();
    bar->FIllColor(GetColor(std::isfinite(value) ? value : 0.0f));
}

Engine::Color ProgressBarGradientColorController::GetColor(float value) const
{
    // Squaring keeps the colour near the empty end for longer: 0.5 gives t = 0.25, which with the
    // default colours is (0.75, 0.25, 0, 1). Values above 1 stay at the full colour.
    const float t = std::min(value * value, 1.0f);
    return {EmptyColor.r + (FullColor.r - EmptyColor.r) * t, EmptyColor.g + (FullColor.g - EmptyColor.g) * t,
            EmptyColor.b + (FullColor.b - EmptyColor.b) * t, EmptyColor.a + (FullColor.a - EmptyColor.a) * t};
}

void ProgressBarGradientColorController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "EmptyColor", EmptyColor, context);
    Vesk::Utils::ReadAssetValue(fields, "FullColor", FullColor, context);
}

} // namespace Vesk::CustomUI
