#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/object/Object.h"

namespace Vesk::Animations
{

/// One clip an animator plays: the clip, its speed and how far it plays before the end callback.
class AnimationClipDefinition : public Engine::Object
{
public:
    AnimationClipDefinition() = default;
    /// A definition of `clip` at `speed`, calling back at `normalizedExitTime` of the clip.
    explicit AnimationClipDefinition(Engine::Ptr<Engine::AnimationClip> clip, float speed = 1.0f,
                                     float normalizedExitTime = 1.0f)
        : m_Clip(std::move(clip)), m_Speed(speed), m_NormalizedExitTime(normalizedExitTime)
    {
    }

    /// The clip ("_Clip"); none when unset.
    const Engine::Ptr<Engine::AnimationClip>& Clip() const { return m_Clip; }
    /// The playback speed factor ("_Speed", default 1).
    float Speed() const { return m_Speed; }
    /// The fraction of the clip after which the end callback runs ("_NormalizedExitTime", default 1: its end).
    float NormalizedExitTime() const { return m_NormalizedExitTime; }
    /// The clip's name, under which it is registered and played; empty without a clip.
    std::string Name() const { return m_Clip != nullptr ? m_Clip->Name() : std::string(); }

private:
    Engine::Ptr<Engine::AnimationClip> m_Clip;
    float m_Speed = 1.0f;
    float m_NormalizedExitTime = 1.0f;
};

} // namespace Vesk::Animations
