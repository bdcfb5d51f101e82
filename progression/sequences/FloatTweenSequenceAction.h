#pragma once

#include <functional>

#include "platform/tween/Ease.h"
#include "progression/sequences/ASequenceAction.h"

namespace Vesk::SequenceActions
{

/// A sequence action that runs a float from the value it has when the play begins to a target value over a
/// duration with an ease, through a setter and getter pair. It evaluates the ease itself, once per update of its
/// sequencer, so it needs no tween.
class FloatTweenSequenceAction : public ASequenceAction
{
public:
    /// Writes the running value.
    using Setter = std::function<void(float)>;
    /// Reads the value the play starts from.
    using Getter = std::function<float()>;

    /// Runs the value to `targetValue` over `duration` seconds (none, negative or not a number: it jumps there)
    /// with `ease`. ArgumentNullException for a missing setter or getter.
    FloatTweenSequenceAction(Setter setter, Getter getter, float targetValue, float duration, Engine::Ease ease);

    /// The value a play ends on.
    float TargetValue() const { return _targetValue; }
    /// Moves the end of the play: a running play keeps its start value and ends on the new target.
    void SetTargetValue(float value) { _targetValue = value; }

protected:
    /// Reads the start value.
    void OnPlay() override;
    /// Writes the eased value; at the end writes the target and completes.
    void OnPlayUpdate(float deltaTime) override;
    /// Completing writes the target value; stopping leaves the value where it is.
    void OnStop(bool complete, bool withCallbacks) override;

private:
    Setter _setter;
    Getter _getter;
    float _targetValue;
    float _duration;
    Engine::Ease _ease;
    float _startValue = 0.0f;
    float _elapsed = 0.0f;
};

} // namespace Vesk::SequenceActions
