/*
 * Checks a clip's length while the clip is being built, so code that reads it never meets NaN,
 * infinity or a negative number.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
float CheckedLength(const std::string& name, float length)
{
    // A length of 0 passes, so players of a clip must cope with an empty one.
    if (!std::isfinite(length) || length < 0.0f)
        throw ArgumentException("AudioClip '" + name + "': the length must be finite and not negative.");
    return length;
}
} // namespace

// The name is copied into the base, not moved, because CheckedLength still needs it for its
// message.
AudioClip::AudioClip(std::string name, float length) : Object(name), _length(CheckedLength(name, length)) {}

AudioClip::~AudioClip() = default;

} // namespace Engine
