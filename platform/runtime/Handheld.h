#pragma once

// The plain device vibration of handheld devices. Headless there is no vibrator: a request is only counted.

#include <cstdint>

namespace Engine
{

/// Handheld device features.
class Handheld
{
public:
    /// Asks the device for its default short vibration.
    static void Vibrate();
    /// How many vibrations were asked for since start-up (the headless player's record).
    static int64_t VibrationCount();
};

} // namespace Engine
