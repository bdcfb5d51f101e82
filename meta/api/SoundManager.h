#pragma once

#include <string>

#include "core/services/AServiceManager.h"
#include "meta/api/VolumeType.h"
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

namespace Cogfront
{

/// The game's two volumes (music and sound effects, 0 to 1, held in authored variables) applied to the mixer in
/// decibels, their change signals, and the music and sound-effect players.
class SoundManager : public Vesk::Core::AServiceManager<SoundManager>
{
public:
    using VolumeType = Entities::Audio::VolumeType;
    using VolumeVariable = Engine::Ptr<Vesk::DataStructures::Variables::AVariable<float>>;

    /// The mixer's exposed parameters.
    static constexpr const char* MUSIC_VOLUME_PARAMETER = "_MusicVolume";
    static constexpr const char* SFX_VOLUME_PARAMETER = "_SFXVolume";

    /// "_MusicVolumeVariable", "_EffectsVolumeVariable", "_AudioMixer" and "_DefaultSongName".
    void SetSettings(VolumeVariable musicVolume, VolumeVariable effectsVolume, Engine::Ptr<Engine::AudioMixer> mixer,
                     std::string defaultSongName);
    /// "_PlaylistController" and "_SoundEffectPlayer".
    void SetPlayers(Engine::Ptr<Vesk::Audio::PlaylistController> playlistController,
                    Engine::Ptr<Vesk::Audio::SoundEffectPlayer> soundEffectPlayer);

    float MusicVolume() const;
    void SetMusicVolume(float value) { SetVolume(VolumeType::Music, value); }
    float EffectsVolume() const;
    void SetEffectsVolume(float value) { SetVolume(VolumeType::Effects, value); }
    /// Clamps to [0, 1]; a value approximately equal to the stored one changes nothing. Otherwise stores it, applies
    /// both volumes to the mixer and dispatches the type's signal, then `VolumeChangedSignal`. Another type throws
    /// ArgumentOutOfRangeException.
    void SetVolume(VolumeType type, float value);
    float GetVolume(VolumeType type) const;
    /// The volume is approximately 0.
    bool IsMuted(VolumeType type) const { return Approximately(GetVolume(type), 0.0f); }
    /// 20 × log10(clamp(v, 0, 1) + ε) decibels.
    static float LinearToLogarithmic(float linearValue);
    /// Plays the default song, when one is named.
    void TryPlayDefaultSong();

    const Engine::Ptr<Vesk::Audio::PlaylistController>& PlaylistController() const { return m_PlaylistController; }
    const Engine::Ptr<Vesk::Audio::SoundEffectPlayer>& SoundEffectPlayer() const { return m_SoundEffectPlayer; }
    Engine::Signal<float>& EffectsVolumeChangedSignal() { return _effectsVolumeChangedSignal; }
    Engine::Signal<float>& MusicVolumeChangedSignal() { return _musicVolumeChangedSignal; }
    Engine::Signal<VolumeType, float>& VolumeChangedSignal() { return _volumeChangedSignal; }

protected:
    /// Registers, then applies the volumes.
    void Awake() override;

private:
    static bool Approximately(float a, float b);
    const VolumeVariable& Variable(VolumeType type) const;
    void ApplyVolumes() const;

    VolumeVariable m_MusicVolumeVariable;
    VolumeVariable m_EffectsVolumeVariable;
    Engine::Ptr<Engine::AudioMixer> m_AudioMixer;
    std::string m_DefaultSongName;
    Engine::Ptr<Vesk::Audio::PlaylistController> m_PlaylistController;
    Engine::Ptr<Vesk::Audio::SoundEffectPlayer> m_SoundEffectPlayer;
    Engine::Signal<float> _effectsVolumeChangedSignal;
    Engine::Signal<float> _musicVolumeChangedSignal;
    Engine::Signal<VolumeType, float> _volumeChangedSignal;
};

} // namespace Cogfront
