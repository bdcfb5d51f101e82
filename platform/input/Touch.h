#pragma once

#include "platform/math/Vector2.h"

namespace Engine
{

/// Where a finger is in its contact with the screen.
enum class TouchPhase
{
    /// Touched down this frame.
    Began = 0,
    /// Moved this frame.
    Moved = 1,
    /// Down and still this frame.
    Stationary = 2,
    /// Lifted this frame.
    Ended = 3,
    /// Taken away by the system this frame.
    Canceled = 4,
};

/// One finger on the screen.
struct Touch
{
    /// Identifies the finger for as long as it touches.
    int fingerId = 0;
    /// Screen position in pixels (origin bottom left).
    Vector2 position;
    /// Movement since the last frame, in pixels.
    Vector2 deltaPosition;
    /// Phase in this frame.
    TouchPhase phase = TouchPhase::Began;
    /// Number of taps of this touch.
    int tapCount = 1;
};

} // namespace Engine
