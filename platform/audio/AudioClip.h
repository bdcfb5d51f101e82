#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Engine
{

/// A sound asset: a name and a length. Headless there are no samples.
class AudioClip : public Object
{
public:
    /// A clip of `length` seconds; ArgumentException when the length is not finite or below 0.
    AudioClip(std::string name, float length);
    ~AudioClip() override;

    /// Seconds the clip lasts.
    float length() const { return _length; }

private:
    float _length;
};

} // namespace Engine
