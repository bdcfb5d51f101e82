#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/IValid.h"
#include "platform/audio/AudioMixer.h"
#include "platform/math/Vector2.h"
#include "presentation/audio/AudioClipVariation.h"

namespace Vesk::Audio
{

/// A sound effect requested by name: its output group, loudness, pitch range and clip variations.
class SoundEffectItem : public Core::IValid
{
public:
    std::string m_Name;
    Engine::Ptr<Engine::AudioMixerGroup> m_MixerGroup;
    float m_Volume = 1.0f;
    /// x the lowest, y the highest pitch.
    Engine::Vector2 m_Pitch{1.0f, 1.0f};
    std::vector<AudioClipVariation> m_AudioClipVariations;

    /// True when the name is not empty.
    bool IsValid() const override { return !m_Name.empty(); }
    /// True when the name is not empty and equals `name` ordinally, ignoring case.
    bool IsNamed(std::string_view name) const;
    /// The editor's search filter: the name and the text contain one another, ignoring case; nothing matches an
    /// item without a name.
    bool MatchesSearch(std::string_view text) const;
};

} // namespace Vesk::Audio
