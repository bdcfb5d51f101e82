/*
 * Builds the tweens of a transform from two choices: which property to drive and which tweener
 * shapes its values. The properties are constant pairs of a getter and a setter; a public function
 * picks one and passes it with its own numbers to a `Detail` helper, or for rotations to `Rotate`,
 * `RotateTo` or `TurnBy`. `DOLookAt` makes its tweener itself, because its end depends on where
 * the transform is at the start. Blendable tweens apply steps on top of the present value instead
 * of heading for a fixed end, which lets several of them share one property.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/Transform.h"
#include "platform/tween/ShortcutSupport.h"

namespace Engine::Tweens
{

namespace
{
using Detail::BlendableBy;
using Detail::Linked;
using Detail::Reader;
using Detail::Require;
using Detail::Writer;

// Spelled like the parameter of the public functions, because the checks for a missing transform
// receive it as the argument's name.
constexpr const char* TransformTweenTarget = "transform";

using Property = Detail::Property<Transform, Vector3>;
using Rotation = Detail::Property<Transform, Quaternion>;

// The pairs hold no transform: each lambda is given one as its argument, so a single constant
// serves the tweens of all transforms.
const Property WorldPosition{[](Transform& t) { return t.position(); },
                             [](Transform& t, Vector3 v) { t.SetPosition(v); }};
const Property LocalPosition{[](Transform& t) { return t.localPosition(); },
                             [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }};
const Property LocalScale{[](Transform& t) { return t.localScale(); },
                          [](Transform& t, Vector3 v) { t.SetLocalScale(v); }};
// Rotation as three plain numbers, for punches and shakes, which treat it like any other vector.
// Turns towards an end use the quaternion pairs below instead.
const Property LocalAngles{[](Transform& t) { return t.localEulerAngles(); },
                           [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }};
const Rotation WorldRotation{[](Transform& t) { return t.rotation(); },
                             [](Transform& t, Quaternion q) { t.SetRotation(q); }};
const Rotation LocalRotation{[](Transform& t) { return t.localRotation(); },
                             [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }};

// Hands the angles on unconverted together with the mode. Turned into a quaternion here, 370 and
// 10 degrees would become the same rotation and the mode could no longer tell them apart.
Ptr<RotationTweener> Rotate(const Ptr<Transform>& transform, const Rotation& rotation, Vector3 endValue, float duration,
                            RotateMode mode)
{
    Require(transform, TransformTweenTarget);
    return Linked(MakeObject<RotationTweener>(Reader<Quaternion>(transform, rotation.get),
                                              Writer<Quaternion>(transform, rotation.set), endValue, duration, mode),
                  transform);
}

// Takes no mode, since a quaternion end names an orientation and carries no count of full turns.
Ptr<RotationTweener> RotateTo(const Ptr<Transform>& transform, const Rotation& rotation, Quaternion endValue,
                              float duration)
{
    Require(transform, TransformTweenTarget);
    return Linked(MakeObject<RotationTweener>(Reader<Quaternion>(transform, rotation.get),
                                              Writer<Quaternion>(transform, rotation.set), endValue, duration),
                  transform);
}

// A blendable turn: each step turns by the rotation between its share of the angles and the last one's.
Ptr<BlendableTweener<Vector3>> TurnBy(const Ptr<Transform>& transform, const Rotation& rotation, Vector3 byValue,
                                      float duration, RotateMode mode)
{
    // Copied out of the reference parameter, because the lambda runs at later steps, long after
    // this call has returned.
    auto get = rotation.get;
    auto set = rotation.set;
    // Of all modes, just `LocalAxisAdd` makes a difference here; the others share the branch that
    // turns about the outer axes.
    bool ownAxes = mode == RotateMode::LocalAxisAdd;
    return Detail::BlendableSteps<Vector3>(transform, TransformTweenTarget, byValue, duration,
                                           [get, set, ownAxes](Transform& t, Vector3 previous, Vector3 current) {
                                               // With a y angle going from 30 to 45 this is a turn
                                               // of 15 degrees about y. Subtracting the angles
                                               // would do for one axis, but Euler turns about
                                               // several axes do not add up that way. Steps put on
                                               // the left cancel out in between: (C * inverse B) *
                                               // (B * inverse A) is C * inverse A, so the number of
                                               // frames does not change the sum.
                                               Quaternion step = Quaternion::Euler(current) *
                                                                 Quaternion::Inverse(Quaternion::Euler(previous));
                                               // Read afresh at each step, so turns made by other
                                               // tweens since the last one are kept. A step on the
                                               // right of the product turns about the object's own
                                               // axes, on the left about the axes the rotation is
                                               // measured in.
                                               Quaternion now = get(t);
                                               set(t, ownAxes ? now * step : step * now);
                                           });
}
} // namespace

Ptr<ValueTweener<Vector3>> DOMove(const Ptr<Transform>& transform, Vector3 endValue, float duration, bool snapping)
{
    return Detail::PropertyTween(transform, TransformTweenTarget, WorldPosition, endValue, duration, snapping);
}

// The number after the property picks the vector's component: 0 is x, 1 is y and 2 is z, here and
// in the other axis tweens below. A mixed-up index would compile and move the wrong axis.
Ptr<FloatTweener> DOMoveX(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, WorldPosition, 0, endValue, duration, snapping);
}

Ptr<FloatTweener> DOMoveY(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, WorldPosition, 1, endValue, duration, snapping);
}

Ptr<FloatTweener> DOMoveZ(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, WorldPosition, 2, endValue, duration, snapping);
}

Ptr<ValueTweener<Vector3>> DOLocalMove(const Ptr<Transform>& transform, Vector3 endValue, float duration, bool snapping)
{
    return Detail::PropertyTween(transform, TransformTweenTarget, LocalPosition, endValue, duration, snapping);
}

Ptr<FloatTweener> DOLocalMoveX(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalPosition, 0, endValue, duration, snapping);
}

Ptr<FloatTweener> DOLocalMoveY(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalPosition, 1, endValue, duration, snapping);
}

Ptr<FloatTweener> DOLocalMoveZ(const Ptr<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalPosition, 2, endValue, duration, snapping);
}

// Scale offers no snapping, hence the fixed false: in whole numbers, a change from 1 to 2 would
// show as a single jump.
Ptr<ValueTweener<Vector3>> DOScale(const Ptr<Transform>& transform, Vector3 endValue, float duration)
{
    return Detail::PropertyTween(transform, TransformTweenTarget, LocalScale, endValue, duration, false);
}

// The three axes end at the same number, so proportions are not kept: a scale of (1, 2, 4) tweened
// to 2 ends at (2, 2, 2).
Ptr<ValueTweener<Vector3>> DOScale(const Ptr<Transform>& transform, float endValue, float duration)
{
    return Detail::PropertyTween(transform, TransformTweenTarget, LocalScale, Vector3(endValue, endValue, endValue),
                                 duration);
}

Ptr<FloatTweener> DOScaleX(const Ptr<Transform>& transform, float endValue, float duration)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalScale, 0, endValue, duration, false);
}

Ptr<FloatTweener> DOScaleY(const Ptr<Transform>& transform, float endValue, float duration)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalScale, 1, endValue, duration, false);
}

Ptr<FloatTweener> DOScaleZ(const Ptr<Transform>& transform, float endValue, float duration)
{
    return Detail::AxisTo(transform, TransformTweenTarget, LocalScale, 2, endValue, duration, false);
}

// What follows `snapping` is in an order of its own for each shape: jumps put the duration last,
// punches put it after the punch, and shakes put it first. Int and float convert into each other
// silently, so check the order when copying a call from one shape to another.
Ptr<JumpTweener<Vector3>> DOJump(const Ptr<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps,
                                 float duration, bool snapping)
{
    return Detail::ShapeOf<JumpTweener>(transform, TransformTweenTarget, WorldPosition, snapping, endValue, jumpPower,
                                        numJumps, duration);
}

Ptr<JumpTweener<Vector3>> DOLocalJump(const Ptr<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps,
                                      float duration, bool snapping)
{
    return Detail::ShapeOf<JumpTweener>(transform, TransformTweenTarget, LocalPosition, snapping, endValue, jumpPower,
                                        numJumps, duration);
}

Ptr<RotationTweener> DORotate(const Ptr<Transform>& transform, Vector3 endValue, float duration, RotateMode mode)
{
    return Rotate(transform, WorldRotation, endValue, duration, mode);
}

Ptr<RotationTweener> DORotateQuaternion(const Ptr<Transform>& transform, Quaternion endValue, float duration)
{
    return RotateTo(transform, WorldRotation, endValue, duration);
}

// Same path as `DORotate`, but the angles are relative to the parent, so a parent that turns
// meanwhile carries this turn along.
Ptr<RotationTweener> DOLocalRotate(const Ptr<Transform>& transform, Vector3 endValue, float duration, RotateMode mode)
{
    return Rotate(transform, LocalRotation, endValue, duration, mode);
}

Ptr<RotationTweener> DOLocalRotateQuaternion(const Ptr<Transform>& transform, Quaternion endValue, float duration)
{
    return RotateTo(transform, LocalRotation, endValue, duration);
}

// The end rotation is a function of the start rotation rather than a value, so the direction is
// taken from the transform's position when the tween starts. Moves made between this call and the
// start therefore count; moves made during the turn do not.
Ptr<RotationTweener> DOLookAt(const Ptr<Transform>& transform, Vector3 towards, float duration,
                              AxisConstraint axisConstraint, Vector3 up)
{
    Require(transform, TransformTweenTarget);
    // A strong pointer captured in the lambda would let the tween keep its own transform alive.
    Weak<Transform> weak = transform;
    auto endAtStart = [weak, towards, axisConstraint, up](Quaternion start) {
        auto alive = weak.lock();
        if (!alive)
            return start;
        Vector3 direction = towards - alive->position();
        // The limit is on the squared length, so it means a distance of 0.00001. That close to the
        // target there is no usable direction, and the start rotation becomes the end: the tween
        // runs its time without turning.
        if (direction.sqrMagnitude() < 1.0e-10f)
            return start;
        Quaternion look = Quaternion::LookRotation(direction, up);
        if (axisConstraint == AxisConstraint::None)
            return look;
        // Only the constrained axis turns: the other angles stay as they were.
        Vector3 angles = start.eulerAngles();
        // Maps the enum values 1, 2 and 3 to the vector's indexes 0, 1 and 2, so it depends on the
        // enum's numbering. With index 1, a start of (10, 20, 0) and a look of (30, 80, 0) give
        // (10, 80, 0).
        int axis = static_cast<int>(axisConstraint) - 1;
        angles[axis] = look.eulerAngles()[axis];
        return Quaternion::Euler(angles);
    };
    return Linked(MakeObject<RotationTweener>(Reader<Quaternion>(transform, WorldRotation.get),
                                              Writer<Quaternion>(transform, WorldRotation.set), endAtStart, duration),
                  transform);
}

Ptr<PunchTweener<Vector3>> DOPunchPosition(const Ptr<Transform>& transform, Vector3 punch, float duration, int vibrato,
                                           float elasticity, bool snapping)
{
    return Detail::ShapeOf<PunchTweener>(transform, TransformTweenTarget, LocalPosition, snapping, punch, duration,
                                         vibrato, elasticity);
}

// `punch` is in degrees for each axis, added to Euler angles and not composed as a rotation.
Ptr<PunchTweener<Vector3>> DOPunchRotation(const Ptr<Transform>& transform, Vector3 punch, float duration, int vibrato,
                                           float elasticity)
{
    return Detail::ShapeOf<PunchTweener>(transform, TransformTweenTarget, LocalAngles, false, punch, duration, vibrato,
                                         elasticity);
}

Ptr<PunchTweener<Vector3>> DOPunchScale(const Ptr<Transform>& transform, Vector3 punch, float duration, int vibrato,
                                        float elasticity)
{
    return Detail::ShapeOf<PunchTweener>(transform, TransformTweenTarget, LocalScale, false, punch, duration, vibrato,
                                         elasticity);
}

Ptr<ShakeTweener<Vector3>> DOShakePosition(const Ptr<Transform>& transform, float duration, Vector3 strength,
                                           int vibrato, float randomness, bool snapping, bool fadeOut)
{
    return Detail::ShapeOf<ShakeTweener>(transform, TransformTweenTarget, LocalPosition, snapping, duration, strength,
                                         vibrato, randomness, fadeOut);
}

Ptr<ShakeTweener<Vector3>> DOShakeRotation(const Ptr<Transform>& transform, float duration, Vector3 strength,
                                           int vibrato, float randomness, bool fadeOut)
{
    return Detail::ShapeOf<ShakeTweener>(transform, TransformTweenTarget, LocalAngles, false, duration, strength,
                                         vibrato, randomness, fadeOut);
}

// One strength for the three axes, while the other two shakes take a strength for each axis.
Ptr<ShakeTweener<Vector3>> DOShakeScale(const Ptr<Transform>& transform, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut)
{
    return Detail::ShapeOf<ShakeTweener>(transform, TransformTweenTarget, LocalScale, false, duration,
                                         Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// The steps are plain vector sums, unlike those of the rotations, which need the products made in
// `TurnBy`.
Ptr<BlendableTweener<Vector3>> DOBlendableMoveBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                 bool snapping)
{
    return BlendableBy(transform, TransformTweenTarget, WorldPosition, byValue, duration, snapping);
}

Ptr<BlendableTweener<Vector3>> DOBlendableLocalMoveBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                      bool snapping)
{
    return BlendableBy(transform, TransformTweenTarget, LocalPosition, byValue, duration, snapping);
}

Ptr<BlendableTweener<Vector3>> DOBlendableRotateBy(const Ptr<Transform>& transform, Vector3 byValue, float duration,
                                                   RotateMode mode)
{
    return TurnBy(transform, WorldRotation, byValue, duration, mode);
}

// Without `LocalAxisAdd` the steps go to the left of the local rotation, which makes them turns
// about the parent's axes. With it the result is the same turn as in `DOBlendableRotateBy`: a step
// at the right end of parent * local stays at the right end in either form.
Ptr<BlendableTweener<Vector3>> DOBlendableLocalRotateBy(const Ptr<Transform>& transform, Vector3 byValue,
                                                        float duration, RotateMode mode)
{
    return TurnBy(transform, LocalRotation, byValue, duration, mode);
}

// `byValue` is a difference and not a factor: 0.5 takes a scale of 2 to 2.5, and two such tweens
// together take it to 3.
Ptr<BlendableTweener<Vector3>> DOBlendableScaleBy(const Ptr<Transform>& transform, Vector3 byValue, float duration)
{
    return BlendableBy(transform, TransformTweenTarget, LocalScale, byValue, duration);
}

} // namespace Engine::Tweens
