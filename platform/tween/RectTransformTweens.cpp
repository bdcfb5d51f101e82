/*
 * Builds tweens of a UI rectangle by pairing one of five getter-and-setter constants with a
 * builder from Detail. Whole-vector moves go through PropertyTween, single components through
 * AxisTo, and jumps, punches and shakes through ShapeOf. The functions keep no state of their own,
 * and the constants are shared by all calls.
 */
#include "platform/tween/RectTransformTweens.h"

#include "platform/scene/RectTransform.h"
#include "platform/tween/ShortcutSupport.h"

namespace Engine::Tweens
{

namespace
{
// The same label goes to every builder call in these functions.
constexpr const char* RectTweenTarget = "rect";

using Property = Detail::Property<RectTransform, Vector2>;

// The lambdas capture nothing and get the rectangle as an argument, so one constant serves any
// number of rectangles and tweens at once.
const Property AnchoredPosition{[](RectTransform& r) { return r.anchoredPosition(); },
                                [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }};
const Property AnchorMin{[](RectTransform& r) { return r.anchorMin(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }};
const Property AnchorMax{[](RectTransform& r) { return r.anchorMax(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }};
const Property Pivot{[](RectTransform& r) { return r.pivot(); }, [](RectTransform& r, Vector2 v) { r.SetPivot(v); }};
const Property SizeDelta{[](RectTransform& r) { return r.sizeDelta(); },
                         [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }};

} // namespace

Ptr<ValueTweener<Vector2>> DOAnchorPos(const Ptr<RectTransform>& rect, Vector2 endValue, float duration, bool snapping)
{
    return Detail::PropertyTween(rect, RectTweenTarget, AnchoredPosition, endValue, duration, snapping);
}

Ptr<FloatTweener> DOAnchorPosX(const Ptr<RectTransform>& rect, float endValue, float duration, bool snapping)
{
    // The index picks the component of the shared Vector2 property: 0 is x and 1 is y.
    return Detail::AxisTo(rect, RectTweenTarget, AnchoredPosition, 0, endValue, duration, snapping);
}

Ptr<FloatTweener> DOAnchorPosY(const Ptr<RectTransform>& rect, float endValue, float duration, bool snapping)
{
    return Detail::AxisTo(rect, RectTweenTarget, AnchoredPosition, 1, endValue, duration, snapping);
}

Ptr<ValueTweener<Vector2>> DOAnchorMin(const Ptr<RectTransform>& rect, Vector2 endValue, float duration, bool snapping)
{
    // Snapping rounds to whole numbers, so an anchor moving from 0 to 1 with it on is written only
    // as 0 or 1, with nothing in between.
    return Detail::PropertyTween(rect, RectTweenTarget, AnchorMin, endValue, duration, snapping);
}

Ptr<ValueTweener<Vector2>> DOAnchorMax(const Ptr<RectTransform>& rect, Vector2 endValue, float duration, bool snapping)
{
    return Detail::PropertyTween(rect, RectTweenTarget, AnchorMax, endValue, duration, snapping);
}

Ptr<ValueTweener<Vector2>> DOPivot(const Ptr<RectTransform>& rect, Vector2 endValue, float duration)
{
    // Snapping is fixed to off for the pivot, as rounding would reduce a move between 0 and 1 to a
    // single jump.
    return Detail::PropertyTween(rect, RectTweenTarget, Pivot, endValue, duration, false);
}

Ptr<FloatTweener> DOPivotX(const Ptr<RectTransform>& rect, float endValue, float duration)
{
    return Detail::AxisTo(rect, RectTweenTarget, Pivot, 0, endValue, duration, false);
}

Ptr<FloatTweener> DOPivotY(const Ptr<RectTransform>& rect, float endValue, float duration)
{
    return Detail::AxisTo(rect, RectTweenTarget, Pivot, 1, endValue, duration, false);
}

Ptr<ValueTweener<Vector2>> DOSizeDelta(const Ptr<RectTransform>& rect, Vector2 endValue, float duration, bool snapping)
{
    return Detail::PropertyTween(rect, RectTweenTarget, SizeDelta, endValue, duration, snapping);
}

Ptr<JumpTweener<Vector2>> DOJumpAnchorPos(const Ptr<RectTransform>& rect, Vector2 endValue, float jumpPower,
                                          int numJumps, float duration, bool snapping)
{
    // ShapeOf takes snapping ahead of the values that describe the shape. Those are a mix of float
    // and int that convert silently, so a swapped height, hop count or duration would still
    // compile.
    return Detail::ShapeOf<JumpTweener>(rect, RectTweenTarget, AnchoredPosition, snapping, endValue, jumpPower,
                                        numJumps, duration);
}

Ptr<PunchTweener<Vector2>> DOPunchAnchorPos(const Ptr<RectTransform>& rect, Vector2 punch, float duration, int vibrato,
                                            float elasticity, bool snapping)
{
    // Here the vector is an offset from the position at the start, not a destination as in the
    // jump.
    return Detail::ShapeOf<PunchTweener>(rect, RectTweenTarget, AnchoredPosition, snapping, punch, duration, vibrato,
                                         elasticity);
}

Ptr<ShakeTweener<Vector2>> DOShakeAnchorPos(const Ptr<RectTransform>& rect, float duration, float strength, int vibrato,
                                            float randomness, bool snapping, bool fadeOut)
{
    // The single strength is spread over both axes. Snapping and fadeOut are both bool and sit far
    // apart here, though they are neighbours in this function's own parameters, so a mix-up would
    // compile unnoticed.
    return Detail::ShapeOf<ShakeTweener>(rect, RectTweenTarget, AnchoredPosition, snapping, duration,
                                         Vector2(strength, strength), vibrato, randomness, fadeOut);
}

} // namespace Engine::Tweens
