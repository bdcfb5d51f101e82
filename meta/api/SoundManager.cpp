/*
 * Keeps two linear volumes in variables and mirrors them to the mixer in decibels. Both setters
 * end in SetVolumeOf, which stores the value, pushes both volumes to the mixer and then dispatches
 * the signals. The variables are the sole store, and this class does not listen to them, so a
 * value written to one directly reaches the mixer at the next ApplyVolumes.
 */
#include "meta/api/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/globalmanager/AGame.h"
#include "data/variables/AVariable.h"
#include "platform/audio/AudioMixer.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Mathf.h"
#include "presentation/audio/PlaylistController.h"
#include "presentation/audio/SoundEffectPlayer.h"

namespace Cogfront
{
namespace
{

// A missing variable reads as 0, so that volume counts as muted.
float VariableValue(const Engine::Ptr<SoundManager::FloatVariable>& variable)
{
    return variable ? variable->GetValue() : 0.0f;
}

} // namespace

void SoundManager::Awake()
{
    AServiceManager::Awake();
    // Needed at start because a setter given the value already stored returns before it touches
    // the mixer.
    ApplyVolumes();
}

float SoundManager::MusicVolume() const { return VariableValue(m_MusicVolumeVariable); }
void SoundManager::SetMusicVolume(float value) { SetVolumeOf(VolumeType::Music, m_MusicVolumeVariable, value); }
float SoundManager::EffectsVolume() const { return VariableValue(m_EffectsVolumeVariable); }
void SoundManager::SetEffectsVolume(float value) { SetVolumeOf(VolumeType::Effects, m_EffectsVolumeVariable, value); }

void SoundManager::SetVolume(VolumeType type, float value)
{
    switch (type)
    {
    case VolumeType::Music:
        SetMusicVolume(value);
        return;
    case VolumeType::Effects:
        SetEffectsVolume(value);
        return;
    }
    // Reached by a value cast from another integer, such as 2.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "type");
}

float SoundManager::GetVolume(VolumeType type) const
{
    switch (type)
    {
    case VolumeType::Music:
        return MusicVolume();
    case VolumeType::Effects:
        return EffectsVolume();
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "type");
}

bool SoundManager::IsMuted(VolumeType type) const { return Engine::Mathf::Approximately(GetVolume(type), 0.0f); }

float SoundManager::LinearToLogarithmic(float linearValue)
{
    // The tiny addend keeps log10 away from 0: an input of 0 gives about -897 dB instead of minus
    // infinity. It vanishes in rounding for ordinary values, so 0.5 gives about -6.02 and 1 gives
    // 0.
    return 20.0f * std::log10(std::clamp(linearValue, 0.0f, 1.0f) + std::numeric_limits<float>::denorm_min());
}

void SoundManager::TryPlayDefaultSong()
{
    if (!m_DefaultSongName.empty() && Engine::IsAlive(m_PlaylistController))
        m_PlaylistController->PlaySong(m_DefaultSongName);
}

void SoundManager::SetVolumeOf(VolumeType type, const Engine::Ptr<FloatVariable>& variable, float value)
{
    // Clamping comes before the comparison, so 1.7 over a stored 1 counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (!variable || Engine::Mathf::Approximately(value, variable->GetValue()))
        return;
    // Stored first, because ApplyVolumes and any listener that asks for the volume read it back
    // from the variable.
    variable->SetValue(value);
    ApplyVolumes();
    (type == VolumeType::Music ? _musicVolumeChangedSignal : _effectsVolumeChangedSignal).Dispatch(value);
    _volumeChangedSignal.Dispatch(type, value);
}

void SoundManager::ApplyVolumes() const
{
    if (!m_AudioMixer)
        return;
    m_AudioMixer->SetFloat(MUSIC_VOLUME_PARAMETER, LinearToLogarithmic(MusicVolume()));
    m_AudioMixer->SetFloat(SFX_VOLUME_PARAMETER, LinearToLogarithmic(EffectsVolume()));
}

void SoundManager::PlayEffect(std::string_view soundName)
{
    if (soundName.empty())
        return;
    if (const auto sounds = Vesk::Core::GlobalManager::AGame::Service<SoundManager>();
        Engine::IsAlive(sounds) && Engine::IsAlive(sounds->SoundEffectPlayer()))
        sounds->SoundEffectPlayer()->PlaySound(soundName, 1.0f);
}

} // namespace Cogfront
