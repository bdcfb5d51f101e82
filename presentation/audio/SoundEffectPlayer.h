#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/MonoBehaviour.h"
#include "presentation/audio/EnhancedAudioSource.h"
#include "presentation/audio/Guid.h"
#include "presentation/audio/SoundEffectItem.h"

namespace Vesk::Audio
{

/// Plays short sound effects by name on a pool of sources under its object; a looping sound answers a handle
/// that stops, pauses and changes its volume.
class SoundEffectPlayer : public Engine::MonoBehaviour
{
public:
    /// Plays the first valid item named `soundName` (ignoring case) with its loudness × `volumeModifier`; a
    /// handle only when the chosen variation loops (none for one-shot sounds, unknown names and items without
    /// valid variations).
    std::optional<Guid> PlaySound(std::string_view soundName, float volumeModifier = 1.0f);
    /// Stops a looping sound and frees its source; unknown handles are ignored.
    void StopSound(const Guid& handle);
    /// Pauses (true) or resumes (false) a looping sound; the handle stays.
    void PauseSound(bool pause, const Guid& handle);
    /// The volume of a looping sound's source; 0 for an unknown handle.
    float GetSoundVolume(const Guid& handle) const;
    void ChangeSoundVolume(const Guid& handle, float volume);

    /// The authored sound effects.
    std::vector<SoundEffectItem>& SoundEffects() { return m_SoundEffects; }
    /// The pooled sources, in the order they were made.
    const std::vector<Engine::Ptr<EnhancedAudioSource>>& PlaybackSources() const { return _playbackSources; }

private:
    struct SoundParameters
    {
        Engine::Ptr<Engine::AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    const SoundEffectItem* FindItem(std::string_view soundName) const;
    static bool TryGetSoundItemParameters(const SoundEffectItem& item, SoundParameters& parameters);
    Engine::Ptr<EnhancedAudioSource> GetAudioSource();
    Engine::Ptr<EnhancedAudioSource> FindLooped(const Guid& handle) const;

    std::vector<SoundEffectItem> m_SoundEffects;
    std::vector<Engine::Ptr<EnhancedAudioSource>> _playbackSources;
    std::map<Guid, Engine::Ptr<EnhancedAudioSource>> _loopedPlaybackLookup;
};

} // namespace Vesk::Audio
