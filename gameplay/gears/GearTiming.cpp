/*
 * Supplies the source gear's timing values, asking the global data instance anew on each call and
 * using the constants here while there is none.
 */
#include "gameplay/gears/GearTiming.h"

#include "gameplay/globaldata/GameplayGlobalData.h"

namespace Cogfront::GearTiming
{

namespace
{
// The authored defaults, for a level without its global data (tools and tests).
constexpr float kDefaultRotationDuration = 1.0f;
constexpr float kDefaultDurationIncreasePerHit = 0.4f;
} // namespace

float SourceRotationDuration()
{
    const auto data = GameplayGlobalData::Instance();
    return data != nullptr ? data->SourceRotationDuration() : kDefaultRotationDuration;
}

float SourceDurationIncreasePerHit()
{
    const auto data = GameplayGlobalData::Instance();
    return data != nullptr ? data->SourceRotationDurationIncreasePerHit() : kDefaultDurationIncreasePerHit;
}

float BaseSourceStepsPerSecond()
{
    const auto data = GameplayGlobalData::Instance();
    // The fallback is 1 / (1 + 0.4), about 0.714 steps per second, which matches a source with one
    // driven neighbour at multiplier 1 and default durations.
    return data != nullptr ? data->BaseSourceStepsPerSecond()
                           : 1.0f / (kDefaultRotationDuration + kDefaultDurationIncreasePerHit);
}

} // namespace Cogfront::GearTiming
