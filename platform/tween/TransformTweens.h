#pragma once

// Shortcut tweens of a transform. Each is linked to the transform (killed when it is destroyed, found by
// `TweenManager::Kill(transform)`), reads its start when it starts and fails with `ArgumentNullException` for a
// missing transform. Moves, punches and shakes with snapping write whole numbers.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/BlendableTweener.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/ShapeTweeners.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/ValueTweener.h"

namespace Engine
{

class Transform;

namespace Tweens
{
/// Moves the world position to `endValue`.
Ptr<ValueTweener<Vector3>> DOMove(const Ptr<Transform>& transform, Vector3 endValue, float duration,
                                  bool snapping = false);
/// Moves the world position's x to `endValue`, leaving the other axes to whatever else moves them.
Ptr<FloatTweener> DOMoveX(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// The same for y.
Ptr<FloatTweener> DOMoveY(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// The same for z.
Ptr<FloatTweener> DOMoveZ(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// Moves the local position to `endValue`.
Ptr<ValueTweener<Vector3>> DOLocalMove(const Ptr<Transform>& transform, Vector3 endValue, float duration,
                                       bool snapping = false);
/// Moves the local position's x to `endValue`.
Ptr<FloatTweener> DOLocalMoveX(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// The same for y.
Ptr<FloatTweener> DOLocalMoveY(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// The same for z.
Ptr<FloatTweener> DOLocalMoveZ(const Ptr<Transform>& transform, float endValue, float duration, bool snapping = false);
/// Scales the local scale to `endValue`.
Ptr<ValueTweener<Vector3>> DOScale(const Ptr<Transform>& transform, Vector3 endValue, float duration);
/// Scales the local scale to `endValue` on every axis.
Ptr<ValueTweener<Vector3>> DOScale(const Ptr<Transform>& transform, float endValue, float duration);
/// Scales the local scale's x to `endValue`.
Ptr<FloatTweener> DOScaleX(const Ptr<Transform>& transform, float endValue, float duration);
/// The same for y.
Ptr<FloatTweener> DOScaleY(const Ptr<Transform>& transform, float endValue, float duration);
/// The same for z.
Ptr<FloatTweener> DOScaleZ(const Ptr<Transform>& transform, float endValue, float duration);
/// Jumps the world position to `endValue` in `numJumps` hops of `jumpPower` height.
Ptr<JumpTweener<Vector3>> DOJump(const Ptr<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps,
                                 float duration, bool snapping = false);
/// Jumps the local position to `endValue`.
Ptr<JumpTweener<Vector3>> DOLocalJump(const Ptr<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps,
                                      float duration, bool snapping = false);
/// Turns the world rotation to the Euler angles `endValue` as `mode` says.
Ptr<RotationTweener> DORotate(const Ptr<Transform>& transform, Vector3 endValue, float duration,
                              RotateMode mode = RotateMode::Fast);
/// Turns the world rotation to `endValue` along the shortest arc.
Ptr<RotationTweener> DORotateQuaternion(const Ptr<Transform>& transform, Quaternion endValue, float duration);
/// Turns the local rotation to the Euler angles `endValue` as `mode` says.
Ptr<RotationTweener> DOLocalRotate(const Ptr<Transform>& transform, Vector3 endValue, float duration,
                                   RotateMode mode = RotateMode::Fast);
/// Turns the local rotation to `endValue` along the shortest arc.
Ptr<RotationTweener> DOLocalRotateQuaternion(const Ptr<Transform>& transform, Quaternion endValue, float duration);
/// Turns the world rotation to look at the point `towards` (seen from where the transform is when the tween
/// starts), turning only about the constrained axis when one is given.
Ptr<RotationTweener> DOLookAt(const Ptr<Transform>& transform, Vector3 towards, float duration,
                              AxisConstraint axisConstraint = AxisConstraint::None, Vector3 up = Vector3::up());
/// Punches the local position along `punch` and back.
Ptr<PunchTweener<Vector3>> DOPunchPosition(const Ptr<Transform>& transform, Vector3 punch, float duration,
                                           int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
/// Punches the local rotation by the Euler angles `punch` and back.
Ptr<PunchTweener<Vector3>> DOPunchRotation(const Ptr<Transform>& transform, Vector3 punch, float duration,
                                           int vibrato = 10, float elasticity = 1.0f);
/// Punches the local scale by `punch` and back.
Ptr<PunchTweener<Vector3>> DOPunchScale(const Ptr<Transform>& transform, Vector3 punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f);
/// Shakes the local position within `strength` per axis.
Ptr<ShakeTweener<Vector3>> DOShakePosition(const Ptr<Transform>& transform, float duration, Vector3 strength,
                                           int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                           bool fadeOut = true);
/// Shakes the local rotation within `strength` degrees per axis.
Ptr<ShakeTweener<Vector3>> DOShakeRotation(const Ptr<Transform>& transform, float duration, Vector3 strength,
                                           int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local scale within `strength` on every axis.
Ptr<ShakeTweener<Vector3>> DOShakeScale(const Ptr<Transform>& transform, float duration, float strength,
                                        int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
/// Moves the world position by `byValue`, adding up with other moves of it.
Ptr<BlendableTweener<Vector3>> DOBlendableMoveBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                 bool snapping = false);
/// Moves the local position by `byValue`, adding up with other moves of it.
Ptr<BlendableTweener<Vector3>> DOBlendableLocalMoveBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                      bool snapping = false);
/// Turns the world rotation by the Euler angles `byValue` (about the object's own axes with
/// `RotateMode::LocalAxisAdd`, else about the world axes), adding up with other turns.
Ptr<BlendableTweener<Vector3>> DOBlendableRotateBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                   RotateMode mode = RotateMode::Fast);
/// Turns the local rotation by `byValue` (about its own axes with `RotateMode::LocalAxisAdd`, else about the
/// parent's), adding up with other turns.
Ptr<BlendableTweener<Vector3>> DOBlendableLocalRotateBy(const Ptr<Transform>& transform, Vector3 byValue,
                                                        float duration, RotateMode mode = RotateMode::Fast);
/// Changes the local scale by `byValue`, adding up with other changes of it.
Ptr<BlendableTweener<Vector3>> DOBlendableScaleBy(const Ptr<Transform>& transform, Vector3 byValue, float duration);
} // namespace Tweens

} // namespace Engine
