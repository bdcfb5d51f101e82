#pragma once

#include <string>

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Sounds
{

/// Which variation of a sound group plays.
enum class VariationType
{
    PlaySpecific = 0,
    PlayRandom = 1,
};

/// Plays a sound of the external sound-group backend. That backend is not part of this build, so playing does
/// nothing.
class PlayGroupSound : public Engine::MonoBehaviour
{
public:
    /// Would play the group's sound; the backend is absent.
    virtual void PlaySoundAndForget() {}

    std::string m_GroupName;
    VariationType m_VariationType = VariationType::PlayRandom;
    std::string m_VariationName;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_Delay = 0.0f;
};

} // namespace Vesk::Sounds
