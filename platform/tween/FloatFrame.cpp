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
    ease = tween._resolvedEase;
}

void FloatFrame::CopyValues(const FloatTweener& tween)
{
    setter = nullptr;
    if (tween._snapping || !tween._setter)
        return;
    setter = &tween._setter;
    startValue = tween._startValue;
    endValue = tween._endValue;
}

} // namespace Engine
