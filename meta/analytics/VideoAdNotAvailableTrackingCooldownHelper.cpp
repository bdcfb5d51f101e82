/*
 * Decides whether an unavailable video advert may be reported, using a list of recent reports that
 * the same search prunes.
 */
#include "meta/analytics/VideoAdNotAvailableTrackingCooldownHelper.h"

#include "platform/runtime/Clock.h"

namespace Cogfront::Entities::Analytics::Scripts
{

bool VideoAdNotAvailableTrackingCooldownHelper::ShouldReport(const std::string& locationId)
{
    const auto now = Engine::Clock::UtcNow();
    const auto threshold = now - COOLDOWN;
    // Backwards, so that an erase does not shift the entries still to be visited.
    for (size_t i = _entries.size(); i-- > 0;)
    {
        if (_entries[i].Time < threshold)
        {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (_entries[i].LocationId == locationId)
            return false;
    }
    _entries.push_back({locationId, now});
    return true;
}

} // namespace Cogfront::Entities::Analytics::Scripts
