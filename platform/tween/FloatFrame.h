#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenValue.h"

#include <functional>

namespace Engine
{

class Tween;
template <class T> class ValueTweener;

/// The settings a plain frame of a tween reads (a move within its one started loop), copied densely beside the
/// walk that drives it, the manager's list or a sequence's timeline: such a frame reads these and then only the
/// tween's elapsed time and, for a float tween, its setter. The walk drops the copy when the tween changes.
struct FloatFrame
{
    float startValue = 0.0f;
    float endValue = 0.0f;
    float fullDuration = 0.0f;
    float inverseLoopDuration = 0.0f;
    float easeOvershootOrAmplitude = 0.0f;
    float easePeriod = 0.0f;
    EaseFunction ease = &LinearEase;

    /// Copies the loop length and the resolved ease of a started tween.
    void CopyTiming(const Tween& tween);
    /// Copies a float tween's values, answering its setter for the walk to call; none when its frames go through
    /// its own render (snapping, no setter).
    const std::function<void(float)>* CopyValues(const ValueTweener<float>& tween);
    /// Whether `tween` is a float tween, from its plain render (no type lookup).
    static inline bool IsFloatTween(const Tween& tween);
    /// The setter of a float tween whose values were copied.
    static inline const std::function<void(float)>& SetterOf(const ValueTweener<float>& tween);

    /// The eased fraction at `elapsed` seconds into the loop.
    float EasedAt(float elapsed) const { return EasedAtFraction(elapsed * inverseLoopDuration); }
    /// The same without a call for the linear ease.
    float EasedAtOrLinear(float elapsed) const { return EasedAtFractionOrLinear(elapsed * inverseLoopDuration); }
    /// The eased fraction at the time fraction `fraction`, as `EvaluateEase` finds it.
    float EasedAtFraction(float fraction) const { return ease(fraction, easeOvershootOrAmplitude, easePeriod); }
    /// The same without a call for the linear ease (a sequence's own ease, most often).
    float EasedAtFractionOrLinear(float fraction) const
    {
        if (ease == &LinearEase)
            return fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;
        return EasedAtFraction(fraction);
    }
    /// Sends the value at `eased` to `setter`, as the float tween's own render does; nothing is read after. Inline
    /// in every walk: a call of its own would cost as much as the write.
    [[gnu::always_inline]] void Write(const std::function<void(float)>& setter, float eased) const
    {
        WriteBetween(setter, startValue, endValue, eased);
    }
    /// The same from copies of the start and end values.
    [[gnu::always_inline]] static void WriteBetween(const std::function<void(float)>& setter, float start, float end,
                                                    float eased)
    {
        setter(eased == 1.0f ? end : TweenValue::Lerp(start, end, eased));
    }
};

/// The setter of a float tween while another keeps its setter object (the root of its sequence tree): the tween's
/// own writes reach that object through this.
struct FloatSetterRelay
{
    std::function<void(float)>* home;

    /// Out of line: the replays' calls of the setters are weighed for inlining apart from this one.
    void operator()(float value) const;
};

} // namespace Engine
