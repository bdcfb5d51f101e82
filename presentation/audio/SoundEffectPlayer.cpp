/*
 * Plays named sound effects on a pool of sources that grows on demand. A request goes from the
 * item's name to a random valid variation, then to a stopped source, which is set up completely
 * before it plays. Looping sounds are also entered in a map under a new handle, and the later
 * calls to stop, pause or change volume reach their source through FindLooped.
 */
#include "presentation/audio/SoundEffectPlayer.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Audio
{

const SoundEffectItem* SoundEffectPlayer::FindItem(std::string_view soundName) const
{
    const auto found = std::find_if(m_SoundEffects.begin(), m_SoundEffects.end(),
                                    [soundName](const SoundEffectItem& item) { return item.IsNamed(soundName); });
    // The pointer leads into m_SoundEffects and is valid only until that vector is changed.
    return found == m_SoundEffects.end() ? nullptr : &*found;
}

bool SoundEffectPlayer::TryGetSoundItemParameters(const SoundEffectItem& item, SoundParameters& parameters)
{
    std::vector<const AudioClipVariation*> valid;
    // Filtered before drawing, so invalid variations don't take up a share of the chances.
    for (const AudioClipVariation& variation : item.m_AudioClipVariations)
        if (variation.IsValid())
            valid.push_back(&variation);
    if (valid.empty())
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<SoundEffectPlayer>() + "- Sound effect '" + item.m_Name +
                           "' has no valid variations!");
        parameters = {};
        return false;
    }
    const AudioClipVariation& chosen = *valid[Engine::Random::Range(0, static_cast<int>(valid.size()))];
    parameters.clip = chosen.m_AudioClip;
    // Loudness multiplies: a variation at 0.5 in an item at 0.8 gives 0.4, which PlaySound then
    // scales by its modifier.
    parameters.volume = chosen.m_Volume * item.m_Volume;
    parameters.pitch = Engine::Random::Range(item.m_Pitch.x, item.m_Pitch.y);
    parameters.loop = chosen.m_Loop;
    return true;
}

Engine::Ptr<EnhancedAudioSource> SoundEffectPlayer::GetAudioSource()
{
    // Sources destroyed from outside are dropped, so that they are not counted as the pool's.
    std::erase_if(_playbackSources, [](const Engine::Ptr<EnhancedAudioSource>& source) {
        return !Engine::IsAlive(source) || !Engine::IsAlive(source->Source());
    });
    // Only a stopped source is reused. A paused loop keeps its source, so PauseSound can still
    // resume it.
    for (const auto& source : _playbackSources)
        if (source->GetPlaybackState() == PlaybackState::Stopped)
            return source;
    // No source is free, so the pool grows by one; there is no upper limit.
    auto created = Engine::GameObject::Create("SoundEffectSource", transform())->AddComponent<EnhancedAudioSource>();
    _playbackSources.push_back(created);
    return created;
}

std::optional<Guid> SoundEffectPlayer::PlaySound(std::string_view soundName, float volumeModifier)
{
    const SoundEffectItem* item = FindItem(soundName);
    if (item == nullptr)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<SoundEffectPlayer>() + "- Valid sound effect with name '" +
                           std::string(soundName) + "' not found!");
        return std::nullopt;
    }
    SoundParameters parameters;
    if (!TryGetSoundItemParameters(*item, parameters))
        return std::nullopt;
    const auto playback = GetAudioSource();
    const auto& source = playback->Source();
    source->SetClip(parameters.clip);
    source->SetVolume(parameters.volume * volumeModifier);
    source->SetPitch(parameters.pitch);
    source->SetOutputAudioMixerGroup(item->m_MixerGroup);
    source->SetLoop(parameters.loop);
    playback->Play();
    // A one-shot sound gets no handle; its source can be reused once it reports Stopped.
    if (!parameters.loop)
        return std::nullopt;
    const Guid handle = Guid::NewGuid();
    _loopedPlaybackLookup[handle] = playback;
    return handle;
}

Engine::Ptr<EnhancedAudioSource> SoundEffectPlayer::FindLooped(const Guid& handle) const
{
    const auto found = _loopedPlaybackLookup.find(handle);
    // A handle whose source has been destroyed is treated like an unknown one.
    if (found == _loopedPlaybackLookup.end() || !Engine::IsAlive(found->second))
        return nullptr;
    return found->second;
}

void SoundEffectPlayer::StopSound(const Guid& handle)
{
    if (const auto source = FindLooped(handle))
        source->Stop();
    // Erased even if the source is already gone, so dead entries don't stay in the map; erasing an
    // unknown handle does nothing.
    _loopedPlaybackLookup.erase(handle);
}

void SoundEffectPlayer::PauseSound(bool pause, const Guid& handle)
{
    const auto source = FindLooped(handle);
    if (source == nullptr)
        return;
    if (pause)
        source->Pause();
    else
        source->Resume();
}

float SoundEffectPlayer::GetSoundVolume(const Guid& handle) const
{
    const auto source = FindLooped(handle);
    return source != nullptr && Engine::IsAlive(source->Source()) ? source->Source()->volume() : 0.0f;
}

void SoundEffectPlayer::ChangeSoundVolume(const Guid& handle, float volume)
{
    // Sets the source's volume outright; the item's loudness and the modifier given to PlaySound
    // are not applied again.
    if (const auto source = FindLooped(handle); source != nullptr && Engine::IsAlive(source->Source()))
        source->Source()->SetVolume(volume);
}

} // namespace Vesk::Audio
