#pragma once

namespace Cogfront::GearTiming
{

/// The source gear's turn without hits, from the gameplay global data (1 s without it).
float SourceRotationDuration();
/// The time a hit adds to the turn, from the gameplay global data (0.4 s without it).
float SourceDurationIncreasePerHit();
/// 1 / (turn + one hit): the step rate of a source with one driven neighbour and no speed-up.
float BaseSourceStepsPerSecond();

} // namespace Cogfront::GearTiming
