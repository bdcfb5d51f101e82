/*
 * Filters what is written to a playback state: a time or speed that is not finite leaves the
 * previous value in place.
 */
#include "platform/animation/AnimationState.h"

#include <cmath>

namespace Engine
{

AnimationState::AnimationState(Ptr<AnimationClip> clip, std::string name)
    : Object(std::move(name)), _clip(std::move(clip))
{
}

AnimationState::~AnimationState() = default;

void AnimationState::SetTime(float seconds)
{
    if (std::isfinite(seconds))
        _time = seconds;
}

float AnimationState::normalizedTime() const
{
    const float span = length();
    // A missing clip also has length 0. Time is not clamped, so 3 seconds into a 2 second clip
    // gives 1.5.
    return span > 0.0f ? _time / span : 0.0f;
}

void AnimationState::SetSpeed(float value)
{
    if (std::isfinite(value))
        _speed = value;
}

} // namespace Engine
