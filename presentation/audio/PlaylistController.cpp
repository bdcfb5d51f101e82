/*
 * Plays a playlist on two sources that trade roles: the front one carries the current song, the
 * back one the song being faded out. Explicit plays, skips and autoplay meet in PlayPlaylistItem,
 * which swaps the sources, ends earlier fades, cross-fades and then starts a new wait for the
 * song's end. That wait leads back into PlayPlaylistItem through AutoplayPlayNext. Stopping and
 * pausing happen in the kill callback of a fade-out, so killing such a fade also carries out its
 * action, and fades must be killed before a source gets new work.
 */
#include "presentation/audio/PlaylistController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logging/DebugLite.h"
#include "core/logging/LogHeader.h"
#include "platform/audio/AudioClip.h"
#include "platform/random/Random.h"
#include "platform/text/Utf8.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Audio
{

namespace
{

// A fade of a duration that is not a finite positive number lasts no time at all.
float FadeDuration(const ITransitionParameters& transition)
{
    const float duration = transition.Duration();
    return std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
}

void FadeTo(const Engine::Ptr<EnhancedAudioSource>& source, float volume, float duration, Engine::Ease ease,
            std::function<void()> onKill)
{
    // With a dead engine source no fade is made and onKill is dropped without being run.
    const auto& engineSource = source->Source();
    if (!Engine::IsAlive(engineSource))
        return;
    auto fade = Engine::Tweens::DOFade(engineSource, volume, duration);
    fade->SetEase(ease);
    if (onKill)
        fade->OnKill(std::move(onKill));
}
} // namespace

PlaylistController::~PlaylistController() = default;

void PlaylistController::Awake() { Initialize(); }

void PlaylistController::OnDestroy() { TryStopAutoplay(); }

void PlaylistController::Initialize()
{
    // Sources already on the object are reused and missing ones added; beyond the first two,
    // others are left alone.
    std::vector<Engine::Ptr<EnhancedAudioSource>> sources = GetComponents<EnhancedAudioSource>();
    while (sources.size() < 2)
        sources.push_back(gameObject()->AddComponent<EnhancedAudioSource>());
    _frontSource = sources[0];
    _backSource = sources[1];
    _frontSource->Source()->SetVolume(0.0f);
    _backSource->Source()->SetVolume(0.0f);
    // Must be set before the Play below, which CheckInitialized would otherwise refuse.
    _isInitialized = true;
    if (m_StartOnAwake)
        Play(PlaybackOptions(m_StartTransitionParams, true));
}

PlaybackState PlaylistController::GetPlaybackState() const
{
    return Engine::IsAlive(_frontSource) ? _frontSource->GetPlaybackState() : PlaybackState::Stopped;
}

void PlaylistController::Play(const PlaybackOptions& options)
{
    if (!m_Playlist.empty())
        PlayPlaylistItem(0, options);
}

void PlaylistController::PlaySong(std::string_view songName, const PlaybackOptions& options)
{
    // Lower-cased once for the whole search. Items without a clip can't match, and of two clips
    // with the same name the first wins.
    const std::string wanted = Engine::Utf8ToLower(songName);
    for (size_t index = 0; index < m_Playlist.size(); ++index)
    {
        const auto& clip = m_Playlist[index].m_AudioClip;
        if (clip != nullptr && Engine::Utf8ToLower(clip->Name()) == wanted)
        {
            PlayPlaylistItem(static_cast<int>(index), options);
            return;
        }
    }
    VDEBUGLITE_LOG_ERROR(Core::LogHeader::For<PlaylistController>() + "Song with name " + std::string(songName) +
                         " not found in the playlist");
}

void PlaylistController::PlayNext(const PlaybackOptions& options)
{
    // An empty playlist has no next song (and the wrap-around would divide by its size).
    const int count = static_cast<int>(m_Playlist.size());
    if (count == 0)
        return;
    // With 3 songs and index 2, wrapping gives (2 + 1) % 3 = 0. Without it min(3, 2) = 2 is the
    // current index, so the last song simply plays on.
    PlayIfOtherIndex(m_WrapAround ? (_currentClipIndex + 1) % count : std::min(_currentClipIndex + 1, count - 1),
                     options);
}

void PlaylistController::PlayPrevious(const PlaybackOptions& options)
{
    const int count = static_cast<int>(m_Playlist.size());
    if (count == 0)
        return;
    // Adding count keeps the dividend from going negative: with 3 songs, index 0 gives (0 + 3 - 1)
    // % 3 = 2, while -1 % 3 would be -1 in C++.
    PlayIfOtherIndex(m_WrapAround ? (_currentClipIndex + count - 1) % count : std::max(_currentClipIndex - 1, 0),
                     options);
}

void PlaylistController::PlayIfOtherIndex(int index, const PlaybackOptions& options)
{
    // Skipping onto the current song doesn't restart it, for example when wrapping in a playlist
    // of one.
    if (index != _currentClipIndex)
        PlayPlaylistItem(index, options);
}

void PlaylistController::PlayPlaylistItem(int index, const PlaybackOptions& options)
{
    // Both checks come before any change, so a refused call leaves the current song, its index and
    // its autoplay wait as they were.
    if (!CheckInitialized("play"))
        return;
    if (!CheckInRange(index))
        return;
    _currentClipIndex = index;
    // The source that carried the last song becomes the back one and is faded out; the other takes
    // the new song.
    std::swap(_frontSource, _backSource);
    // Killing runs the kill callbacks of earlier fades (a source faded out stops) before the sources are reused.
    KillFades(_frontSource);
    // This one may still be fading in or towards a pause, which would compete with the fade-out
    // about to start.
    KillFades(_backSource);
    // A copy: a caller's options may be the autoplay cache, which starting autoplay replaces.
    const PlaybackOptions played = options;
    const PlaylistItem& item = m_Playlist[static_cast<size_t>(index)];
    PlayAndTransitionSources(item, *played.TransitionParams);
    // Comes after the transition, whose TryStopAutoplay would otherwise cancel the new wait at
    // once.
    TryStartAutoplay(played);
    if (!played.ForcePlayFromBeginning && item.m_RandomizeStartPoints && !item.m_RandomStartPoints.empty())
    {
        // The upper bound is taken as exclusive: 3 start points allow the draws 0, 1 and 2.
        const int drawn = Engine::Random::Range(0, static_cast<int>(item.m_RandomStartPoints.size()));
        _frontSource->SeekTime(item.m_RandomStartPoints[static_cast<size_t>(drawn)].Time());
    }
}

void PlaylistController::PlayAndTransitionSources(const PlaylistItem& item, const ITransitionParameters& transition)
{
    // The wait for the previous song would otherwise go on during the cross-fade and could start
    // yet another song.
    TryStopAutoplay();
    const float duration = FadeDuration(transition);
    // Held weakly, so a pending fade doesn't keep a destroyed object's source alive.
    const Engine::Weak<EnhancedAudioSource> oldSource = _backSource;
    FadeTo(_backSource, 0.0f, duration, transition.OutEase(), [oldSource] {
        const auto source = oldSource.lock();
        if (!Engine::IsAlive(source))
            return;
        source->Stop();
        if (Engine::IsAlive(source->Source()))
            source->Source()->SetClip(nullptr);
    });
    const auto& engineSource = _frontSource->Source();
    engineSource->SetClip(item.m_AudioClip);
    engineSource->SetOutputAudioMixerGroup(item.m_MixerGroup);
    engineSource->SetLoop(item.m_LoopUntilSkipped);
    // A killed fade can leave the source at some volume in between; the fade-in has to begin from
    // silence.
    engineSource->SetVolume(0.0f);
    FadeTo(_frontSource, item.m_Volume, duration, transition.InEase(), nullptr);
    _frontSource->Play();
    _frontSource->Resume();
}

void PlaylistController::Stop(const PlaybackOptions& options)
{
    if (!CheckInitialized("stop"))
        return;
    // Only Stopped is turned away, so a paused or pausing song can still be stopped.
    if (GetPlaybackState() == PlaybackState::Stopped)
        return;
    // Left running, autoplay would take the stopped song for an ended one and start the next.
    TryStopAutoplay();
    FadeFrontOut(*options.TransitionParams, false);
}

void PlaylistController::Pause(const PlaybackOptions& options)
{
    if (!CheckInitialized("pause"))
        return;
    // A song already pausing is refused too, so a repeated call doesn't restart the fade. Unlike
    // Stop, this leaves the autoplay wait uncancelled, and Resume starts no new one.
    if (GetPlaybackState() != PlaybackState::Playing)
        return;
    FadeFrontOut(*options.TransitionParams, true);
}

void PlaylistController::Resume(const PlaybackOptions& options)
{
    if (!CheckInitialized("resume"))
        return;
    // The playlist can be edited from outside after a song starts, so the index is checked again
    // before it is used below.
    if (!CheckInRange(_currentClipIndex))
        return;
    const PlaybackState state = GetPlaybackState();
    if (state == PlaybackState::Stopped || state == PlaybackState::Playing)
        return;
    // Killing a pause fade runs its callback, which pauses the source. The Resume call at the end
    // must therefore come after this.
    KillFades(_frontSource);
    const ITransitionParameters& transition = *options.TransitionParams;
    FadeTo(_frontSource, m_Playlist[static_cast<size_t>(_currentClipIndex)].m_Volume, FadeDuration(transition),
           transition.InEase(), nullptr);
    _frontSource->Resume();
}

bool PlaylistController::CheckInitialized(const char* action) const
{
    if (!_isInitialized)
        VDEBUGLITE_LOG_ERROR(Core::LogHeader::For<PlaylistController>() + "Attempted to " + action +
                             " a song on an uninitialized PlaylistController");
    return _isInitialized;
}

bool PlaylistController::CheckInRange(int index) const
{
    const bool inRange = index >= 0 && index < static_cast<int>(m_Playlist.size());
    if (!inRange)
        VDEBUGLITE_LOG_ERROR(Core::LogHeader::For<PlaylistController>() + "Attempted to play song at index " +
                             std::to_string(index) + " which is out of range");
    return inRange;
}

void PlaylistController::FadeFrontOut(const ITransitionParameters& transition, bool pauseAtEnd)
{
    // The callback of a killed fade may pause or stop the source, so the pausing state is set only
    // afterwards.
    KillFades(_frontSource);
    _frontSource->SetPausingState();
    const Engine::Weak<EnhancedAudioSource> faded = _frontSource;
    FadeTo(_frontSource, 0.0f, FadeDuration(transition), transition.OutEase(), [faded, pauseAtEnd] {
        const auto target = faded.lock();
        if (!Engine::IsAlive(target))
            return;
        if (pauseAtEnd)
            target->Pause();
        else
            target->Stop();
    });
}

void PlaylistController::KillFades(const Engine::Ptr<EnhancedAudioSource>& source)
{
    // Fades are found by their target, the engine source, which is the object FadeTo creates them
    // on.
    if (Engine::IsAlive(source) && Engine::IsAlive(source->Source()))
        Engine::TweenManager::Kill(source->Source().get());
}

void PlaylistController::TryStartAutoplay(const PlaybackOptions& options)
{
    if (!m_Autoplay)
        return;
    // Kept so that the song autoplay picks later uses the same transition and start-point choice.
    _autoPlayPlaybackOptionsCache = options;
    _autoplayCancellationSource = Engine::CancellationTokenSource();
    // The task gets weak references and nobody awaits it, so it doesn't prolong the controller's
    // life.
    AutoplayTask(SharedAs<PlaylistController>(), _frontSource, _autoplayCancellationSource.Token()).Forget();
}

void PlaylistController::TryStopAutoplay()
{
    // The member gets a fresh source before the old one is cancelled, so code resumed by the
    // cancellation doesn't meet the cancelled source there.
    Engine::CancellationTokenSource cancelled = std::move(_autoplayCancellationSource);
    _autoplayCancellationSource = Engine::CancellationTokenSource();
    cancelled.Cancel();
}

Engine::Task<> PlaylistController::AutoplayTask(Engine::Weak<PlaylistController> self,
                                                Engine::Weak<EnhancedAudioSource> front,
                                                Engine::CancellationToken token)
{
    Engine::Task<bool> ended = EnhancedAudioSource::EndOfClip(front, kAutoplayEndOffset, token);
    const bool clipEnded = co_await ended;
    if (!clipEnded)
        co_return;
    // The controller may have been destroyed during the wait, so it is locked and checked only
    // now.
    if (const auto owner = self.lock(); Engine::IsAlive(owner))
    {
        const PlaybackOptions options = owner->_autoPlayPlaybackOptionsCache;
        owner->AutoplayPlayNext(options);
    }
}

void PlaylistController::AutoplayPlayNext(const PlaybackOptions& options)
{
    const int count = static_cast<int>(m_Playlist.size());
    // One more than the number of songs to try. With 5 songs at index 3, no wrapping gives 5 - 3 =
    // 2, so only index 4 is tried; wrapping gives 5, trying 4, 0, 1 and 2. An empty playlist
    // returns below, before the modulo.
    const int candidates = count - (m_WrapAround ? 0 : _currentClipIndex);
    if (candidates < 2)
        return;
    for (int step = 1; step < candidates; ++step)
    {
        const int index = (_currentClipIndex + step) % count;
        if (!m_Playlist[static_cast<size_t>(index)].m_HideFromAutoplay)
        {
            // Starts a new autoplay wait as well, which keeps the chain going. If every candidate
            // is hidden, nothing is started.
            PlayPlaylistItem(index, options);
            return;
        }
    }
}

} // namespace Vesk::Audio
