#pragma once

// Shortcut tweens of a UI rectangle, linked to it like the transform shortcuts.

#include "platform/math/Vector2.h"
#include "platform/tween/ShapeTweeners.h"
#include "platform/tween/ValueTweener.h"

namespace Engine
{

class RectTransform;

namespace Tweens
{
/// Moves the anchored position to `endValue`.
Ptr<ValueTweener<Vector2>> DOAnchorPos(const Ptr<RectTransform>& rect, Vector2 endValue, float duration,
                                       bool snapping = false);
/// Moves the anchored position's x to `endValue`.
Ptr<FloatTweener> DOAnchorPosX(const Ptr<RectTransform>& rect, float endValue, float duration, bool snapping = false);
/// Moves the anchored position's y to `endValue`.
Ptr<FloatTweener> DOAnchorPosY(const Ptr<RectTransform>& rect, float endValue, float duration, bool snapping = false);
/// Moves the lower-left anchor to `endValue`.
Ptr<ValueTweener<Vector2>> DOAnchorMin(const Ptr<RectTransform>& rect, Vector2 endValue, float duration,
                                       bool snapping = false);
/// Moves the upper-right anchor to `endValue`.
Ptr<ValueTweener<Vector2>> DOAnchorMax(const Ptr<RectTransform>& rect, Vector2 endValue, float duration,
                                       bool snapping = false);
/// Moves the pivot to `endValue`.
Ptr<ValueTweener<Vector2>> DOPivot(const Ptr<RectTransform>& rect, Vector2 endValue, float duration);
/// Moves the pivot's x to `endValue`.
Ptr<FloatTweener> DOPivotX(const Ptr<RectTransform>& rect, float endValue, float duration);
/// Moves the pivot's y to `endValue`.
Ptr<FloatTweener> DOPivotY(const Ptr<RectTransform>& rect, float endValue, float duration);
/// Changes the size delta to `endValue`.
Ptr<ValueTweener<Vector2>> DOSizeDelta(const Ptr<RectTransform>& rect, Vector2 endValue, float duration,
                                       bool snapping = false);
/// Jumps the anchored position to `endValue` in `numJumps` hops of `jumpPower` height.
Ptr<JumpTweener<Vector2>> DOJumpAnchorPos(const Ptr<RectTransform>& rect, Vector2 endValue, float jumpPower,
                                          int numJumps, float duration, bool snapping = false);
/// Punches the anchored position along `punch` and back.
Ptr<PunchTweener<Vector2>> DOPunchAnchorPos(const Ptr<RectTransform>& rect, Vector2 punch, float duration,
                                            int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
/// Shakes the anchored position within `strength` on both axes.
Ptr<ShakeTweener<Vector2>> DOShakeAnchorPos(const Ptr<RectTransform>& rect, float duration, float strength,
                                            int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                            bool fadeOut = true);
} // namespace Tweens

} // namespace Engine
