#pragma once

#include "platform/tween/Ease.h"

#include <cstdint>

namespace Engine::PowerEases
{

/// `t` to the whole power `exponent`, multiplied up from 1.
[[gnu::always_inline]] inline float Power(float t, int exponent)
{
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
        result *= t;
    return result;
}

[[gnu::always_inline]] inline float In(float t, int exponent) { return Power(t, exponent); }
[[gnu::always_inline]] inline float Out(float t, int exponent) { return 1.0f - Power(1.0f - t, exponent); }
[[gnu::always_inline]] inline float InOut(float t, int exponent)
{
    if (t < 0.5f)
        return Power(2.0f * t, exponent) / 2.0f;
    return 1.0f - Power(2.0f - 2.0f * t, exponent) / 2.0f;
}

/// Whether `ease` is linear or one of the quad to quint eases, the ones a walk over many tweens evaluates inline.
constexpr bool Covers(Ease ease) { return ease == Ease::Linear || (ease >= Ease::InQuad && ease <= Ease::InOutQuint); }

/// The eased fraction at `t` (0 to 1, not -0) of the ease numbered `ease`, as `EvaluateEase` finds it: one that
/// `Covers` inline, any other through `other(t)`. The power eases meet their exact ends by themselves, so nothing is
/// checked here. Inline in a walk: one that meets the same ease over and over predicts the choice, and saves the
/// call and what it spills.
template <class Other> [[gnu::always_inline]] inline float Evaluate(uint8_t ease, float t, const Other& other)
{
    switch (static_cast<Ease>(ease))
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return In(t, 2);
    case Ease::OutQuad:
        return Out(t, 2);
    case Ease::InOutQuad:
        return InOut(t, 2);
    case Ease::InCubic:
        return In(t, 3);
    case Ease::OutCubic:
        return Out(t, 3);
    case Ease::InOutCubic:
        return InOut(t, 3);
    case Ease::InQuart:
        return In(t, 4);
    case Ease::OutQuart:
        return Out(t, 4);
    case Ease::InOutQuart:
        return InOut(t, 4);
    case Ease::InQuint:
        return In(t, 5);
    case Ease::OutQuint:
        return Out(t, 5);
    case Ease::InOutQuint:
        return InOut(t, 5);
    default:
        return other(t);
    }
}

} // namespace Engine::PowerEases
