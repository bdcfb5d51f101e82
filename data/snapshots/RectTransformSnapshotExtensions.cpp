/*
 * Turns a stored layout into a sequence of tweens on a live rectangle. DOMorph checks its
 * arguments, reads the snapshot's values straight away and hands them to PropertyTween, which
 * wraps a getter and a setter of the rectangle in a tween. The rotation takes a detour through
 * RotationTween, which animates a plain fraction and computes the rotation from it. The accessors
 * hold the rectangle weakly, so the sequence may outlive it.
 */
#include "data/snapshots/RectTransformSnapshotExtensions.h"

#include <functional>
#include <memory>

#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::DataStructures::RectTransformSnapshotExtensions
{

namespace
{

using Engine::RectTransform;

// A tween of one property of the rectangle, read and written through its accessors, from its value when the tween
// starts to `endValue`; a destroyed target is left alone.
template <class T, class Get, class Set>
Engine::Ptr<Engine::Tween> PropertyTween(const Engine::Ptr<RectTransform>& rectTransform, Get get, Set set, T endValue,
                                         float duration)
{
    // The accessors capture a weak pointer, so they do not themselves keep the rectangle alive.
    Engine::Weak<RectTransform> target = rectTransform;
    auto tween = Engine::Tweens::To<T>(
        [target, get] {
            // The tween expects a value even when the rectangle is gone, so a default T stands in.
            auto alive = target.lock();
            return alive ? T(std::invoke(get, *alive)) : T();
        },
        [target, set](T value) {
            if (auto alive = target.lock(); Engine::IsAlive(alive))
                std::invoke(set, *alive, value);
        },
        endValue, duration);
    tween->SetTarget(rectTransform);
    return tween;
}

// The world rotation turns along the shortest arc from where it is when the tween starts.
Engine::Ptr<Engine::Tween> RotationTween(const Engine::Ptr<RectTransform>& rectTransform, Engine::Quaternion endValue,
                                         float duration)
{
    // Both accessors share this one quaternion: the getter stores the starting rotation and the
    // setter reads it. With a copy in each, the setter would turn from identity instead.
    auto start = std::make_shared<Engine::Quaternion>(Engine::Quaternion::identity());
    return PropertyTween<float>(
        rectTransform,
        [start](RectTransform& target) {
            *start = target.rotation();
            // The animated value is a fraction from 0 to 1, so at 0.5 the rectangle is halfway
            // between the two rotations.
            return 0.0f;
        },
        [start, endValue](RectTransform& target, float fraction) {
            // Unclamped, so that an ease that overshoots to 1.1 turns past the end rotation before
            // settling.
            target.SetRotation(Engine::Quaternion::SlerpUnclamped(*start, endValue, fraction));
        },
        1.0f, duration);
}

} // namespace

Engine::Ptr<Engine::Sequence> DOMorph(const Engine::Ptr<RectTransform>& rectTransform,
                                      const Engine::Ptr<RectTransformSnapshot>& snapshot, float duration)
{
    if (!rectTransform)
        throw Engine::ArgumentNullException("Value cannot be null.", "rectTransform");
    if (!snapshot)
        throw Engine::ArgumentNullException("Value cannot be null.", "snapshot");
    using Engine::Vector2;
    using Engine::Vector3;
    // The rectangle's anchored position has two components, so the snapshot's z is dropped: (12,
    // -8, 99) is tweened to (12, -8).
    const Vector3 anchored = snapshot->AnchoredPosition();
    Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
    // Append places the first tween at time 0 and Join starts the others alongside it, so the
    // sequence lasts `duration` and not seven times that.
    sequence
        ->Append(PropertyTween(rectTransform, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                               Vector2(anchored.x, anchored.y), duration))
        .Join(
            PropertyTween(rectTransform, &RectTransform::pivot, &RectTransform::SetPivot, snapshot->Pivot(), duration))
        .Join(PropertyTween(rectTransform, &RectTransform::anchorMax, &RectTransform::SetAnchorMax,
                            snapshot->AnchorMax(), duration))
        .Join(PropertyTween(rectTransform, &RectTransform::anchorMin, &RectTransform::SetAnchorMin,
                            snapshot->AnchorMin(), duration))
        .Join(PropertyTween(rectTransform, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta,
                            snapshot->SizeDelta(), duration))
        .Join(RotationTween(rectTransform, snapshot->Rotation(), duration))
        .Join(PropertyTween(rectTransform, &Engine::Transform::localScale, &Engine::Transform::SetLocalScale,
                            snapshot->LocalScale(), duration));
    return sequence;
}

} // namespace Vesk::DataStructures::RectTransformSnapshotExtensions
