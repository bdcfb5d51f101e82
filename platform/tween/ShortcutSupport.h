#pragma once

// What every shortcut tween does alike: a getter and a setter over one property of an engine object held
// weakly (a gone object reads the type's default and is not written), the object as the tween's target, and the
// tween handed to the manager.

#include "platform/diagnostics/Exceptions.h"
#include "platform/tween/BlendableTweener.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <utility>

namespace Engine::Tweens::Detail
{

/// Fails with `ArgumentNullException` for a missing object, as every shortcut does.
template <class Owner> void Require(const Ptr<Owner>& owner, const char* name)
{
    if (!owner)
        throw ArgumentNullException("Value cannot be null.", name);
}

/// Reads `get(owner)` while the owner is referenced.
template <class T, class Owner, class Get> std::function<T()> Reader(const Ptr<Owner>& owner, Get get)
{
    Weak<Owner> weak = owner;
    return [weak, get]() -> T {
        auto alive = weak.lock();
        return alive ? T(get(*alive)) : T();
    };
}

/// Calls `set(owner, value)` while the owner is alive.
template <class T, class Owner, class Set> std::function<void(T)> Writer(const Ptr<Owner>& owner, Set set)
{
    Weak<Owner> weak = owner;
    return [weak, set](T value) {
        if (auto alive = weak.lock(); IsAlive(alive))
            set(*alive, value);
    };
}

/// Links `tween` to `owner` and hands it to the manager.
template <class TweenType, class Owner> Ptr<TweenType> Linked(Ptr<TweenType> tween, const Ptr<Owner>& owner)
{
    tween->SetTarget(owner);
    TweenManager::Add(tween);
    return tween;
}

/// One property of an owner, read and written by plain functions.
template <class Owner, class T> struct Property
{
    T (*get)(Owner&);
    void (*set)(Owner&, T);
};

/// A tween of one property of `owner` to `endValue`.
template <class T, class Owner, class Get, class Set>
Ptr<ValueTweener<T>> PropertyTo(const Ptr<Owner>& owner, const char* name, Get get, Set set, T endValue, float duration,
                                bool snapping = false)
{
    Require(owner, name);
    auto tween = MakeObject<ValueTweener<T>>(Reader<T>(owner, get), Writer<T>(owner, set), endValue, duration);
    tween->SetSnapping(snapping);
    return Linked(tween, owner);
}

/// A tween of one property to `endValue`.
template <class Owner, class T>
Ptr<ValueTweener<T>> PropertyTween(const Ptr<Owner>& owner, const char* name, const Property<Owner, T>& property,
                                   T endValue, float duration, bool snapping = false)
{
    return PropertyTo<T>(owner, name, property.get, property.set, endValue, duration, snapping);
}

/// A blendable tween of `byValue` on `owner`: each update calls `step(owner, previous, current)` with the shares of
/// `byValue` reached before and now, while the owner is alive.
template <class T, class Owner, class Step>
Ptr<BlendableTweener<T>> BlendableSteps(const Ptr<Owner>& owner, const char* name, T byValue, float duration, Step step)
{
    Require(owner, name);
    Weak<Owner> weak = owner;
    auto tween = MakeObject<BlendableTweener<T>>(
        byValue,
        [weak, step](T previous, T current) {
            if (auto alive = weak.lock(); IsAlive(alive))
                step(*alive, previous, current);
        },
        duration);
    return Linked(tween, owner);
}

/// A blendable tween of one property: each step adds its share of `byValue` to what the property holds then, so
/// several such tweens and other code can change it at once; whole numbers when `snapping`.
template <class Owner, class T>
Ptr<BlendableTweener<T>> BlendableBy(const Ptr<Owner>& owner, const char* name, const Property<Owner, T>& property,
                                     T byValue, float duration, bool snapping = false)
{
    auto get = property.get;
    auto set = property.set;
    return BlendableSteps<T>(owner, name, byValue, duration, [get, set, snapping](Owner& o, T previous, T current) {
        T moved = get(o) + (current - previous);
        set(o, snapping ? TweenValue::Snap(moved) : moved);
    });
}

/// A blendable tween of one property by `endValue` minus its value now: the change is fixed when the tween is made,
/// so several made together add up to their ends.
template <class Owner, class T>
Ptr<BlendableTweener<T>> BlendableTween(const Ptr<Owner>& owner, const char* name, const Property<Owner, T>& property,
                                        T endValue, float duration)
{
    Require(owner, name);
    return BlendableBy(owner, name, property, endValue - property.get(*owner), duration);
}

/// A tween of one axis of a vector property to `endValue`; the other axes are read again at each step.
template <class Owner, class V>
Ptr<FloatTweener> AxisTo(const Ptr<Owner>& owner, const char* name, const Property<Owner, V>& property, int axis,
                         float endValue, float duration, bool snapping = false)
{
    auto get = property.get;
    auto set = property.set;
    return PropertyTo<float>(
        owner, name, [get, axis](Owner& o) { return get(o)[axis]; },
        [get, set, axis](Owner& o, float value) {
            V vector = get(o);
            vector[axis] = value;
            set(o, vector);
        },
        endValue, duration, snapping);
}

/// A shape tween (`Shape<T>`: punch, shake, jump, ...) of one property; `arguments` follow its getter and setter.
template <template <class> class Shape, class Owner, class T, class... Arguments>
Ptr<Shape<T>> ShapeOf(const Ptr<Owner>& owner, const char* name, const Property<Owner, T>& property, bool snapping,
                      Arguments&&... arguments)
{
    Require(owner, name);
    auto tween = MakeObject<Shape<T>>(Reader<T>(owner, property.get), Writer<T>(owner, property.set),
                                      std::forward<Arguments>(arguments)...);
    tween->SetSnapping(snapping);
    return Linked(tween, owner);
}

} // namespace Engine::Tweens::Detail
