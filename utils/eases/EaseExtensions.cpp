/*
 * Evaluates the tween library's eases, plain or scaled to a range, and finds an ease's mirror by
 * arithmetic on its place in the enumeration.
 */
#include "utils/eases/EaseExtensions.h"

namespace Vesk::Utils::EaseExtensions
{

float Evaluate(Engine::Ease ease, float time) { return Engine::EvaluateEase(ease, time); }

float Evaluate(Engine::Ease ease, float from, float to, float time)
{
    // InQuad from 10 to 20 at 0.5 gives 10 + 10 * 0.25 = 12.5. The result is not clamped to the
    // range.
    return from + (to - from) * Engine::EvaluateEase(ease, time);
}

Engine::Ease GetInverse(Engine::Ease ease)
{
    // The arithmetic needs an unbroken run of threes from InSine to InOutBounce; a single kind
    // inserted there would shift the remainders of those after it.
    const int kind = static_cast<int>(ease);
    const int first = static_cast<int>(Engine::Ease::InSine);
    const int last = static_cast<int>(Engine::Ease::InOutBounce);
    if (kind < first || kind > last)
        return Engine::Ease::Linear;
    // The families come in threes, In, Out, InOut, from InSine on.
    switch ((kind - first) % 3)
    {
    case 0:
        return static_cast<Engine::Ease>(kind + 1);
    case 1:
        return static_cast<Engine::Ease>(kind - 1);
    default:
        return ease;
    }
}

} // namespace Vesk::Utils::EaseExtensions
