#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine
{

/// Moves a value by an amount in steps: each update hands only the change since the last one to `apply`, so
/// several tweens and other code can move the same value at once and their changes add up.
template <class T> class BlendableTweener final : public Tween
{
public:
    /// `apply(previous, current)` applies the step from the share `previous` of `amount` to the share `current`.
    BlendableTweener(T amount, std::function<void(T previous, T current)> apply, float duration)
        : _apply(std::move(apply)), _duration(duration > 0.0f && duration < 1.0e30f ? duration : 0.0f), _amount(amount)
    {
    }

    /// The whole change.
    const T& Amount() const { return _amount; }

protected:
    float LoopDuration() const override { return _duration; }
    void Startup() override { _applied = T(); }
    void Render(float easedFraction, int loopIndex, bool) override
    {
        T current = TweenValue::Lerp(T(), _amount, easedFraction + static_cast<float>(loopIndex));
        if (_apply)
            _apply(_applied, current);
        _applied = current;
    }
    void Release() override { _apply = nullptr; }

private:
    std::function<void(T, T)> _apply;
    float _duration;
    T _amount;
    T _applied{};
};

} // namespace Engine
