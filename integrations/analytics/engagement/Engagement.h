#pragma once

#include <cstdint>
#include <optional>

namespace Vesk::Analytics::EngagementTracking
{

/// The registered tracker's engaged seconds, for callers without a tracker of their own.
class Engagement
{
public:
    /// The total engaged seconds; none when no tracker is registered or it answers none.
    static std::optional<int64_t> Time();
};

} // namespace Vesk::Analytics::EngagementTracking
