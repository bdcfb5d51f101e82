/*
 * Turns a group's bonuses into the fill of one step; StepsPerSecond plays no part in the result.
 */
#include "gameplay/gears/GearSpeedInfo.h"

#include "gameplay/gears/GearTiming.h"

namespace Cogfront
{

float GearSpeedInfo::GetFillPerStep(float baseSpawnDuration) const
{
    return GetFillPerStep(baseSpawnDuration, GearTiming::BaseSourceStepsPerSecond());
}

float GearSpeedInfo::GetFillPerStep(float baseSpawnDuration, float baseSourceStepsPerSecond) const
{
    const float base = baseSpawnDuration == 0.0f ? 0.0f : 1.0f / (baseSourceStepsPerSecond * baseSpawnDuration);
    // A base of 0.28 with a 50% bonus and a multiplier of 2 gives 2 * (0.28 + 0.14) = 0.84.
    return SpeedBonusMultiplier * (base + base * PercentageBonus * 0.01f);
}

} // namespace Cogfront
