#pragma once

namespace Vesk::Audio
{

/// Where a source is in its playback.
enum class PlaybackState
{
    Stopped = 0,
    Paused = 1,
    /// A fade towards pause or stop is running.
    Pausing = 2,
    Playing = 3,
};

} // namespace Vesk::Audio
