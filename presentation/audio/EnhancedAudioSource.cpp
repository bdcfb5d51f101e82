/*
 * Wraps an engine audio source with a playback state and a watch that turns the state to Stopped
 * near the end of the clip. Play starts the watch, which polls HasReachedEnd through
 * WaitForEndOfClip and EndOfClip and then writes the state. The watch refers to its component
 * weakly, and the token source held here lets a new Play or OnDestroy cancel it.
 */
#include "presentation/audio/EnhancedAudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Audio
{

EnhancedAudioSource::~EnhancedAudioSource() = default;

// Claims an engine source early, so that siblings resolving theirs later see it as taken.
void EnhancedAudioSource::Awake() { Source(); }

void EnhancedAudioSource::OnDestroy() { CancelWatch(); }

// Keeps the claimed source while it lives. Once the game object is gone nothing can be added, so
// the result may be null or dead and callers check it with IsAlive. Example: with two of these
// components and one engine source on an object, the first caller takes that source and the second
// adds another.
const Engine::Ptr<Engine::AudioSource>& EnhancedAudioSource::Source()
{
    if (Engine::IsAlive(_source) || !Engine::IsAlive(gameObjectRaw()))
        return _source;
    // Several sources can share an object (a playlist cross-fades between two): each takes an engine source that
    // no other one holds.
    const auto siblings = GetComponents<EnhancedAudioSource>();
    for (const auto& candidate : GetComponents<Engine::AudioSource>())
    {
        // Reads the sibling's field rather than calling its Source(), which would make the sibling
        // claim a source during this search.
        const bool taken = std::any_of(siblings.begin(), siblings.end(), [&](const auto& sibling) {
            return sibling.get() != this && sibling->_source == candidate;
        });
        if (!taken)
            return _source = candidate;
    }
    return _source = gameObject()->AddComponent<Engine::AudioSource>();
}

float EnhancedAudioSource::Progress()
{
    const auto& source = Source();
    if (!Engine::IsAlive(source) || source->clip() == nullptr)
        return 0.0f;
    // The tiny addend keeps the divisor above zero, so a zero-length clip at time 0 gives 0
    // instead of NaN; at ordinary lengths it is lost in rounding.
    return source->time() / (source->clip()->length() + std::numeric_limits<float>::denorm_min());
}

// The state and the engine source are set before the watch starts, because HasReachedEnd takes a
// Stopped state or an idle source for the end. The earlier watch is cancelled so that it cannot
// mark this new run as Stopped.
void EnhancedAudioSource::Play()
{
    _playbackState = PlaybackState::Playing;
    if (const auto& source = Source(); Engine::IsAlive(source))
        source->Play();
    CancelWatch();
    _cancellationTokenSource = Engine::CancellationTokenSource();
    StopStateOnEndOfClipTask(SharedAs<EnhancedAudioSource>(), _cancellationTokenSource.Token()).Forget();
}

// Leaves the watch running; its next check sees Stopped and ends it.
void EnhancedAudioSource::Stop()
{
    _playbackState = PlaybackState::Stopped;
    if (const auto& source = Source(); Engine::IsAlive(source))
        source->Stop();
}

void EnhancedAudioSource::Pause()
{
    _playbackState = PlaybackState::Paused;
    if (const auto& source = Source(); Engine::IsAlive(source))
        source->Pause();
}

// Starts no watch of its own: the one from Play keeps waiting through a pause.
void EnhancedAudioSource::Resume()
{
    _playbackState = PlaybackState::Playing;
    if (const auto& source = Source(); Engine::IsAlive(source))
        source->UnPause();
}

// HasReachedEnd gives this state no special treatment, so a clip that ends during the fade still
// turns Stopped.
void EnhancedAudioSource::SetPausingState() { _playbackState = PlaybackState::Pausing; }

void EnhancedAudioSource::Seek(float progress)
{
    const auto& source = Source();
    // NaN is refused here because std::clamp would pass it through. Otherwise 0.25 of an 8-second
    // clip seeks to 2 seconds, and 1.5 is clamped to the end.
    if (!Engine::IsAlive(source) || source->clip() == nullptr || std::isnan(progress))
        return;
    source->SetTime(std::clamp(progress, 0.0f, 1.0f) * source->clip()->length());
}

void EnhancedAudioSource::SeekTime(float seconds)
{
    const auto& source = Source();
    if (!Engine::IsAlive(source) || source->clip() == nullptr || std::isnan(seconds))
        return;
    source->SetTime(std::clamp(seconds, 0.0f, source->clip()->length()));
}

// A dead component or a lost clip counts as the end, so that a wait cannot hang on it. Paused is
// tested before isPlaying, so a paused source is not taken for one that ran out. With a 3-second
// clip and an offset of 0.01, the end is reached from about 2.99 seconds.
bool EnhancedAudioSource::HasReachedEnd(const Engine::Weak<EnhancedAudioSource>& self, float endOffset)
{
    const auto owner = self.lock();
    if (!Engine::IsAlive(owner))
        return true;
    const auto& source = owner->Source();
    if (!Engine::IsAlive(source) || source->clip() == nullptr || owner->_playbackState == PlaybackState::Stopped)
        return true;
    if (owner->_playbackState == PlaybackState::Paused || source->loop())
        return false;
    // The engine rewinds a source that ran to its end, so its time alone would never get there.
    if (!source->isPlaying())
        return true;
    return source->time() >= source->clip()->length() - endOffset;
}

Engine::Task<> EnhancedAudioSource::WaitForEndOfClip(float endOffset, Engine::CancellationToken cancellationToken)
{
    // The predicate captures a weak reference, so polling does not extend the component's life.
    Engine::Weak<EnhancedAudioSource> self = SharedAs<EnhancedAudioSource>();
    return Engine::Tasks::WaitUntil([self, endOffset] { return HasReachedEnd(self, endOffset); },
                                    std::move(cancellationToken));
}

Engine::Task<bool> EnhancedAudioSource::EndOfClip(Engine::Weak<EnhancedAudioSource> source, float endOffset,
                                                  Engine::CancellationToken token)
{
    // The source is held only while the wait is made, so that a pending wait keeps nothing alive.
    Engine::Task<> endOfClip;
    if (const auto owner = source.lock(); Engine::IsAlive(owner))
        endOfClip = owner->WaitForEndOfClip(endOffset, token);
    else
        co_return false;
    try
    {
        co_await endOfClip;
    }
    catch (const Engine::OperationCanceledException&)
    {
        co_return false;
    }
    // The wait can complete normally although cancellation was requested meanwhile; that still
    // counts as cancelled.
    co_return !token.IsCancellationRequested();
}

Engine::Task<> EnhancedAudioSource::StopStateOnEndOfClipTask(Engine::Weak<EnhancedAudioSource> self,
                                                             Engine::CancellationToken token)
{
    Engine::Task<bool> ended = EndOfClip(self, kStopStateEndOffset, token);
    const bool clipEnded = co_await ended;
    // A cancelled watch must not touch the state, which may already belong to a newer Play.
    if (!clipEnded)
        co_return;
    // Locked again because the component may have gone during the wait. The field is read
    // directly, since Source() could add an engine source.
    const auto owner = self.lock();
    if (Engine::IsAlive(owner) && Engine::IsAlive(owner->_source))
        owner->_playbackState = PlaybackState::Stopped;
}

void EnhancedAudioSource::CancelWatch()
{
    // Moved out first: a watch ending inside Cancel must not see the next one's source.
    Engine::CancellationTokenSource cancelled = std::move(_cancellationTokenSource);
    _cancellationTokenSource = Engine::CancellationTokenSource();
    cancelled.Cancel();
}

} // namespace Vesk::Audio
