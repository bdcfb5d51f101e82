#include "ui/widgets/progress/AProgressController.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/widgets/progress/ProgressRange.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CustomUI
{

void AProgressController::Progress(float progress)
{
    const float old = m_Progress;
    SetProgress(progress);
    HandleProgressChanged(progress - old);
}

void AProgressController::SetProgress(float progress)
{
    m_Progress = m_Constrain ? Utils::Helpers::MathHelper::Limit(progress, m_RangeMin, m_RangeMax) : progress;
}

void AProgressController::SetRange(float min, float max)
{
    m_RangeMin = min;
    m_RangeMax = max;
}

void AProgressController::HandleProgressChanged(float) { _onChangeEvent.Dispatch(SharedAs<AProgressController>()); }

void AProgressController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_Progress", m_Progress);
    context.Read(fields, "_Constrain", m_Constrain);
    ProgressRange::Read(fields, "_Range", context, "[ProgressController] Invalid range on " + Name(), m_RangeMin,
                        m_RangeMax);
}

} // namespace Vesk::CustomUI
