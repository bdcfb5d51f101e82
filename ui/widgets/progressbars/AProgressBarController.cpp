/*
 * Stores a bar's progress and passes changes to its listeners through two virtual steps,
 * SetProgress and then ProgressChanged.
 */
#include "ui/widgets/progressbars/AProgressBarController.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI
{

void AProgressBarController::Progress(float progress)
{
    // Taken before the store overwrites it. In a 0 to 1 range, going from 0.5 to 1.3 stores 1 but
    // reports 0.8.
    const float old = _progress;
    SetProgress(progress);
    ProgressChanged(progress - old);
}

void AProgressBarController::SetProgress(float progress) { _progress = Constrained(progress); }

void AProgressBarController::ProgressChanged(float) { RaiseChanged(); }

void AProgressBarController::RaiseChanged()
{
    _onChangeEvent.Dispatch(std::static_pointer_cast<AProgressBarController>(shared_from_this()));
}

void AProgressBarController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_progress", _progress);
    ReadConstraint(fields, context, "Constrain", "Range", "ProgressBarController", Name());
}

} // namespace Vesk::CustomUI
