#pragma once

#include <type_traits>

#include "platform/assets/AssetLoadContext.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"

namespace Vesk::Tweens
{

/// The overload of a shortcut tween that takes a `Shown` target (and `Args` first, when given): a shortcut of the
/// same name exists for several kinds of target.
template <class Shown, class... Args, class Result>
constexpr auto Shortcut(Result (*tween)(const Engine::Ptr<Shown>&, Args...))
{
    return tween;
}

/// An action on T with the authored fields of the ActionFields holders it derives from, read in their order after
/// the common ones.
template <class TSelf, class T, class... Fields>
class FieldsTweenAction : public TweenObjectAction<TSelf, T>, public Fields...
{
public:
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATweenObjectAction<>::ReadFields(fields, context);
        (ActionFields::ReadField<Fields>(*this, fields, context), ...);
    }
};

/// An action on T whose tween is `Tween(target, main field, duration, extra fields...)`.
template <class TSelf, class T, auto Tween, class Main, class... Extra>
class ShortcutTweenAction : public FieldsTweenAction<TSelf, T, Main, Extra...>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        return Tween(target, ActionFields::FieldOf<Main>(*this), this->Duration(),
                     ActionFields::FieldOf<Extra>(*this)...);
    }
};

/// The target kind and end value type of a shortcut tween `Result (*)(const Ptr<Target>&, Value, ...)`.
template <class Tween> struct ShortcutSignature;
template <class Result, class Target, class Value, class... Rest>
struct ShortcutSignature<Result (*)(const Engine::Ptr<Target>&, Value, Rest...)>
{
    using TargetType = Target;
    using ValueType = std::remove_cvref_t<Value>;
};

template <auto Tween> using ShortcutTarget = typename ShortcutSignature<decltype(Tween)>::TargetType;
template <auto Tween> using ShortcutValue = typename ShortcutSignature<decltype(Tween)>::ValueType;

/// Tweens a value of T (what the shortcut tweens unless given) to `m_EndValue`.
template <class TSelf, auto Tween, class T = ShortcutTarget<Tween>>
using EndValueTweenAction = ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndValueField<ShortcutValue<Tween>>>;

/// The same, whole numbers when `m_Snapping`.
template <class TSelf, auto Tween, class T = ShortcutTarget<Tween>>
using SnappingTweenAction = ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndValueField<ShortcutValue<Tween>>,
                                                ActionFields::SnappingField>;

/// Tweens a colour of T (what the shortcut tweens unless given) to `m_EndColor`.
template <class TSelf, auto Tween, class T = ShortcutTarget<Tween>>
using EndColorTweenAction = ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndColorField>;

} // namespace Vesk::Tweens
