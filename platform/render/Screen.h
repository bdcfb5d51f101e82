#pragma once

#include "platform/runtime/SleepTimeout.h"

#include "platform/math/Rect.h"

namespace Engine
{

/// The device's screen orientation.
enum class ScreenOrientation
{
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// How a full-screen application shows.
enum class FullScreenMode
{
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

/// The headless screen: a configurable size (pixels), density, safe area and orientation. Starts as a
/// 1080 x 1920 portrait phone screen at 440 dpi with the whole screen safe. Main thread only.
class Screen
{
public:
    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// Pixel density in dots per inch.
    static float dpi();
    /// The area not covered by notches or rounded corners, in pixels (origin bottom left).
    static Rect safeArea();
    /// Whether the application runs full screen (headless: no window, so no).
    static bool fullScreen() { return false; }
    /// The full-screen mode: windowed.
    static FullScreenMode fullScreenMode() { return FullScreenMode::Windowed; }
    /// The current orientation.
    static ScreenOrientation orientation();
    /// Sets the orientation (the size is left as it is; set it with `SetResolution`).
    static void SetOrientation(ScreenOrientation orientation);
    /// Seconds before the screen dims, or a `SleepTimeout` value.
    static int sleepTimeout();
    /// Sets the dimming time-out.
    static void SetSleepTimeout(int timeout);

    /// Sets the size in pixels (values below 1 count as 1); the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    /// Sets the pixel density.
    static void SetDpi(float dpi);
    /// Sets the safe area.
    static void SetSafeArea(Rect area);
    /// Back to the start-up screen (for tests).
    static void ResetForTests();
};

} // namespace Engine
