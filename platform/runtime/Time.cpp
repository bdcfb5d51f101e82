/*
 * Static accessors over one process-wide TimeState, which the Runtime advances through the same
 * Times() function. Running totals are kept as doubles and narrowed to float only on return, so
 * adding up many small frames does not lose precision.
 */
#include "platform/runtime/Time.h"

#include "platform/runtime/TimeState.h"

namespace Engine
{

namespace Detail
{
TimeState& Times()
{
    static TimeState state;
    return state;
}
} // namespace Detail

using Detail::Times;

float Time::deltaTime() { return Times().deltaTime; }
float Time::unscaledDeltaTime() { return Times().unscaledDeltaTime; }
float Time::timeScale() { return Times().timeScale; }
// The comparison is false for NaN as well, so NaN also becomes 0.
void Time::SetTimeScale(float scale) { Times().timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::time() { return static_cast<float>(Times().time); }
double Time::timeAsDouble() { return Times().time; }
float Time::unscaledTime() { return static_cast<float>(Times().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Times().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Times().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return Times().realtimeSinceStartup; }
// Subtracts in double before narrowing, so a short time since the load stays precise late in a
// long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(Times().time - Times().levelLoadTime); }
int Time::frameCount() { return Times().frameCount; }
float Time::fixedDeltaTime() { return Times().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds)
{
    // Zero, negative and NaN lengths leave the previous step in place.
    if (seconds > 0.0f)
        Times().fixedDeltaTime = seconds;
}

float Time::fixedTime() { return static_cast<float>(Times().fixedTime); }
float Time::maximumDeltaTime() { return Times().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds)
{
    if (seconds > 0.0f)
        Times().maximumDeltaTime = seconds;
}

void Time::ResetForTests() { Times() = Detail::TimeState{}; }

} // namespace Engine
