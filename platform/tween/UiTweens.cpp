#include "platform/tween/UiTweens.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine
{

namespace Tweens
{
Ptr<FloatTweener> DOFade(const Ptr<CanvasGroup>& group, float endValue, float duration)
{
    if (!group)
        throw ArgumentNullException("Value cannot be null.", "group");
    Weak<CanvasGroup> target = group;
    auto tween = To(
        [target] {
            auto alive = target.lock();
            return alive ? alive->alpha() : 0.0f;
        },
        [target](float value) {
            if (auto alive = target.lock(); IsAlive(alive))
                alive->SetAlpha(value);
        },
        endValue, duration);
    tween->SetTarget(group);
    return tween;
}

Ptr<ValueTweener<Vector3>> DOLocalMove(const Ptr<Transform>& transform, Vector3 endValue, float duration)
{
    if (!transform)
        throw ArgumentNullException("Value cannot be null.", "transform");
    Weak<Transform> target = transform;
    auto tween = To<Vector3>(
        [target] {
            auto alive = target.lock();
            return alive ? alive->localPosition() : Vector3();
        },
        [target](Vector3 value) {
            if (auto alive = target.lock(); IsAlive(alive))
                alive->SetLocalPosition(value);
        },
        endValue, duration);
    tween->SetTarget(transform);
    return tween;
}
} // namespace Tweens

} // namespace Engine
