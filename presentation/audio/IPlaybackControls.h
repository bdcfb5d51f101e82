/*
 * Abstract playback controls in two levels, the second adding pause, resume and skipping to play
 * and stop.
 */
#pragma once

#include "presentation/audio/PlaybackOptions.h"
#include "presentation/audio/PlaybackState.h"

namespace Vesk::Audio
{

/// Playing and stopping.
class ISimplePlaybackControls
{
public:
    virtual ~ISimplePlaybackControls() = default;
    virtual PlaybackState GetPlaybackState() const = 0;
    virtual bool IsInitialized() const = 0;
    // Default arguments of virtual methods come from the static type of the call, so overrides
    // need the same default, here a fresh transition of duration 0.
    virtual void Play(const PlaybackOptions& options = PlaybackOptions()) = 0;
    virtual void Stop(const PlaybackOptions& options = PlaybackOptions()) = 0;
};

/// Playing, stopping, pausing and skipping.
class IPlaybackControls : public ISimplePlaybackControls
{
public:
    virtual void Pause(const PlaybackOptions& options = PlaybackOptions()) = 0;
    virtual void Resume(const PlaybackOptions& options = PlaybackOptions()) = 0;
    virtual void PlayPrevious(const PlaybackOptions& options = PlaybackOptions()) = 0;
    virtual void PlayNext(const PlaybackOptions& options = PlaybackOptions()) = 0;
};

} // namespace Vesk::Audio
