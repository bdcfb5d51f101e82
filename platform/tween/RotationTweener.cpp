/*
 * Turns a rotation by storing a start and an end quaternion, then writing an in-between rotation
 * for each eased fraction. Startup settles the end, which for added and computed turns depends on
 * the start rotation, so it has to run before Render.
 */
#include "platform/tween/RotationTweener.h"

namespace Engine
{

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Vector3 endValue, float duration, RotateMode mode)
    : PropertyTweener(std::move(getter), std::move(setter), duration, Quaternion::Euler(endValue)),
      _endAngles(endValue), _mode(mode)
{
}

RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 Quaternion endValue, float duration)
    : PropertyTweener(std::move(getter), std::move(setter), duration, endValue), _endAngles(endValue.eulerAngles())
{
}

// Identity only holds the place of the end until Startup computes it.
RotationTweener::RotationTweener(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                                 std::function<Quaternion(Quaternion)> endAtStart, float duration)
    : PropertyTweener(std::move(getter), std::move(setter), duration, Quaternion::identity()),
      _endAtStart(std::move(endAtStart))
{
}

void RotationTweener::Startup()
{
    // Runs first because everything below derives from `_startValue`.
    PropertyTweener::Startup();
    _startAngles = _startValue.eulerAngles();
    // A computed end wins over the mode, which stays Fast for this form.
    if (_endAtStart)
        _endValue = _endAtStart(_startValue);
    else if (_mode == RotateMode::WorldAxisAdd)
        _endValue = Quaternion::Euler(_endAngles) * _startValue;
    else if (_mode == RotateMode::LocalAxisAdd)
        _endValue = _startValue * Quaternion::Euler(_endAngles);
}

void RotationTweener::Render(float easedFraction, int, bool)
{
    // Writes the stored end itself, so no mode finishes with interpolation rounding.
    if (easedFraction == 1.0f)
    {
        Write(_endValue);
        return;
    }
    switch (_mode)
    {
    case RotateMode::Fast:
        Write(Quaternion::SlerpUnclamped(_startValue, _endValue, easedFraction));
        return;
    // Blending angles keeps whole turns: from 0 to 720 degrees, fraction 0.25 gives 180, where a
    // slerp would see no turn.
    case RotateMode::FastBeyond360:
        Write(Quaternion::Euler(TweenValue::Lerp(_startAngles, _endAngles, easedFraction)));
        return;
    case RotateMode::WorldAxisAdd:
        Write(Quaternion::Euler(_endAngles * easedFraction) * _startValue);
        return;
    case RotateMode::LocalAxisAdd:
        Write(_startValue * Quaternion::Euler(_endAngles * easedFraction));
        return;
    }
}

void RotationTweener::Release()
{
    PropertyTweener::Release();
    // Lets go of whatever the function captured.
    _endAtStart = nullptr;
}

} // namespace Engine
