/*
 * Gives the engagement base a clock in whole Unix seconds and refuses its two save-object
 * accessors, so calling either one throws instead of returning a pointer.
 */
#include "meta/analytics/EngagementTimeTracker.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/time/DateTime.h"
#include "progression/timers/TimerUtils.h"

namespace Cogfront::Entities::Analytics::Scripts
{

int64_t EngagementTimeTracker::GetCurrentTimestamp()
{
    const Engine::TimeSpan sinceEpoch = Vesk::Timer::TimerUtils::UtcNow() - Engine::DateTime::UnixEpoch();
    // The fraction of a second is dropped: 1.9 s after the epoch gives 1.
    return sinceEpoch.count() / Engine::TimeSpans::TICKS_PER_SECOND;
}

Vesk::Analytics::EngagementTracking::IEngagementTimeSO* EngagementTimeTracker::Data()
{
    throw Engine::InvalidOperationException("Use variables");
}

Vesk::Saving::Dirty::IDirtyFlag* EngagementTimeTracker::RootSaveObject()
{
    throw Engine::InvalidOperationException("Use variables");
}

} // namespace Cogfront::Entities::Analytics::Scripts
