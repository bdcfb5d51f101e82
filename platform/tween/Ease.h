#pragma once

namespace Engine
{

/// Ease kinds of the tween stand-in, numbered as the framework's authored data stores them.
enum class Ease
{
    /// No ease chosen: the tween library's default ease (`TweenManager::DefaultEase`, OutQuad unless changed).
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
    /// The flash kinds exist so stored values round-trip; the stand-in eases them linearly.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The eased fraction (0 at t = 0, 1 at t = 1) of `ease` at time fraction `t`, clamped to 0..1.
/// `Ease::Unset` evaluates the current default ease.
float EvaluateEase(Ease ease, float t);

} // namespace Engine
