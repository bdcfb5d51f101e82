#pragma once

namespace Engine
{

class Runtime;

/// Frame time as the game reads it. Written only by the Runtime at the start of each frame.
class Time
{
public:
    /// Scaled seconds the current frame advanced game time by.
    static float deltaTime();
    /// Seconds the current frame took, ignoring the time scale.
    static float unscaledDeltaTime();
    /// Multiplier from real to game time; 0 holds game time and every scaled wait.
    static float timeScale();
    /// Sets the time scale (negative values are clamped to 0).
    static void SetTimeScale(float scale);
    /// Scaled game seconds at the start of this frame.
    static float time();
    /// time() in double precision (what waits compare against).
    static double timeAsDouble();
    /// Unscaled seconds at the start of this frame.
    static float unscaledTime();
    /// unscaledTime() in double precision.
    static double unscaledTimeAsDouble();
    /// Real seconds since the Runtime started: the clock in real-time mode, the summed fixed frame
    /// times when frames are stepped.
    static float realtimeSinceStartup();
    /// realtimeSinceStartup() in double precision.
    static double realtimeSinceStartupAsDouble();
    /// Scaled game seconds since the last scene loaded in place of the others (since start-up before any).
    static float timeSinceLevelLoad();
    /// Number of the current frame (1 during the first frame; 0 before any).
    static int frameCount();
    /// Seconds of one fixed step.
    static float fixedDeltaTime();
    /// Sets the fixed step length (values at or below 0 are ignored).
    static void SetFixedDeltaTime(float seconds);
    /// Scaled game time at the current fixed step.
    static float fixedTime();
    /// Upper bound of a frame's scaled delta in real-time mode.
    static float maximumDeltaTime();
    /// Sets the upper bound of a frame's scaled delta.
    static void SetMaximumDeltaTime(float seconds);

    /// Back to the start-up values (time 0, scale 1, fixed step 0.02 s).
    static void ResetForTests();

private:
    friend class Runtime;
};

} // namespace Engine
