#include "meta/api/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/variables/AVariable.h"
#include "platform/audio/AudioMixer.h"
#include "platform/diagnostics/Exceptions.h"
#include "presentation/audio/PlaylistController.h"
#include "presentation/audio/SoundEffectPlayer.h"

namespace Cogfront
{

void SoundManager::SetSettings(VolumeVariable musicVolume, VolumeVariable effectsVolume,
                               Engine::Ptr<Engine::AudioMixer> mixer, std::string defaultSongName)
{
    m_MusicVolumeVariable = std::move(musicVolume);
    m_EffectsVolumeVariable = std::move(effectsVolume);
    m_AudioMixer = std::move(mixer);
    m_DefaultSongName = std::move(defaultSongName);
    ApplyVolumes();
}

void SoundManager::SetPlayers(Engine::Ptr<Vesk::Audio::PlaylistController> playlistController,
                              Engine::Ptr<Vesk::Audio::SoundEffectPlayer> soundEffectPlayer)
{
    m_PlaylistController = std::move(playlistController);
    m_SoundEffectPlayer = std::move(soundEffectPlayer);
}

float SoundManager::MusicVolume() const { return GetVolume(VolumeType::Music); }

float SoundManager::EffectsVolume() const { return GetVolume(VolumeType::Effects); }

const SoundManager::VolumeVariable& SoundManager::Variable(VolumeType type) const
{
    switch (type)
    {
    case VolumeType::Music:
        return m_MusicVolumeVariable;
    case VolumeType::Effects:
        return m_EffectsVolumeVariable;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
}

float SoundManager::GetVolume(VolumeType type) const
{
    const auto& variable = Variable(type);
    // Without its authored variable a volume is full.
    return variable != nullptr ? variable->GetValue() : 1.0f;
}

void SoundManager::SetVolume(VolumeType type, float value)
{
    const auto& variable = Variable(type);
    value = std::clamp(value, 0.0f, 1.0f);
    if (variable == nullptr || Approximately(value, variable->GetValue()))
        return;
    variable->SetValue(value);
    ApplyVolumes();
    (type == VolumeType::Music ? _musicVolumeChangedSignal : _effectsVolumeChangedSignal).Dispatch(value);
    _volumeChangedSignal.Dispatch(type, value);
}

float SoundManager::LinearToLogarithmic(float linearValue)
{
    return 20.0f * std::log10(std::clamp(linearValue, 0.0f, 1.0f) + std::numeric_limits<float>::denorm_min());
}

void SoundManager::TryPlayDefaultSong()
{
    if (!m_DefaultSongName.empty() && Engine::IsAlive(m_PlaylistController))
        m_PlaylistController->PlaySong(m_DefaultSongName);
}

void SoundManager::Awake()
{
    AServiceManager::Awake();
    ApplyVolumes();
}

bool SoundManager::Approximately(float a, float b)
{
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

void SoundManager::ApplyVolumes() const
{
    if (m_AudioMixer == nullptr)
        return;
    m_AudioMixer->SetFloat(MUSIC_VOLUME_PARAMETER, LinearToLogarithmic(MusicVolume()));
    m_AudioMixer->SetFloat(SFX_VOLUME_PARAMETER, LinearToLogarithmic(EffectsVolume()));
}

} // namespace Cogfront
