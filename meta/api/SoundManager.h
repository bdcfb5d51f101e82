#pragma once

#include <string>
#include <string_view>

#include "core/services/AServiceManager.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class AudioMixer;
} // namespace Engine

namespace Vesk::Audio
{
class PlaylistController;
class SoundEffectPlayer;
} // namespace Vesk::Audio

namespace Vesk::DataStructures::Variables
{
template <class... T> class AVariable;
} // namespace Vesk::DataStructures::Variables

namespace Entities::Audio
{

enum class VolumeType : int
{
    Music = 0,
    Effects = 1,
};

} // namespace Entities::Audio

template <> struct Engine::EnumRange<Entities::Audio::VolumeType>
{
    static constexpr auto First = Entities::Audio::VolumeType::Music, Last = Entities::Audio::VolumeType::Effects;
};

namespace Cogfront
{

/// The game's two volumes (music and sound effects, 0 to 1, kept in their variables) applied to the mixer in
/// decibels, announced when they change; and the game's music and sound-effect players.
class SoundManager : public Vesk::Core::AServiceManager<SoundManager>
{
public:
    using VolumeType = ::Entities::Audio::VolumeType;
    using FloatVariable = Vesk::DataStructures::Variables::AVariable<float>;

    static constexpr const char* MUSIC_VOLUME_PARAMETER = "_MusicVolume";
    static constexpr const char* SFX_VOLUME_PARAMETER = "_SFXVolume";

    Engine::Ptr<FloatVariable> m_MusicVolumeVariable;
    Engine::Ptr<FloatVariable> m_EffectsVolumeVariable;
    Engine::Ptr<Engine::AudioMixer> m_AudioMixer;
    std::string m_DefaultSongName;
    Engine::Ptr<Vesk::Audio::PlaylistController> m_PlaylistController;
    Engine::Ptr<Vesk::Audio::SoundEffectPlayer> m_SoundEffectPlayer;

    float MusicVolume() const;
    /// Clamped to 0..1; an approximately equal value changes nothing.
    void SetMusicVolume(float value);
    float EffectsVolume() const;
    /// Clamped to 0..1; an approximately equal value changes nothing.
    void SetEffectsVolume(float value);
    /// ArgumentOutOfRangeException for a type other than music or effects.
    void SetVolume(VolumeType type, float value);
    /// ArgumentOutOfRangeException for a type other than music or effects.
    float GetVolume(VolumeType type) const;
    /// The type's volume is approximately 0.
    bool IsMuted(VolumeType type) const;
    /// 20 × log10(clamp(value, 0, 1) + the smallest float), in decibels.
    static float LinearToLogarithmic(float linearValue);
    /// Plays the default song, when one is named.
    void TryPlayDefaultSong();
    /// Plays a sound effect through the game's sound manager; nothing when the name is empty or there is no manager
    /// or effect player.
    static void PlayEffect(std::string_view soundName);

    const Engine::Ptr<Vesk::Audio::PlaylistController>& PlaylistController() const { return m_PlaylistController; }
    const Engine::Ptr<Vesk::Audio::SoundEffectPlayer>& SoundEffectPlayer() const { return m_SoundEffectPlayer; }
    Engine::Signal<float>& EffectsVolumeChangedSignal() { return _effectsVolumeChangedSignal; }
    Engine::Signal<float>& MusicVolumeChangedSignal() { return _musicVolumeChangedSignal; }
    Engine::Signal<VolumeType, float>& VolumeChangedSignal() { return _volumeChangedSignal; }

protected:
    void Awake() override;

private:
    void SetVolumeOf(VolumeType type, const Engine::Ptr<FloatVariable>& variable, float value);
    void ApplyVolumes() const;

    Engine::Signal<float> _effectsVolumeChangedSignal;
    Engine::Signal<float> _musicVolumeChangedSignal;
    Engine::Signal<VolumeType, float> _volumeChangedSignal;
};

} // namespace Cogfront
