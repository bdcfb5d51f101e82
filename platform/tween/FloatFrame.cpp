/*
 * Copies a tween's timing, ease and values into a FloatFrame, so that a walk can compute and write
 * frames without the tween's own render.
 */
#include "platform/tween/FloatFrame.h"

#include "platform/tween/ValueTweener.h"

namespace Engine
{

void FloatFrame::CopyTiming(const Tween& tween)
{
    fullDuration = tween._fullDuration;
    inverseLoopDuration = tween._inverseLoopDuration;
    easeOvershootOrAmplitude = tween._easeOvershootOrAmplitude;
    easePeriod = tween._easePeriod;
    ease = EaseFunctionOf(tween._resolvedEase);
}

const std::function<void(float)>* FloatFrame::CopyValues(const FloatTweener& tween)
{
    // Null sends the caller back to that render, because Write neither rounds nor checks for an
    // empty setter.
    if (tween._snapping || !tween._setter)
        return nullptr;
    startValue = tween._startValue;
    endValue = tween._endValue;
    return &tween._setter;
}

void FloatSetterRelay::operator()(float value) const { (*home)(value); }

} // namespace Engine
