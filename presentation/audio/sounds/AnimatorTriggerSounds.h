#pragma once

#include <string>
#include <vector>

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Sounds
{

/// A sound of a group with its loudness and, when overridden, its pitch.
struct SoundPreset
{
    SoundPreset() = default;
    SoundPreset(std::string groupName, std::string variationName, float volume = 1.0f)
        : m_GroupName(std::move(groupName)), m_VariationName(std::move(variationName)), m_Volume(volume)
    {
    }
    /// A preset whose pitch overrides the group's.
    SoundPreset(std::string groupName, std::string variationName, float volume, float pitch)
        : m_GroupName(std::move(groupName)), m_VariationName(std::move(variationName)), m_Volume(volume),
          m_OverridePitch(true), m_Pitch(pitch)
    {
    }

    std::string m_GroupName;
    std::string m_VariationName;
    float m_Volume = 1.0f;
    bool m_OverridePitch = false;
    float m_Pitch = 1.0f;
};

/// Group sounds that animation events play by index. The sound-group backend is absent, so nothing plays.
class AnimatorTriggerSounds : public Engine::MonoBehaviour
{
public:
    /// Plays the preset at `index`; an index outside the list logs "[AnimatorTriggerSounds] Index out of bounds
    /// (<object name>)".
    void PlaySound(int index);
    /// Would play a group's sound; the backend is absent.
    void PlaySpecificSound(const std::string& groupName) { (void)groupName; }

    std::vector<SoundPreset> m_Sounds;

private:
    // Would play through the absent backend.
    void Play(const SoundPreset& preset) { (void)preset; }
};

} // namespace Vesk::Sounds
