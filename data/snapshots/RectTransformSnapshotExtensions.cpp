#include "data/snapshots/RectTransformSnapshotExtensions.h"

#include <memory>

#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::DataStructures::RectTransformSnapshotExtensions
{

namespace
{

using Engine::RectTransform;

// A tween of one property of the rectangle, from its value when the tween starts to `endValue`; a destroyed target
// is left alone.
template <class T, class Get, class Set>
Engine::Ptr<Engine::Tween> PropertyTween(const Engine::Ptr<RectTransform>& rectTransform, Get get, Set set, T endValue,
                                         float duration)
{
    Engine::Weak<RectTransform> target = rectTransform;
    auto tween = Engine::Tweens::To<T>(
        [target, get] {
            auto alive = target.lock();
            return alive ? get(*alive) : T();
        },
        [target, set](T value) {
            if (auto alive = target.lock(); Engine::IsAlive(alive))
                set(*alive, value);
        },
        endValue, duration);
    tween->SetTarget(rectTransform);
    return tween;
}

// The world rotation turns along the shortest arc from where it is when the tween starts.
Engine::Ptr<Engine::Tween> RotationTween(const Engine::Ptr<RectTransform>& rectTransform, Engine::Quaternion endValue,
                                         float duration)
{
    auto start = std::make_shared<Engine::Quaternion>(Engine::Quaternion::identity());
    return PropertyTween<float>(
        rectTransform,
        [start](RectTransform& target) {
            *start = target.rotation();
            return 0.0f;
        },
        [start, endValue](RectTransform& target, float fraction) {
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
    const Vector3 anchored = snapshot->AnchoredPosition();
    Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
    sequence
        ->Append(PropertyTween<Vector2>(
            rectTransform, [](RectTransform& t) { return t.anchoredPosition(); },
            [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); }, Vector2(anchored.x, anchored.y), duration))
        .Join(PropertyTween<Vector2>(
            rectTransform, [](RectTransform& t) { return t.pivot(); },
            [](RectTransform& t, Vector2 v) { t.SetPivot(v); }, snapshot->Pivot(), duration))
        .Join(PropertyTween<Vector2>(
            rectTransform, [](RectTransform& t) { return t.anchorMax(); },
            [](RectTransform& t, Vector2 v) { t.SetAnchorMax(v); }, snapshot->AnchorMax(), duration))
        .Join(PropertyTween<Vector2>(
            rectTransform, [](RectTransform& t) { return t.anchorMin(); },
            [](RectTransform& t, Vector2 v) { t.SetAnchorMin(v); }, snapshot->AnchorMin(), duration))
        .Join(PropertyTween<Vector2>(
            rectTransform, [](RectTransform& t) { return t.sizeDelta(); },
            [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); }, snapshot->SizeDelta(), duration))
        .Join(RotationTween(rectTransform, snapshot->Rotation(), duration))
        .Join(PropertyTween<Vector3>(
            rectTransform, [](RectTransform& t) { return t.localScale(); },
            [](RectTransform& t, Vector3 v) { t.SetLocalScale(v); }, snapshot->LocalScale(), duration));
    return sequence;
}

} // namespace Vesk::DataStructures::RectTransformSnapshotExtensions
