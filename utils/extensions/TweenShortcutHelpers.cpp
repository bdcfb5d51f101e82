/*
 * Turns the values written by a running tween into changes of a transform. The blendable helpers
 * add only the difference from the previous value, and the plain move closes a share of the
 * remaining distance, so both build on where the object is now. The parabola helpers instead
 * compute an absolute position from a fixed start, which overwrites movement made by others.
 * Transforms are looked up again on each step: without the moved object a step only updates stored
 * values, and without the target the last known point is used.
 */
#include "utils/extensions/TweenShortcutHelpers.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace Vesk::ExtensionMethods
{

using Engine::Vector3;

void ABlendableTweenPositionHelper::SetCurrentLerpParam(Vector3 value)
{
    // While the target lives, the offsets add up to `PunchVector` times the current x. With a
    // vector of (0, 5, 0), going from 0 to 0.6 adds 3 and then going to 0.4 adds -1, which leaves
    // 2 = 5 * 0.4. Changing `PunchVector` midway breaks this sum, because earlier offsets used the
    // old vector.
    float change = value.x - _currentLerpParam.x;
    _currentLerpParam = value;
    if (auto target = _target.lock(); Engine::IsAlive(target))
        AddPos(*target, PunchVector * change);
}

void BlendableTweenWorldPositionHelper::AddPos(Engine::Transform& target, Vector3 offset)
{
    target.SetPosition(target.position() + offset);
}

void BlendableTweenLocalPositionHelper::AddPos(Engine::Transform& target, Vector3 offset)
{
    target.SetLocalPosition(target.localPosition() + offset);
}

void BlendablePunchScaleHelper::AddPos(Engine::Transform& target, Vector3 offset)
{
    target.SetLocalScale(target.localScale() + offset);
}

// A target that is not alive here leaves the zero vector as the point to reach.
MoveToTransformHelper::MoveToTransformHelper(const Engine::Ptr<Engine::Transform>& transform,
                                             const Engine::Ptr<Engine::Transform>& target)
    : _lastTargetPoint(Engine::IsAlive(target) ? target->position() : Vector3()), _transform(transform), _target(target)
{
}

Engine::Ptr<Engine::Transform> MoveToTransformHelper::MovedTransform() const
{
    auto transform = _transform.lock();
    return Engine::IsAlive(transform) ? transform : nullptr;
}

Engine::Ptr<Engine::Transform> MoveToTransformHelper::Target() const
{
    auto target = _target.lock();
    return Engine::IsAlive(target) ? target : nullptr;
}

Vector3 MoveToTransformHelper::TargetPoint()
{
    if (auto target = Target())
        _lastTargetPoint = target->position();
    return _lastTargetPoint;
}

void MoveToTransformHelper::SetCurrentPos(float value)
{
    // Going from 0.5 to 0.75 covers 0.25 of the remaining 0.5, so the step is half of the
    // remaining distance. At a progress of 1 or more nothing remains, and the fixed step of 1
    // avoids dividing by zero and keeps the object on the target. A falling value clamps to 0 and
    // leaves the object in place.
    float step = _currentPos >= 1.0f ? 1.0f : Engine::Mathf::Clamp01((value - _currentPos) / (1.0f - _currentPos));
    _currentPos = value;
    Vector3 target = TargetPoint();
    if (auto transform = MovedTransform())
    {
        Vector3 position = transform->position();
        // The last step assigns the target itself, so no rounding error from the interpolation
        // remains.
        transform->SetPosition(step >= 1.0f ? target : position + (target - position) * step);
    }
}

MoveToTransformOffsetHelper::MoveToTransformOffsetHelper(
    const Engine::Ptr<Engine::Transform>& transform, const Engine::Ptr<Engine::Transform>& target,
    std::function<Engine::Vector3(const Engine::Transform&)> targetMod)
    : MoveToTransformHelper(transform, target), _targetMod(std::move(targetMod))
{
    // The base constructor stored the plain position, and a virtual call there would not reach
    // this class, so the modifier is applied here. It must be read from `_targetMod`, as the
    // parameter has been moved from.
    if (_targetMod && Engine::IsAlive(target))
        _lastTargetPoint = _targetMod(*target);
}

Vector3 MoveToTransformOffsetHelper::TargetPoint()
{
    if (!_targetMod)
        return MoveToTransformHelper::TargetPoint();
    if (auto target = Target())
        _lastTargetPoint = _targetMod(*target);
    return _lastTargetPoint;
}

AMoveToTransformParabolaHelper::AMoveToTransformParabolaHelper(
    const Engine::Ptr<Engine::Transform>& transform, const Engine::Ptr<Engine::Transform>& target, float amplitude,
    bool rotate, std::function<Engine::Vector3(const Engine::Transform&)> targetMod)
    : MoveToTransformOffsetHelper(transform, target, std::move(targetMod)), Amplitude(amplitude), Rotate(rotate),
      StartPosition(Engine::IsAlive(transform) ? transform->position() : Vector3())
{
}

void AMoveToTransformParabolaHelper::SetCurrentPos(float value)
{
    Vector3 target = TargetPoint();
    Vector3 normal = CalculateNormal(target);
    float progress = Engine::Mathf::Clamp01(value);
    float height = GetParabolaParam(value) * Amplitude;
    _currentPos = value;
    auto transform = MovedTransform();
    if (!transform)
        return;
    Vector3 before = transform->position();
    // With an amplitude of 2, a progress of 0.25 has a height share of 1 - 0.25 = 0.75 and lies
    // 1.5 along the normal from the straight line. A moving target shifts the whole arc, since the
    // line is recomputed from `StartPosition` each time.
    Vector3 position = StartPosition + (target - StartPosition) * progress + normal * height;
    transform->SetPosition(position);
    Vector3 movement = position - before;
    // A movement shorter than about 1e-5 gives no usable direction, so the previous rotation is
    // kept.
    if (Rotate && movement.sqrMagnitude() >= 1e-10f)
        transform->SetRotation(Engine::Quaternion::LookRotation(movement, Vector3::up()));
}

MoveToTransformParabolaHelper::MoveToTransformParabolaHelper(
    const Engine::Ptr<Engine::Transform>& transform, const Engine::Ptr<Engine::Transform>& target,
    Vector3 forwardVector, float amplitude, bool rotate,
    std::function<Engine::Vector3(const Engine::Transform&)> targetMod)
    : AMoveToTransformParabolaHelper(transform, target, amplitude, rotate, std::move(targetMod)),
      _forwardVector(forwardVector)
{
}

Vector3 MoveToTransformParabolaHelper::CalculateNormal(Vector3 target) const
{
    // A flight of (10, 0, 0) with a forward vector of (0, 0, 1) gives (0, -10, 0), hence the
    // normal (0, -1, 0). Near-zero lengths return zero before the division, and the flight is then
    // a straight line.
    Vector3 cross = Vector3::Cross(target - StartPosition, _forwardVector);
    float length = cross.magnitude();
    return length <= 1e-5f ? Vector3() : cross * (1.0f / length);
}

MoveToTransformParabolaWithNormalHelper::MoveToTransformParabolaWithNormalHelper(
    const Engine::Ptr<Engine::Transform>& transform, const Engine::Ptr<Engine::Transform>& target, Vector3 normalVector,
    float amplitude, bool rotate, std::function<Engine::Vector3(const Engine::Transform&)> targetMod)
    : AMoveToTransformParabolaHelper(transform, target, amplitude, rotate, std::move(targetMod)),
      _normalVector(normalVector)
{
}

Vector3 MoveToTransformParabolaWithNormalHelper::CalculateNormal(Vector3) const { return _normalVector; }

} // namespace Vesk::ExtensionMethods
