#pragma once

// Tweens of one property of a target through its getter and setter, linked to the target like the library's
// shortcut tweens (killed when it is destroyed). For the properties the library has no shortcut of.

#include <type_traits>
#include <utility>

#include "platform/math/Vector2.h"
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

/// The argument type of a setter `void (C::*)(A)`.
template <class Setter> struct SetterArgument;
template <class C, class A> struct SetterArgument<void (C::*)(A)>
{
    using Type = std::remove_cvref_t<A>;
};

/// The current value of a property read by `Get`, or its component `Axis` (0 is x) when one is given.
template <auto Get, int Axis = -1> struct Value
{
    template <class T> auto operator()(const T& target) const
    {
        if constexpr (Axis < 0)
            return (target.*Get)();
        else
            return (target.*Get)()[Axis];
    }
};

/// The tween of the property `Get`/`Set`, the value converted to and from the setter's and getter's types.
template <auto Get, auto Set> struct Member
{
    template <class T, class V>
    Engine::Ptr<Engine::Tween> operator()(const Engine::Ptr<T>& target, V endValue, float duration,
                                          bool snapping = false) const
    {
        using Stored = typename SetterArgument<decltype(Set)>::Type;
        return To(
            target, [](const T& shown) { return static_cast<V>((shown.*Get)()); },
            [](T& shown, V value) { (shown.*Set)(static_cast<Stored>(value)); }, endValue, duration, snapping);
    }
};

/// The tween of the component `Axis` of the vector property `Get`/`Set`, the other components left as they are.
template <auto Get, auto Set, int Axis> struct Component
{
    template <class T>
    Engine::Ptr<Engine::Tween> operator()(const Engine::Ptr<T>& target, float endValue, float duration,
                                          bool snapping = false) const
    {
        return To(
            target, [](const T& shown) { return (shown.*Get)()[Axis]; },
            [](T& shown, float value) {
                auto whole = (shown.*Get)();
                whole[Axis] = value;
                (shown.*Set)(whole);
            },
            endValue, duration, snapping);
    }
};

/// The tween of two float properties as the x and y of one vector.
template <auto GetX, auto GetY, auto SetX, auto SetY> struct Pair
{
    template <class T>
    Engine::Ptr<Engine::Tween> operator()(const Engine::Ptr<T>& target, Engine::Vector2 endValue, float duration,
                                          bool snapping = false) const
    {
        return To(
            target, [](const T& shown) { return Engine::Vector2((shown.*GetX)(), (shown.*GetY)()); },
            [](T& shown, Engine::Vector2 value) {
                (shown.*SetX)(value.x);
                (shown.*SetY)(value.y);
            },
            endValue, duration, snapping);
    }
};

} // namespace Vesk::Tweens::PropertyTweens
