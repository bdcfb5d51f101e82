/*
 * Tracks one placement's use streak and its two cooldowns, one in seconds and one in matches. A
 * use raises the streak and stores the limit it was made under, and later checks compare against
 * these stored values, not against the current config.
 */
#include "meta/monetization/AdPlacementsUseData.h"

#include <chrono>

#include "data/serialization/JsonDescription.h"
#include "platform/runtime/Clock.h"

namespace Cogfront::Entities::Monetization
{

int64_t AdPlacementsUseData::LocalEpochSecondsNow()
{
    // The offset is part of the number, so 10:00 UTC at +2 hours gives the value of 12:00; compare
    // it only with values from this function.
    const auto local = Engine::Clock::UtcNow().time_since_epoch() + Engine::Clock::Current().LocalUtcOffset();
    return std::chrono::duration_cast<std::chrono::seconds>(local).count();
}

void AdPlacementsUseData::StartCooldown(int32_t cooldownLengthInSeconds, int32_t cooldownStartRun, int32_t runCooldown)
{
    // The two cooldowns are independent: 0 seconds and 3 matches at run 10 set the end run to 13
    // and leave the time cooldown alone.
    if (cooldownLengthInSeconds > 0)
    {
        _currentCooldownLenght = cooldownLengthInSeconds;
        _cooldownStartEpoch = LocalEpochSecondsNow();
    }
    if (runCooldown > 0)
    {
        _cooldownStartRunCount = cooldownStartRun;
        _currentRunCooldownEndRunCount = cooldownStartRun + runCooldown;
    }
}

bool AdPlacementsUseData::IsCooldownActive() const
{
    // The last second still counts: start 1000 and length 60 are active at 1060 and over at 1061.
    return LocalEpochSecondsNow() - _cooldownStartEpoch <= _currentCooldownLenght;
}

void AdPlacementsUseData::IncrementPlacementUse(int32_t maxUseStreak)
{
    // Stops at the top value, since signed overflow is undefined.
    if (_currentUseStreak < INT32_MAX)
        ++_currentUseStreak;
    _currentMaxUseStreak = maxUseStreak;
}

void AdPlacementsUseData::ResetUseStreak(int32_t maxUseStreak)
{
    _currentUseStreak = 0;
    _currentMaxUseStreak = maxUseStreak;
}

bool AdPlacementsUseData::IsMaxStreakPlacementUseReached() const
{
    // A limit of 3 is reached with the third use; a limit of 0 is not reached by any streak.
    return _currentMaxUseStreak >= 1 && _currentUseStreak >= _currentMaxUseStreak;
}

void AdPlacementsUseData::DescribeJson(Vesk::Serialization::JsonDescription<AdPlacementsUseData>& json)
{
    json.Member("_cooldownStartEpoch", &AdPlacementsUseData::_cooldownStartEpoch);
    json.Member("_currentCooldownLenght", &AdPlacementsUseData::_currentCooldownLenght);
    json.Member("_cooldownStartRunCount", &AdPlacementsUseData::_cooldownStartRunCount);
    json.Member("_currentRunCooldownEndRunCount", &AdPlacementsUseData::_currentRunCooldownEndRunCount);
    json.Member("_currentUseStreak", &AdPlacementsUseData::_currentUseStreak);
    json.Member("_currentMaxUseStreak", &AdPlacementsUseData::_currentMaxUseStreak);
}

} // namespace Cogfront::Entities::Monetization
