#pragma once

#include <functional>

#include "platform/tween/Tween.h"
#include "ui/tweens/EaseBundle.h"

namespace Vesk::Tweens::TweenExtensions
{

/// Sets the bundle's ease on `tween`; the same tween.
template <class T> T& SetEase(T& tween, const EaseBundle& easeBundle)
{
    easeBundle.SetEase(tween);
    return tween;
}

/// Sets the completion and the kill callback of `tween` to one action (replacing those set before). With
/// `preventRetrigger` it runs at most once, at whichever end comes first; without, at each.
void OnEnded(Engine::Tween& tween, std::function<void()> action, bool preventRetrigger);

/// `OnEnded` on a tween of a derived kind; the same tween.
template <class T> T& OnEnded(T& tween, std::function<void()> action, bool preventRetrigger)
{
    OnEnded(static_cast<Engine::Tween&>(tween), std::move(action), preventRetrigger);
    return tween;
}

} // namespace Vesk::Tweens::TweenExtensions
