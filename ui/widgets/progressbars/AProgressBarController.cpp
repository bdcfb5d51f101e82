#include "ui/widgets/progressbars/AProgressBarController.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/widgets/progress/ProgressRange.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CustomUI
{

void AProgressBarController::Progress(float progress)
{
    const float old = _progress;
    SetProgress(progress);
    ProgressChanged(progress - old);
}

void AProgressBarController::SetProgress(float progress)
{
    _progress = m_Constrain ? Utils::Helpers::MathHelper::Limit(progress, m_RangeMin, m_RangeMax) : progress;
}

void AProgressBarController::SetRange(float min, float max)
{
    m_RangeMin = min;
    m_RangeMax = max;
}

void AProgressBarController::ProgressChanged(float) { RaiseChanged(); }

void AProgressBarController::RaiseChanged()
{
    _onChangeEvent.Dispatch(std::static_pointer_cast<AProgressBarController>(shared_from_this()));
}

void AProgressBarController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_progress", _progress);
    context.Read(fields, "Constrain", m_Constrain);
    ProgressRange::Read(fields, "Range", context, "[ProgressBarController] Invalid range on " + Name(), m_RangeMin,
                        m_RangeMax);
}

} // namespace Vesk::CustomUI
