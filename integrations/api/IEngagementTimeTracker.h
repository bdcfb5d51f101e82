#pragma once

#include <cstdint>
#include <optional>

#include "data/saving/dirty/DirtyFlag.h"

namespace Vesk::Analytics::EngagementTracking
{

/// The service that adds up the seconds the player spends with the game in the foreground. Timestamps are whole
/// seconds on the tracker's own clock. Not an IService itself: its implementations are service components, which are.
class IEngagementTimeTracker
{
public:
    virtual ~IEngagementTimeTracker() = default;
    /// Whether the player's engagement is tracked at all.
    virtual bool IsUserEligibleForTracking() = 0;
    /// The saved engagement plus the seconds since tracking started; none when the tracker is not initialised or the
    /// player is not tracked.
    virtual std::optional<int64_t> TotalUserEngagement() = 0;
    /// When the running tracking interval began; below 1 when none runs.
    virtual int64_t TrackingStartTimestamp() = 0;
    /// The tracker's current time.
    virtual int64_t GetCurrentTimestamp() = 0;
    /// Days since the player's first start.
    virtual int32_t GetCurrentRetentionDays() = 0;
    /// The save urgency the tracker marks its values with.
    virtual Vesk::Saving::Dirty::DirtyFlag SavingDirtyFlag() const = 0;
    virtual void SetSavingDirtyFlag(Vesk::Saving::Dirty::DirtyFlag flag) = 0;
};

} // namespace Vesk::Analytics::EngagementTracking
