#include "gameplay/gears/GearSpeedInfo.h"

#include "gameplay/gears/GearTiming.h"

namespace Cogfront
{

float GearSpeedInfo::GetFillPerStep(float baseSpawnDuration) const
{
    const float base =
        baseSpawnDuration == 0.0f ? 0.0f : 1.0f / (GearTiming::BaseSourceStepsPerSecond() * baseSpawnDuration);
    return SpeedBonusMultiplier * (base + base * PercentageBonus * 0.01f);
}

} // namespace Cogfront
