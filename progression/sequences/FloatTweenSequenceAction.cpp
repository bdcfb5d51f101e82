/*
 * Moves a float from its current value to a target over a duration, reading and writing it through
 * the two callbacks. `OnPlay` takes the start value once the delay is over, and later updates
 * write eased values until the time is up.
 */
#include "progression/sequences/FloatTweenSequenceAction.h"

#include "platform/diagnostics/Exceptions.h"
#include "utils/eases/EaseExtensions.h"

namespace Vesk::SequenceActions
{

FloatTweenSequenceAction::FloatTweenSequenceAction(Setter setter, Getter getter, float targetValue, float duration,
                                                   Engine::Ease ease)
    : _setter(std::move(setter)), _getter(std::move(getter)), _targetValue(targetValue), _duration(duration),
      _ease(ease)
{
    if (!_setter)
        throw Engine::ArgumentNullException("Value cannot be null.", "setter");
    if (!_getter)
        throw Engine::ArgumentNullException("Value cannot be null.", "getter");
}

void FloatTweenSequenceAction::OnPlay()
{
    _startValue = _getter();
    _elapsed = 0.0f;
    // Written negated so that a NaN duration also ends here; past this point the division by
    // `_duration` is by a positive number.
    if (!(_duration > 0.0f))
    {
        _setter(_targetValue);
        Complete();
    }
}

void FloatTweenSequenceAction::OnPlayUpdate(float deltaTime)
{
    // A negative or NaN step is ignored, so time never runs backwards.
    if (deltaTime > 0.0f)
        _elapsed += deltaTime;
    if (_elapsed >= _duration)
    {
        // Writes the exact target before completing, so the completion callbacks already see the
        // final value.
        _setter(_targetValue);
        Complete();
        return;
    }
    _setter(Utils::EaseExtensions::Evaluate(_ease, _startValue, _targetValue, _elapsed / _duration));
}

void FloatTweenSequenceAction::OnStop(bool complete, bool /*withCallbacks*/)
{
    // Also reached while the action still waits: completing it then jumps to the target without a
    // start value ever being read.
    if (complete)
        _setter(_targetValue);
}

} // namespace Vesk::SequenceActions
