#pragma once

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

/// Tweens a value of T to `m_EndValue`.
template <class TSelf, class T, class V, auto Tween>
using EndValueTweenAction = ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndValueField<V>>;

/// Tweens a value of T to `m_EndValue`, whole numbers when `m_Snapping`.
template <class TSelf, class T, class V, auto Tween>
using SnappingTweenAction =
    ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndValueField<V>, ActionFields::SnappingField>;

/// Tweens a colour of T to `m_EndColor`.
template <class TSelf, class T, auto Tween>
using EndColorTweenAction = ShortcutTweenAction<TSelf, T, Tween, ActionFields::EndColorField>;

} // namespace Vesk::Tweens
