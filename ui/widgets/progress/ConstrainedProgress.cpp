/*
 * Keeps the clamp switch and its range, applies them to a value on request, and loads both from
 * authored fields while refusing an unusable range.
 */
#include "ui/widgets/progress/ConstrainedProgress.h"

#include <cmath>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CustomUI
{

void ConstrainedProgress::SetRange(float min, float max)
{
    // Stored without a check, so callers must pass finite bounds with min not above max;
    // ReadConstraint tests them before calling.
    m_RangeMin = min;
    m_RangeMax = max;
}

float ConstrainedProgress::Constrained(float progress) const
{
    return m_Constrain ? Utils::Helpers::MathHelper::Limit(progress, m_RangeMin, m_RangeMax) : progress;
}

void ConstrainedProgress::ReadConstraint(const Engine::Json& fields, Engine::AssetLoadContext& context,
                                         std::string_view constrainKey, std::string_view rangeKey,
                                         const std::string& logName, const std::string& owner)
{
    context.Read(fields, constrainKey, m_Constrain);
    Engine::Vector2 range(m_RangeMin, m_RangeMax);
    if (!context.Read(fields, rangeKey, range))
        return;
    // The order test alone would let -infinity..infinity through. Equal bounds are accepted and
    // pin the value to one number.
    if (std::isfinite(range.x) && std::isfinite(range.y) && range.x <= range.y)
        SetRange(range.x, range.y);
    else
        VDEBUG_LOG_ERROR(Core::LogHeader::Make(logName) + "Invalid range on " + owner + ", keeping " +
                         std::to_string(m_RangeMin) + ".." + std::to_string(m_RangeMax));
}

} // namespace Vesk::CustomUI
