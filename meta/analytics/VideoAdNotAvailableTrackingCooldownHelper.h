#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Cogfront::Entities::Analytics::Scripts
{

/// Keeps "video_ad_not_available" from flooding the services: a location is reported at most once per cooldown.
class VideoAdNotAvailableTrackingCooldownHelper
{
public:
    struct CooldownEntry
    {
        std::string LocationId;
        std::chrono::system_clock::time_point Time;
    };

    static constexpr std::chrono::seconds COOLDOWN{15};

    /// False while the location was reported within the cooldown (an entry exactly that old still counts); else
    /// records the location now and answers true. Expired entries are dropped on the way.
    bool ShouldReport(const std::string& locationId);

private:
    std::vector<CooldownEntry> _entries;
};

} // namespace Cogfront::Entities::Analytics::Scripts
