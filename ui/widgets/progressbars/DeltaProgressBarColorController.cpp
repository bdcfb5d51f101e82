/*
 * Picks the colour of a delta bar's second fill from the sign of the gap between value and shown
 * value. Awake finds the bar and subscribes, after which each change event leads back to OnChange.
 */
#include "ui/widgets/progressbars/DeltaProgressBarColorController.h"

#include "data/values/ValueJson.h"
#include "ui/widgets/progressbars/ProgressBarFollowing.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::CustomUI
{

void DeltaProgressBarColorController::Awake()
{
    Engine::MonoBehaviour::Awake();
    ProgressBarFollowing::FollowBarOnObject(*this, _progressBarController, "DeltaProgressBarColorController",
                                            "DeltaProgressBarController");
}

void DeltaProgressBarColorController::OnChange(Engine::Ptr<AProgressBarController> progressBar)
{
    auto bar = _progressBarController.lock();
    if (!progressBar || !Engine::IsAlive(bar))
        return;
    // With a value of 0.3 and 0.7 still shown, the gap is -0.4 and counts as a loss; a gap of 0
    // counts as a gain.
    bar->DeltaFIllColor(bar->Progress() - bar->DisplayedProgress() < 0.0f ? DecreasingColor : IncreasingColor);
}

void DeltaProgressBarColorController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Vesk::Utils::ReadAssetValue(fields, "IncreasingColor", IncreasingColor, context);
    Vesk::Utils::ReadAssetValue(fields, "DecreasingColor", DecreasingColor, context);
}

} // namespace Vesk::CustomUI
