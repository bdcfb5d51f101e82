#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "presentation/audio/AudioClipVariation.h"

namespace Vesk::Audio
{

/// One song of a playlist.
class PlaylistItem
{
public:
    Engine::Ptr<Engine::AudioClip> m_AudioClip;
    /// The volume the song fades to.
    float m_Volume = 1.0f;
    Engine::Ptr<Engine::AudioMixerGroup> m_MixerGroup;
    /// The source loops until the song is skipped.
    bool m_LoopUntilSkipped = false;
    /// Autoplay skips the song.
    bool m_HideFromAutoplay = false;
    bool m_RandomizeStartPoints = false;
    std::vector<AudioTimeValue> m_RandomStartPoints;
};

} // namespace Vesk::Audio
