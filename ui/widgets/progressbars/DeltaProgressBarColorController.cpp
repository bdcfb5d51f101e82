#include "ui/widgets/progressbars/DeltaProgressBarColorController.h"

#include "data/values/ValueJson.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CustomUI
{

void DeltaProgressBarColorController::Awake()
{
    Engine::MonoBehaviour::Awake();
    auto bar = GetComponent<DeltaProgressBarController>();
    _progressBarController = bar;
    if (!bar)
    {
        ENGINE_LOG_ERROR("[DeltaProgressBarColorController] No DeltaProgressBarController on " + Name());
        return;
    }
    bar->OnChangeEvent().AddListener(AProgressBarController::ChangeEvent::Callback::BindWeak(
        SharedAs<DeltaProgressBarColorController>(), &DeltaProgressBarColorController::OnChange));
    OnChange(bar);
}

void DeltaProgressBarColorController::OnChange(Engine::Ptr<AProgressBarController> progressBar)
{
    auto bar = _progressBarController.lock();
    if (!progressBar || !Engine::IsAlive(bar))
        return;
    bar->DeltaFIllColor(bar->Progress() - bar->DisplayedProgress() < 0.0f ? DecreasingColor : IncreasingColor);
}

void DeltaProgressBarColorController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    DataStructures::ValueJson::ReadAssetField(fields, "IncreasingColor", IncreasingColor, context);
    DataStructures::ValueJson::ReadAssetField(fields, "DecreasingColor", DecreasingColor, context);
}

} // namespace Vesk::CustomUI
