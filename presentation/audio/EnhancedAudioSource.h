#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "presentation/audio/PlaybackState.h"

namespace Vesk::Audio
{

/// An engine audio source with a playback state of its own, which turns Stopped shortly before the clip ends so
/// that a pooled source can be taken again.
class EnhancedAudioSource : public Engine::MonoBehaviour
{
public:
    /// How long before its clip's end a playing source counts as stopped.
    static constexpr float kStopStateEndOffset = 0.01f;

    ~EnhancedAudioSource() override;

    /// The engine audio source on this object (added when missing).
    const Engine::Ptr<Engine::AudioSource>& Source();
    PlaybackState GetPlaybackState() const { return _playbackState; }
    /// The play time as a share of the clip's length; 0 without a clip.
    float Progress();

    /// Plays the clip from its start and watches for its end.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// Marks a fade towards pause or stop as running; the engine source plays on.
    void SetPausingState();
    /// Moves to `progress` (clamped to 0..1) of the clip.
    void Seek(float progress);
    /// Moves to `seconds` (clamped to 0..the clip's length) into the clip.
    void SeekTime(float seconds);
    /// Completes, checked once per frame, when the source or its clip is gone, the state is Stopped, the engine
    /// source ended by itself, or the play time reached the clip's length − `endOffset`; never while paused or
    /// looping. Canceled through `cancellationToken`.
    Engine::Task<> WaitForEndOfClip(float endOffset, Engine::CancellationToken cancellationToken = {});
    /// WaitForEndOfClip of a source held weakly: true once the clip ended, false when the source was gone or the
    /// wait was cancelled.
    static Engine::Task<bool> EndOfClip(Engine::Weak<EnhancedAudioSource> source, float endOffset,
                                        Engine::CancellationToken token);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool HasReachedEnd(const Engine::Weak<EnhancedAudioSource>& self, float endOffset);
    static Engine::Task<> StopStateOnEndOfClipTask(Engine::Weak<EnhancedAudioSource> self,
                                                   Engine::CancellationToken token);
    void CancelWatch();

    Engine::Ptr<Engine::AudioSource> _source;
    PlaybackState _playbackState = PlaybackState::Stopped;
    Engine::CancellationTokenSource _cancellationTokenSource;
};

} // namespace Vesk::Audio
