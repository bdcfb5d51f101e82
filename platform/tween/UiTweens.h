#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/TweenManager.h"

namespace Engine
{

class CanvasGroup;
class Transform;

namespace Tweens
{
/// Fades the group's alpha from its current value to `endValue`; linked to the group (killed when it is destroyed,
/// found by `TweenManager::Kill(group)`).
Ptr<FloatTweener> DOFade(const Ptr<CanvasGroup>& group, float endValue, float duration);
/// Moves the transform's local position to `endValue`; linked to the transform.
Ptr<ValueTweener<Vector3>> DOLocalMove(const Ptr<Transform>& transform, Vector3 endValue, float duration);
} // namespace Tweens

} // namespace Engine
