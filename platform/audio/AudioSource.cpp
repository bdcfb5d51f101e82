/*
 * Simulates playback by moving a time position along the clip. Enabling a source enters it in a
 * shared set, and disabling or destroying it takes it out; a hook in the Update phase advances the
 * set's active sources. Two flags hold three states: playing, paused, and stopped when neither is
 * set. They are never both set.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EnabledSet.h"

namespace Engine
{

namespace
{
using Enabled = Detail::EnabledSet<AudioSource>;
} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { Enabled::Leave(this); }

void AudioSource::EngineEnable() { Enabled::Enter(this); }

void AudioSource::EngineDisable()
{
    Enabled::Leave(this);
    Stop();
}

void AudioSource::SetClip(Ptr<AudioClip> clip)
{
    // Stopping first rewinds, so the old position can not lie beyond the end of a shorter new
    // clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float value)
{
    // std::clamp would let NaN through, so it is filtered first. Infinities are clamped to 0 or 1,
    // whereas SetPitch ignores them.
    if (!std::isnan(value))
        _volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value)
{
    if (std::isfinite(value))
        _pitch = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled())
    {
        ENGINE_LOG_WARNING("AudioSource '" + Name() + "': can not play a disabled audio source.");
        return;
    }
    if (_clip == nullptr)
    {
        ENGINE_LOG_WARNING("AudioSource '" + Name() + "': there is no clip to play.");
        return;
    }
    // Played backwards from 0, the source would count as past its end at the first Advance.
    _time = _pitch < 0.0f ? _clip->length() : 0.0f;
    _playing = true;
    _paused = false;
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Pause()
{
    // A stopped source does not become paused, so a later UnPause can not start it.
    if (!_playing)
        return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause()
{
    if (!_paused)
        return;
    _paused = false;
    _playing = true;
}

void AudioSource::SetTime(float seconds)
{
    if (!std::isfinite(seconds))
    {
        ENGINE_LOG_ERROR("AudioSource '" + Name() + "': a play position must be finite.");
        return;
    }
    // Without a clip the range shrinks to 0. Moving to the end does not stop a playing source; the
    // next Advance decides that.
    _time = std::clamp(seconds, 0.0f, _clip ? _clip->length() : 0.0f);
}

void AudioSource::Advance(float deltaTime)
{
    if (!_playing || _clip == nullptr || !std::isfinite(deltaTime))
        return;
    const float length = _clip->length();
    _time += deltaTime * _pitch;
    const bool pastEnd = _pitch >= 0.0f ? _time >= length : _time <= 0.0f;
    if (!pastEnd)
        return;
    // An empty clip stops even when looping, because the wrap below divides by the length.
    if (!_loop || length <= 0.0f)
    {
        Stop();
        return;
    }
    // Rounding down wraps in both directions and over several lengths: with a length of 1, 2.25
    // becomes 0.25, and -0.25 (played backwards) becomes 0.75.
    _time -= std::floor(_time / length) * length;
}

void AudioSource::AdvanceAll(float deltaTime)
{
    Enabled::ForEachActiveAndEnabled([deltaTime](AudioSource& source) { source.Advance(deltaTime); });
}

PhaseHookHandle AudioSource::AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::Update, [] { AdvanceAll(Time::unscaledDeltaTime()); });
}

} // namespace Engine
