#pragma once

// The kinds of vibration the game asks for: Android lengths, intensities and predefined effects, and the iOS
// feedback styles.

#include <cstdint>

namespace Cogfront
{

/// A pulse's length in milliseconds.
enum class AndroidVibrationLength : int32_t
{
    ExtraShort = 50,
    Short = 100,
    Medium = 250,
    Long = 500,
    ExtraLong = 1000,
};

/// A pulse's amplitude, 1 to 255; 0 is the device's default.
enum class AndroidVibrationIntensity : int32_t
{
    Default = 0,
    Min = 1,
    VeryWeak = 50,
    Weak = 100,
    Medium = 150,
    Strong = 200,
    Max = 255,
};

/// The device's predefined effects.
enum class AndroidVibrationEffect : int32_t
{
    Click = 0,
    DoubleClick = 1,
    HeavyClick = 2,
    Tick = 3,
};

/// The iOS impact feedback styles.
enum class IosImpactFeedbackStyle : int32_t
{
    Heavy = 0,
    Medium = 1,
    Light = 2,
    Rigid = 3,
    Soft = 4,
};

/// The iOS notification feedback styles.
enum class IosNotificationFeedbackStyle : int32_t
{
    Error = 0,
    Success = 1,
    Warning = 2,
};

} // namespace Cogfront
