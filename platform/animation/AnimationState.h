#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/object/Object.h"

namespace Engine
{

class Animation;

/// One clip registered on a clip player under a name: where it stands (time), how fast it runs, how much it counts
/// (weight, during a cross-fade) and whether it plays (enabled).
class AnimationState : public Object
{
public:
    /// A state of `clip` under `name` (made by `Animation::AddClip`).
    AnimationState(Ptr<AnimationClip> clip, std::string name);
    ~AnimationState() override;

    /// The name the clip is played by.
    const std::string& name() const { return Name(); }
    /// The clip.
    const Ptr<AnimationClip>& clip() const { return _clip; }
    /// Seconds of the clip.
    float length() const { return _clip ? _clip->length() : 0.0f; }

    /// Seconds into the clip.
    float time() const { return _time; }
    /// Moves to `seconds` into the clip (a value that is not finite is ignored).
    void SetTime(float seconds);
    /// `time` over `length` (0 for a clip of no length).
    float normalizedTime() const;
    /// Moves to a fraction of the clip.
    void SetNormalizedTime(float value) { SetTime(value * length()); }
    /// Playback speed factor (default 1; negative plays backwards).
    float speed() const { return _speed; }
    /// Sets the speed factor (a value that is not finite is ignored).
    void SetSpeed(float value);
    /// True while the state plays.
    bool enabled() const { return _enabled; }
    /// Starts or stops the state where it stands.
    void SetEnabled(bool value) { _enabled = value; }
    /// How much the state counts, 0..1.
    float weight() const { return _weight; }
    /// Sets the weight.
    void SetWeight(float value) { _weight = value; }
    /// The state's wrap mode (Default: the player's).
    WrapMode wrapMode() const { return _wrapMode; }
    /// Sets the state's wrap mode.
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

private:
    friend class Animation;

    Ptr<AnimationClip> _clip;
    float _time = 0.0f;
    float _speed = 1.0f;
    float _weight = 0.0f;
    bool _enabled = false;
    WrapMode _wrapMode = WrapMode::Default;
    // Cross-fade in progress: the weight runs from _fadeFrom to _fadeTo over _fadeLength seconds.
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.0f;
    float _fadeLength = 0.0f;
    float _fadeElapsed = 0.0f;
    bool _fading = false;
};

} // namespace Engine
