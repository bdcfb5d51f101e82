#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "presentation/audio/EnhancedAudioSource.h"
#include "presentation/audio/IPlaybackControls.h"
#include "presentation/audio/PlaylistItem.h"

namespace Vesk::Audio
{

/// Plays music from a playlist on two sources on its object, cross-fading between songs, and with autoplay
/// goes on to the next song when one ends.
class PlaylistController : public Engine::MonoBehaviour, public IPlaybackControls
{
public:
    /// How long before a song's end autoplay goes on to the next.
    static constexpr float kAutoplayEndOffset = 0.02f;

    ~PlaylistController() override;

    /// The front source's state; Stopped without one.
    PlaybackState GetPlaybackState() const override;
    bool IsInitialized() const override { return _isInitialized; }

    /// Plays the first song of a non-empty playlist.
    void Play(const PlaybackOptions& options = PlaybackOptions()) override;
    /// Plays the first song whose clip's name equals `songName`, both lower-cased.
    void PlaySong(std::string_view songName, const PlaybackOptions& options = PlaybackOptions());
    void PlayNext(const PlaybackOptions& options = PlaybackOptions()) override;
    void PlayPrevious(const PlaybackOptions& options = PlaybackOptions()) override;
    /// Fades the song out and stops it; autoplay is cancelled, so no next song starts.
    void Stop(const PlaybackOptions& options = PlaybackOptions()) override;
    /// Fades the playing song out and pauses it.
    void Pause(const PlaybackOptions& options = PlaybackOptions()) override;
    /// Fades a paused or pausing song back in.
    void Resume(const PlaybackOptions& options = PlaybackOptions()) override;
    /// Cancels the wait for the song's end.
    void TryStopAutoplay();

    std::vector<PlaylistItem>& Playlist() { return m_Playlist; }
    int CurrentClipIndex() const { return _currentClipIndex; }
    const Engine::Ptr<EnhancedAudioSource>& FrontSource() const { return _frontSource; }
    const Engine::Ptr<EnhancedAudioSource>& BackSource() const { return _backSource; }

    std::vector<PlaylistItem> m_Playlist;
    bool m_StartOnAwake = false;
    std::shared_ptr<const ITransitionParameters> m_StartTransitionParams;
    bool m_Autoplay = false;
    bool m_WrapAround = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void PlayPlaylistItem(int index, const PlaybackOptions& options);
    void PlayAndTransitionSources(const PlaylistItem& item, const ITransitionParameters& transition);
    void TryStartAutoplay(const PlaybackOptions& options);
    void AutoplayPlayNext(const PlaybackOptions& options);
    void PlayIfOtherIndex(int index, const PlaybackOptions& options);
    // Each logs the documented error and answers false when the controller can not go on.
    bool CheckInitialized(const char* action) const;
    bool CheckInRange(int index) const;
    static Engine::Task<> AutoplayTask(Engine::Weak<PlaylistController> self, Engine::Weak<EnhancedAudioSource> front,
                                       Engine::CancellationToken token);
    static void KillFades(const Engine::Ptr<EnhancedAudioSource>& source);
    // Fades the front source out; at the end of the fade (or when it is killed) it pauses or stops.
    void FadeFrontOut(const ITransitionParameters& transition, bool pauseAtEnd);

    int _currentClipIndex = 0;
    Engine::Ptr<EnhancedAudioSource> _frontSource;
    Engine::Ptr<EnhancedAudioSource> _backSource;
    Engine::CancellationTokenSource _autoplayCancellationSource;
    PlaybackOptions _autoPlayPlaybackOptionsCache;
    bool _isInitialized = false;
};

} // namespace Vesk::Audio
