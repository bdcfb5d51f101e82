#pragma once

#include "platform/tween/FloatFrame.h"
#include "platform/tween/PropertyTweener.h"

namespace Engine
{

class Sequence;

/// A tween of one value from its current value (read by the getter when the tween starts) to an end value.
template <class T> class ValueTweener final : public PropertyTweener<T>
{
public:
    /// Made by `Tweens::To`.
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration, std::move(endValue))
    {
        this->SetPlainRender(&RenderPlain);
    }

    /// The value reached at the end.
    const T& EndValue() const { return this->_endValue; }

protected:
    void Render(float easedFraction, int loopIndex, bool) override
    {
        const T& start = this->_startValue;
        const T& end = this->_endValue;
        T value = easedFraction == 1.0f ? end : TweenValue::Lerp(start, end, easedFraction);
        if (loopIndex > 0)
            value = TweenValue::Increment(value, start, end, loopIndex);
        this->Write(value);
    }

private:
    friend struct FloatFrame;
    friend class Sequence;
    friend class TweenManager;

    static bool RenderPlain(Tween& tween, float easedFraction)
    {
        // The setter may have done anything.
        static_cast<ValueTweener&>(tween).Render(easedFraction, 0, true);
        return false;
    }
};

/// The float tween.
using FloatTweener = ValueTweener<float>;

inline bool FloatFrame::IsFloatTween(const Tween& tween) { return tween._plainRender == &FloatTweener::RenderPlain; }

inline const std::function<void(float)>& FloatFrame::SetterOf(const FloatTweener& tween) { return tween._setter; }

} // namespace Engine
