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
    /// A float tween's own setter, called from the walk itself; none: the tween renders its frames.
    const std::function<void(float)>* setter = nullptr;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float fullDuration = 0.0f;
    float inverseLoopDuration = 0.0f;
    float easeOvershootOrAmplitude = 0.0f;
    float easePeriod = 0.0f;
    Ease ease = Ease::Linear;

    /// Copies the loop length and the resolved ease of a started tween.
    void CopyTiming(const Tween& tween);
    /// Copies a float tween's setter and values, or none when its frames go through its own render (snapping, no
    /// setter).
    void CopyValues(const ValueTweener<float>& tween);

    /// The eased fraction at `elapsed` seconds into the loop.
    float EasedAt(float elapsed) const
    {
        return EvaluateEase(ease, elapsed * inverseLoopDuration, easeOvershootOrAmplitude, easePeriod);
    }
    /// Sends the value at `eased` to the setter, as the float tween's own render does; nothing is read after.
    void Write(float eased) const
    {
        (*setter)(eased == 1.0f ? endValue : TweenValue::Lerp(startValue, endValue, eased));
    }
};

} // namespace Engine
