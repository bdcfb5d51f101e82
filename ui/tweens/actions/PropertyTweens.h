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

} // namespace Vesk::Tweens::PropertyTweens
