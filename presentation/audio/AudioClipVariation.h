#pragma once

#include "core/utilities/IValid.h"
#include "platform/audio/AudioClip.h"

namespace Vesk::Audio
{

/// One clip a sound effect may play, with its own loudness and looping.
class AudioClipVariation : public Core::IValid
{
public:
    Engine::Ptr<Engine::AudioClip> m_AudioClip;
    float m_Volume = 1.0f;
    bool m_Loop = false;

    /// True when the clip is set.
    bool IsValid() const override { return m_AudioClip != nullptr; }
};

/// A position in seconds within a clip.
class AudioTimeValue
{
public:
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }

    float m_Time = 0.0f;
};

} // namespace Vesk::Audio
