/*
 * Turns a time fraction into an eased fraction, reached by kind through EvaluateEase or by
 * function pointer through EaseFunctionOf. Both ways run the same EaseValue, which settles the two
 * ends first and then branches to a formula, so they agree on the result. The helpers for the
 * elastic, back and flash families rely on that order and do not force exact ends themselves. The
 * two extra parameters change meaning with the family, and not-a-number in them selects the
 * family's standard. The default ease is looked up in TweenManager each time Unset is evaluated.
 */
#include "platform/tween/Ease.h"

#include "platform/tween/PowerEases.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
constexpr float TwoPi = 2.0f * Pi;
constexpr float StandardOvershoot = 1.70158f;

float OutBounce(float t)
{
    // Four parabolic arcs of falling height.
    constexpr float n = 7.5625f;
    // n is d squared, so arcs reaching 1, 0.5, 0.25 and 0.125 over d from their lowest point rise
    // by 1, 0.25, 0.0625 and 0.015625. Each added offset fills the rest up to 1, which keeps the
    // arcs joined. At t = 0.5 the second arc gives about 0.0156 + 0.75 = 0.766.
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift of an elastic wave: an amplitude below 1 cannot reach the end value and is raised to 1.
void ElasticShape(float& amplitude, float period, float& shift)
{
    if (!(amplitude >= 1.0f))
    {
        amplitude = 1.0f;
        shift = period / 4.0f;
        return;
    }
    // Makes amplitude * sin(shift * TwoPi / period) equal 1, so the wave meets the curve's end
    // point. Amplitude 2 gives asin(0.5), a shift of period / 12; the quarter period above is the
    // same rule for amplitude 1.
    shift = period / TwoPi * std::asin(1.0f / amplitude);
}

float Elastic(Ease ease, float t, float amplitude, float period)
{
    // Written as a negation so that not-a-number, the mark of the standard period, is caught along
    // with zero and negative periods, which cannot serve as divisors below.
    if (!(period > 0.0f))
        period = ease == Ease::InOutElastic ? 0.45f : 0.3f;
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    if (ease == Ease::InElastic)
    {
        float u = t - 1.0f;
        return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * TwoPi / period));
    }
    if (ease == Ease::OutElastic)
        return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * TwoPi / period) + 1.0f;
    // u runs from -1 to 1, and both halves give 0.5 at u = 0, so the curve has no step in the
    // middle.
    float u = 2.0f * t - 1.0f;
    if (u < 0.0f)
        return -0.5f * amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * TwoPi / period);
    return 0.5f * amplitude * std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * TwoPi / period) + 1.0f;
}

