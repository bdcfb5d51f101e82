#pragma once

#include <cstdint>

#include "data/serialization/JsonDescriptionFwd.h"

namespace Cogfront::Entities::Monetization
{

/// The use record of one advert placement: its streak, the limit recorded with the last use, and the time and match
/// cooldowns started with it. Times are whole local epoch seconds.
class AdPlacementsUseData
{
public:
    /// Starts the time cooldown when the seconds are above 0 and the match cooldown when the matches are; a zero
    /// cooldown leaves the earlier values as they were.
    void StartCooldown(int32_t cooldownLengthInSeconds, int32_t cooldownStartRun, int32_t runCooldown);
    /// (now - start) <= length; a record that never started one is inactive.
    bool IsCooldownActive() const;
    /// One more use, with the limit it was made under.
    void IncrementPlacementUse(int32_t maxUseStreak);
    void ResetUseStreak(int32_t maxUseStreak);
    /// A limit of at least 1 is recorded and the streak reached it.
    bool IsMaxStreakPlacementUseReached() const;

    int64_t CooldownStartEpoch() const { return _cooldownStartEpoch; }
    int32_t CurrentCooldownLength() const { return _currentCooldownLenght; }
    int32_t CooldownStartRunCount() const { return _cooldownStartRunCount; }
    int32_t CurrentRunCooldownEndRunCount() const { return _currentRunCooldownEndRunCount; }
    int32_t CurrentUseStreak() const { return _currentUseStreak; }
    int32_t CurrentMaxUseStreak() const { return _currentMaxUseStreak; }

    /// The whole seconds of the device's local clock since 1970.
    static int64_t LocalEpochSecondsNow();

    static void DescribeJson(Vesk::Serialization::JsonDescription<AdPlacementsUseData>& json);

private:
    int64_t _cooldownStartEpoch = 0;
    int32_t _currentCooldownLenght = 0;
    int32_t _cooldownStartRunCount = 0;
    int32_t _currentRunCooldownEndRunCount = 0;
    int32_t _currentUseStreak = 0;
    int32_t _currentMaxUseStreak = 0;
};

} // namespace Cogfront::Entities::Monetization
