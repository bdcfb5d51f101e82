#pragma once

#include <functional>
#include <limits>

#include "platform/object/EnumRange.h"

namespace Engine
{

/// Ease kinds of the tween library, numbered as the framework's authored data stores them.
enum class Ease
{
    /// No ease chosen: the library's default ease (`TweenManager::DefaultEase`, Linear unless changed).
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Flashes between start and end: the overshoot is the number of flashes, the period their power (-1..1:
    /// positive flashes fade towards the plain progress as time goes on, negative ones grow out of it).
    Flash,
    /// Flashes that ease in within each flash.
    InFlash,
    /// Flashes that ease out within each flash.
    OutFlash,
    /// Flashes that ease in and out within each flash.
    InOutFlash,
};

/// Authored eases are numbered Unset to InOutFlash.
template <> struct EnumRange<Ease>
{
    static constexpr Ease First = Ease::Unset;
    static constexpr Ease Last = Ease::InOutFlash;
};

/// The overshoot, amplitude or flash count that stands for each family's standard (overshoot 1.70158, amplitude
/// 1, one flash), and the period that stands for the standard period (0.3, 0.45 in-out; flash power 0): a tween
/// starts with these.
inline constexpr float StandardEaseParameter = std::numeric_limits<float>::quiet_NaN();

/// A hand-written ease: the eased fraction (0 at the start, 1 at the end) at `time` seconds of `duration`, given
/// the tween's overshoot or amplitude and period.
using CustomEase = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

/// The eased fraction (0 at t = 0, 1 at t = 1) of `ease` at time fraction `t`, clamped to 0..1, with the standard
/// overshoot, amplitude and period. `Ease::Unset` evaluates the current default ease.
float EvaluateEase(Ease ease, float t);

/// The same with an overshoot (back), amplitude (elastic) or flash count, and a period (elastic) or flash power;
/// `StandardEaseParameter` (not a number) gives the family's standard.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);

/// One ease kind as a function of the time fraction, the overshoot or amplitude and the period: the values
/// `EvaluateEase` gives for that kind, without choosing the kind on every call.
using EaseFunction = float (*)(float t, float overshootOrAmplitude, float period);

/// The function of `ease` (`Ease::Unset`: the default ease at each call; an id outside the table: linear).
EaseFunction EaseFunctionOf(Ease ease);

/// The linear ease, as `EaseFunctionOf(Ease::Linear)` answers it.
float LinearEase(float t, float overshootOrAmplitude, float period);

/// True for the three elastic kinds.
bool IsElasticEase(Ease ease);
/// True for the three back kinds.
bool IsBackEase(Ease ease);
/// True for the four flash kinds.
bool IsFlashEase(Ease ease);

} // namespace Engine
