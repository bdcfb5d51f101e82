/*
 * Stores progress, clamped through ConstrainedProgress, and then raises the change event through
 * the virtual HandleProgressChanged.
 */
#include "ui/widgets/progress/AProgressController.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI
{

void AProgressController::Progress(float progress)
{
    const float old = m_Progress;
    SetProgress(progress);
    // The delta uses the value as given: from 0.9 in range 0..1, Progress(1.5) stores 1 but
    // reports 0.6.
    HandleProgressChanged(progress - old);
}

void AProgressController::SetProgress(float progress) { m_Progress = Constrained(progress); }

void AProgressController::HandleProgressChanged(float) { _onChangeEvent.Dispatch(SharedAs<AProgressController>()); }

void AProgressController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_Progress", m_Progress);
    ReadConstraint(fields, context, "_Constrain", "_Range", "ProgressController", Name());
}

} // namespace Vesk::CustomUI
