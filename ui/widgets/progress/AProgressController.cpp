#include "ui/widgets/progress/AProgressController.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/math/Vector2.h"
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
    Engine::Vector2 range(m_RangeMin, m_RangeMax);
    if (context.Read(fields, "_Range", range))
    {
        // A reversed or non-finite range would make every clamp meaningless; keep the one already set.
        if (std::isfinite(range.x) && std::isfinite(range.y) && range.x <= range.y)
            SetRange(range.x, range.y);
        else
            ENGINE_LOG_ERROR("[ProgressController] Invalid range on " + Name() + ", keeping " +
                             std::to_string(m_RangeMin) + ".." + std::to_string(m_RangeMax));
    }
}

} // namespace Vesk::CustomUI
