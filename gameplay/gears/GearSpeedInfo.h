#pragma once

namespace Cogfront
{

/// The speed a group of connected gears receives: steps per second, a percentage bonus and a multiplier. Neutral
/// is (0, 0, 1); bonuses add and multipliers multiply, so the order of a group's modifiers does not matter.
struct GearSpeedInfo
{
    float StepsPerSecond = 0.0f;
    float PercentageBonus = 0.0f;
    float SpeedBonusMultiplier = 1.0f;

    GearSpeedInfo() = default;
    GearSpeedInfo(float stepsPerSecond, float percentageBonus, float speedBonusMultiplier)
        : StepsPerSecond(stepsPerSecond), PercentageBonus(percentageBonus), SpeedBonusMultiplier(speedBonusMultiplier)
    {
    }

    void AddStepsPerSecond(float value) { StepsPerSecond += value; }
    void AddPercentageBonus(float value) { PercentageBonus += value; }
    void AddSpeedBonusMultiplier(float value) { SpeedBonusMultiplier *= value; }

    /// The fill one step brings an action gear that fills in `baseSpawnDuration` seconds at the base step rate (a
    /// lone driven neighbour of an unmodified source); 0 for a duration of 0.
    float GetFillPerStep(float baseSpawnDuration) const;
    /// The same with the base step rate given (a gear reads it once, when it is made).
    float GetFillPerStep(float baseSpawnDuration, float baseSourceStepsPerSecond) const;
};

} // namespace Cogfront
