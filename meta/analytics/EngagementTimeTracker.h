#pragma once

#include <cstdint>

#include "integrations/analytics/engagement/AEngagementTimeTracker.h"

namespace Cogfront::Entities::Analytics::Scripts
{

/// The game's engaged-time tracker: every player is tracked, time is whole UTC seconds since 1970 on the timers'
/// clock, and its values live only in the base's persistent variables.
class EngagementTimeTracker : public Vesk::Analytics::EngagementTracking::AEngagementTimeTracker
{
public:
    bool IsUserEligibleForTracking() override { return true; }
    int64_t GetCurrentTimestamp() override;

protected:
    /// InvalidOperationException "Use variables": the values are kept in variables only.
    Vesk::Analytics::EngagementTracking::IEngagementTimeSO* Data() override;
    /// InvalidOperationException "Use variables".
    Vesk::Saving::Dirty::IDirtyFlag* RootSaveObject() override;
};

} // namespace Cogfront::Entities::Analytics::Scripts
