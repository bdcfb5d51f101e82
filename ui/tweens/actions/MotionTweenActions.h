#pragma once

// The moves, jumps, punches and shakes of object actions, one template each over the target and its shortcut.

#include <type_traits>
#include <utility>

#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"

namespace Vesk::Tweens
{

/// Moves to the end value of `EndField`, or to the `_Target` object's `Current` value at build time:
/// `Tween(target, end, duration, snapping)`.
template <class TSelf, class T, class EndField, auto Current, auto Tween>
class PositionTweenAction
    : public FieldsTweenAction<TSelf, T, ActionFields::TargetTypeField, EndField, ActionFields::SnappingField>
{
    using Moved = std::remove_cvref_t<decltype(Current(std::declval<const T&>()))>;

public:
    /// Read at build time when the target type is `Transform` (made in code).
    Engine::Weak<T> m_Target{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        Moved end{};
        if (!PositionTargets::ResolveEndValue(this->m_TargetType, EndValue(), m_Target, Current, end,
                                              Engine::TypeName<TSelf>().c_str()))
            return nullptr;
        return Tween(target, end, this->Duration(), this->m_Snapping);
    }

private:
    // An authored vector of more axes than the moved one gives its x and y.
    Moved EndValue() const
    {
        const auto& authored = ActionFields::FieldOf<EndField>(*this);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(authored)>, Moved>)
            return authored;
        else
            return Moved(authored.x, authored.y);
    }
};

/// Moves by the end value from the target's `Current` value when the tween is built.
template <class TSelf, class T, class V, auto Current, auto Tween>
class RelativeMoveTweenAction
    : public FieldsTweenAction<TSelf, T, ActionFields::EndValueField<V>, ActionFields::SnappingField>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        return Tween(target, Current(*target) + this->m_EndValue, this->Duration(), this->m_Snapping);
    }
};

/// Jumps to the end value: `Tween(target, end, power, jumps, duration, snapping)`.
template <class TSelf, class T, class V, auto Tween> class JumpTweenAction : public TweenObjectAction<TSelf, T>
{
public:
    V m_EndValue{};
    float m_JumpPower = 0.0f;
    int m_NumJumps = 0;
    bool m_Snapping = false;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        return Tween(target, m_EndValue, m_JumpPower, m_NumJumps, this->Duration(), m_Snapping);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATweenObjectAction<>::ReadFields(fields, context);
        ActionFields::ReadValues(fields, context, "_EndValue", m_EndValue, "_JumpPower", m_JumpPower, "_NumJumps",
                                 m_NumJumps, "_Snapping", m_Snapping);
    }
};

/// Punches by the vector and back: `Tween(target, punch, duration, vibrato, elasticity, extra fields...)`.
template <class TSelf, class T, class V, auto Tween, class... Extra>
class PunchTweenAction : public TweenObjectAction<TSelf, T>, public Extra...
{
public:
    V m_Punch{};
    int m_Vibrato = 10;
    float m_Elasticity = 1.0f;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        return Tween(target, m_Punch, this->Duration(), m_Vibrato, m_Elasticity,
                     ActionFields::FieldOf<Extra>(*this)...);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATweenObjectAction<>::ReadFields(fields, context);
        ActionFields::ReadValues(fields, context, "_Punch", m_Punch, "_Vibrato", m_Vibrato, "_Elasticity",
                                 m_Elasticity);
        (ActionFields::ReadField<Extra>(*this, fields, context), ...);
    }
};

/// Shakes around where it is: `Tween(target, duration, strength, vibrato, randomness, extra fields..., fade out)`.
template <class TSelf, class T, class V, auto Tween, class... Extra>
class ShakeTweenAction : public TweenObjectAction<TSelf, T>, public Extra...
{
public:
    V m_Strength = DefaultStrength();
    int m_Vibrato = 10;
    float m_Randomness = 90.0f;
    bool m_FadeOut = true;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        return Tween(target, this->Duration(), m_Strength, m_Vibrato, m_Randomness,
                     ActionFields::FieldOf<Extra>(*this)..., m_FadeOut);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATweenObjectAction<>::ReadFields(fields, context);
        ActionFields::ReadValues(fields, context, "_Strength", m_Strength, "_Vibrato", m_Vibrato, "_Randomness",
                                 m_Randomness, "_FadeOut", m_FadeOut);
        (ActionFields::ReadField<Extra>(*this, fields, context), ...);
    }

private:
    static V DefaultStrength()
    {
        if constexpr (std::is_same_v<V, float>)
            return 3.0f;
        else
            return V(3.0f, 3.0f, 3.0f);
    }
};

} // namespace Vesk::Tweens
