/*
 * Builds a clip whose length is checked during construction, so length() cannot return a negative,
 * NaN or infinite value.
 */
#include "platform/animation/AnimationClip.h"

#include <cmath>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
float CheckedLength(const std::string& name, float length)
{
    if (!std::isfinite(length) || length < 0.0f)
        throw ArgumentException("AnimationClip '" + name + "': the length must be finite and not negative.");
    return length;
}
} // namespace

// `name` goes to Object without a move because CheckedLength still needs it for its message.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : Object(name), _length(CheckedLength(name, length)), _wrapMode(wrapMode)
{
}

AnimationClip::~AnimationClip() = default;

} // namespace Engine