float Back(Ease ease, float t, float overshoot)
{
    // The value stays below 0 until t reaches overshoot / (overshoot + 1), about 0.63 for the
    // standard overshoot. An overshoot of 0 leaves t cubed.
    if (ease == Ease::InBack)
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    if (ease == Ease::OutBack)
    {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    float s = overshoot * 1.525f;
    if (t < 0.5f)
        return 4.0f * t * t * ((s + 1.0f) * 2.0f * t - s) / 2.0f;
    float u = 2.0f * t - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

// Rises on even flashes and falls on odd ones; the power pulls the wave towards the plain progress t.
float Flash(Ease ease, float t, float count, float power)
{
    // The cap comes before the rounding so that a huge count still fits an int, and the lower
    // bound of 1 keeps the index below from going negative.
    int flashes = std::isfinite(count) ? std::max(1, static_cast<int>(std::lround(std::min(count, 1.0e6f)))) : 1;
    float segment = t * static_cast<float>(flashes);
    // Just below t = 1 the product can round up to the flash count itself, which would begin one
    // flash too many.
    int index = std::min(static_cast<int>(segment), flashes - 1);
    float u = segment - static_cast<float>(index);
    float shape = u;
    if (ease == Ease::InFlash)
        shape = PowerEases::In(u, 2);
    else if (ease == Ease::OutFlash)
        shape = PowerEases::Out(u, 2);
    else if (ease == Ease::InOutFlash)
        shape = PowerEases::InOut(u, 2);
    float wave = index % 2 == 0 ? shape : 1.0f - shape;
    power = std::isfinite(power) ? std::clamp(power, -1.0f, 1.0f) : 0.0f;
    // A positive power pulls harder as t grows, a negative one as t shrinks. With 4 flashes, t =
    // 0.3 and power 0.5, the second flash is falling at u = 0.2: wave 0.8, pull 0.15, result 0.8 -
    // 0.5 * 0.15 = 0.725.
    float pull = power > 0.0f ? power * t : -power * (1.0f - t);
    return wave + (t - wave) * pull;
}
} // namespace

namespace
{
// The value of every ease kind: one body for `EvaluateEase` and for the functions of single kinds, which it is
// folded into for their constant kind.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period)
{
    // Exact end points, so a finished tween lands exactly on its end value.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // From here t lies strictly between 0 and 1, as the first test also takes not-a-number. The
    // square roots of the circular eases need this range.
    switch (ease)
    {
    case Ease::Unset:
    {
        Ease fallback = TweenManager::DefaultEase();
        // Replacing an Unset default with Linear is what ends the recursion after one step.
        return EvaluateEase(fallback == Ease::Unset ? Ease::Linear : fallback, t, overshootOrAmplitude, period);
    }
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return PowerEases::In(t, 2);
    case Ease::OutQuad:
        return PowerEases::Out(t, 2);
    case Ease::InOutQuad:
        return PowerEases::InOut(t, 2);
    case Ease::InCubic:
        return PowerEases::In(t, 3);
    case Ease::OutCubic:
        return PowerEases::Out(t, 3);
    case Ease::InOutCubic:
        return PowerEases::InOut(t, 3);
    case Ease::InQuart:
        return PowerEases::In(t, 4);
    case Ease::OutQuart:
        return PowerEases::Out(t, 4);
    case Ease::InOutQuart:
        return PowerEases::InOut(t, 4);
    case Ease::InQuint:
        return PowerEases::In(t, 5);
    case Ease::OutQuint:
        return PowerEases::Out(t, 5);
    case Ease::InOutQuint:
        return PowerEases::InOut(t, 5);
    // The exponential formulas miss their ends by 2^-10, about 0.001, so they depend on the end
    // checks above.
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t, overshootOrAmplitude, period);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        // Back has no test of its own for the standard mark, unlike Elastic and Flash, so it is
        // replaced here.
        return Back(ease, t, std::isfinite(overshootOrAmplitude) ? overshootOrAmplitude : StandardOvershoot);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return Flash(ease, t, overshootOrAmplitude, period);
    }
    return t; // an id outside the table eases linearly
}

template <Ease Kind> float EaseOf(float t, float overshootOrAmplitude, float period)
{
    return EaseValue(Kind, t, overshootOrAmplitude, period);
}

// Each sequence number is cast straight to a kind, while EaseFunctionOf subtracts First from its
// index. The two match because First is 0.
template <int... Kinds> constexpr auto EaseFunctionTable(std::integer_sequence<int, Kinds...>)
{
    return std::array<EaseFunction, sizeof...(Kinds)>{&EaseOf<static_cast<Ease>(Kinds)>...};
}

constexpr auto EaseFunctions =
    EaseFunctionTable(std::make_integer_sequence<int, static_cast<int>(EnumRange<Ease>::Last) -
                                                          static_cast<int>(EnumRange<Ease>::First) + 1>{});
} // namespace

float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, StandardEaseParameter, StandardEaseParameter); }

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period)
{
    return EaseValue(ease, t, overshootOrAmplitude, period);
}

float LinearEase(float t, float overshootOrAmplitude, float period)
{
    return EaseValue(Ease::Linear, t, overshootOrAmplitude, period);
}

EaseFunction EaseFunctionOf(Ease ease)
{
    // Linear must answer this very address and not its table entry, because FloatFrame compares
    // its pointer with &LinearEase to skip the call.
    if (ease == Ease::Linear)
        return &LinearEase;
    // A negative id wraps to a huge unsigned index, so the single size test below rejects ids on
    // both sides of the table.
    const auto index = static_cast<size_t>(static_cast<int>(ease) - static_cast<int>(EnumRange<Ease>::First));
    return index < EaseFunctions.size() ? EaseFunctions[index] : &LinearEase;
}

// Tests the kind as given: Unset answers false here even while the default ease is elastic.
bool IsElasticEase(Ease ease)
{
    return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

bool IsBackEase(Ease ease) { return ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack; }

bool IsFlashEase(Ease ease)
{
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

} // namespace Engine
