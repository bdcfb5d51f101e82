#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Engine
{

/// How a clip goes on at its end.
enum class WrapMode
{
    /// Whatever the player (or, there, the clip) says; a clip's default plays once.
    Default = 0,
    /// Stops at the end and goes back to the start.
    Once = 1,
    /// Starts again from the start.
    Loop = 2,
    /// Holds the last frame and keeps playing.
    ClampForever = 8,
};

/// An authored animation: a name and a length. Headless there are no curves to sample.
class AnimationClip : public Object
{
public:
    /// A clip of `length` seconds; ArgumentException when the length is not finite or below 0.
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);
    ~AnimationClip() override;

    /// Seconds the clip lasts.
    float length() const { return _length; }
    /// The clip's own wrap mode.
    WrapMode wrapMode() const { return _wrapMode; }
    /// Sets the clip's own wrap mode.
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

private:
    float _length;
    WrapMode _wrapMode;
};

} // namespace Engine
