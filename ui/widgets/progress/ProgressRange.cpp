/*
 * Loads a min/max pair from authored fields and replaces the caller's values only when the pair is
 * usable.
 */
#include "ui/widgets/progress/ProgressRange.h"

#include <cmath>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/math/Vector2.h"

namespace Vesk::CustomUI::ProgressRange
{

void Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context, const std::string& error,
          float& min, float& max)
{
    // Read into a local so that min and max change together or not at all, and the log can still
    // print the kept values.
    Engine::Vector2 range(min, max);
    if (!context.Read(fields, key, range))
        return;
    if (std::isfinite(range.x) && std::isfinite(range.y) && range.x <= range.y)
    {
        min = range.x;
        max = range.y;
        return;
    }
    ENGINE_LOG_ERROR(error + ", keeping " + std::to_string(min) + ".." + std::to_string(max));
}

} // namespace Vesk::CustomUI::ProgressRange
