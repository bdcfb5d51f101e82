#pragma once

#include "platform/runtime/FramePhase.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

class AudioClip;
class AudioMixerGroup;
class Runtime;

/// Plays a clip into a mixer group. No sound is made: while playing, the play position advances each frame (after
/// the frame's updates, before its routine waits) by the unscaled frame time × pitch, and the source stops at the
/// clip's end (back to time 0) unless it loops, when the position wraps. Disabling the source stops it.
class AudioSource final : public Behaviour
{
public:
    AudioSource();
    ~AudioSource() override;

    /// The clip played (null when none).
    const Ptr<AudioClip>& clip() const { return _clip; }
    /// Sets the clip; a playing source stops and the position goes back to 0.
    void SetClip(Ptr<AudioClip> clip);
    /// Loudness 0..1 (default 1).
    float volume() const { return _volume; }
    /// Sets the loudness, clamped to 0..1 (a value that is not a number is ignored).
    void SetVolume(float value);
    /// Speed factor of playback (default 1; negative plays backwards).
    float pitch() const { return _pitch; }
    /// Sets the speed factor, clamped to -3..3 (a value that is not finite is ignored).
    void SetPitch(float value);
    /// True when playback starts again at the end (default false).
    bool loop() const { return _loop; }
    /// Sets looping.
    void SetLoop(bool value) { _loop = value; }
    /// The mixer group played into (null: straight to the listener).
    const Ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _output; }
    /// Sets the mixer group.
    void SetOutputAudioMixerGroup(Ptr<AudioMixerGroup> group) { _output = std::move(group); }

    /// Plays the clip from its start (from its end with a negative pitch). A disabled source or one without clip
    /// logs a warning and does not play.
    void Play();
    /// Stops and goes back to time 0.
    void Stop();
    /// Holds playback where it is.
    void Pause();
    /// Goes on after `Pause`; nothing when not paused.
    void UnPause();
    /// True while the clip plays (not when paused or stopped).
    bool isPlaying() const { return _playing; }

    /// Seconds into the clip.
    float time() const { return _time; }
    /// Moves to `seconds` into the clip, clamped to 0 … its length; a value that is not finite logs an error and
    /// changes nothing.
    void SetTime(float seconds);

    /// Moves the play position by `deltaTime` seconds × pitch (engine use; the frame loop calls it).
    void Advance(float deltaTime);
    /// Advances every playing source on an active object by the frame's unscaled delta (engine use).
    static void AdvanceAll(float deltaTime);
    /// Hooks `AdvanceAll` into the runtime's frame (after updates, before routine waits).
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    Ptr<AudioClip> _clip;
    Ptr<AudioMixerGroup> _output;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _time = 0.0f;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
};

} // namespace Engine
