#pragma once

// Tweens of one property of a target through its getter and setter, linked to the target like the library's
// shortcut tweens (killed when it is destroyed). For the properties the library has no shortcut of.

#include <utility>

#include "platform/object/Object.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::Tweens::PropertyTweens
{

/// A tween of `get(target)` to `endValue` through `set(target, value)` over `duration`, whole numbers when
/// `snapping`. The target is held weakly: once it is gone the tween reads a default and writes nothing.
template <class V, class T, class Get, class Set>
Engine::Ptr<Engine::ValueTweener<V>> To(const Engine::Ptr<T>& target, Get get, Set set, V endValue, float duration,
                                        bool snapping = false)
{
    Engine::Weak<T> weak = target;
    auto tween = Engine::Tweens::To<V>(
        [weak, get = std::move(get)] {
            auto live = weak.lock();
            return live ? get(*live) : V{};
        },
        [weak, set = std::move(set)](V value) {
            if (auto live = weak.lock())
                set(*live, value);
        },
        endValue, duration);
    tween->SetSnapping(snapping);
    tween->SetTarget(target);
    return tween;
}

/// Colours `target` through `gradient` from its start to its end over `duration`; none without a gradient.
template <class T, class Gradient>
Engine::Ptr<Engine::Tween> ThroughGradient(const Engine::Ptr<T>& target, const Engine::Ptr<Gradient>& gradient,
                                           float duration)
{
    if (!gradient)
        return nullptr;
    return To(
        target, [](const T&) { return 0.0f; },
        [gradient](T& shown, float position) { shown.SetColor(gradient->Evaluate(position)); }, 1.0f, duration);
}

} // namespace Vesk::Tweens::PropertyTweens
